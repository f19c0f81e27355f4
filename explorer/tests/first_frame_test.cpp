// The stars of the first frame from the start position, 5000 ly out and
// looking at the Sun, against a projection of the catalogue computed here
// in doubles: every star that must show is lit within a pixel of where the
// projection puts it, and every lit pixel is such a star.
#include "explorer/frame.h"
#include "explorer/near_stars.h"
#include "explorer/star_catalogue.h"
#include "explorer/star_field.h"
#include "explorer/startup.h"
#include "explorer/state.h"
#include "explorer/video.h"
#include "sky_truth.h"
#include "test_machine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(FirstFrame, StarsWhereAnIndependentProjectionPutsThem)
{
    struct Case {
        std::int16_t cpu;
        const char* adapter;
        std::int16_t kind;
    };
    const Case cases[] = {{1, "vga", 1}, {1, "ega", 0}, {0, "vga", 1}, {0, "ega", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.cpu ? "386" : "8086") << " on " << c.adapter);
        test_power_on(c.adapter);
        reset_explorer_state();
        prog.cpu_is_386 = c.cpu;
        prog.star_count = c.cpu ? 7780 : 3003;
        prog.display_kind = c.kind;
        allocate_work_memory();
        if (c.kind != 0) {
            clear_planes();
            setup_vga();
        } else {
            setup_ega();
            show_ega_page();
        }
        present_frame();
        // The star layers of the first frame.
        update_after_move();
        project_stars();
        project_near_stars();
        brighten_special_stars();
        plot_stars();
        present_frame();
        const host_frame frame = test_scanout();
        const bool ega = c.kind == 0;
        const std::vector<predicted_star> stars = predict_stars(
            5000.0, c.cpu == 1, prog.star_count, ega ? 175 : 240, ega ? 350 : 480, ega ? 350 : 480);

        int sure = 0;
        for (const predicted_star& p : stars) {
            if (!p.sure)
                continue;
            ++sure;
            bool found = false;
            for (int y = int(std::floor(p.y - 1)); y <= int(std::ceil(p.y + 1)); ++y)
                for (int x = int(std::floor(p.x - 1)); x <= int(std::ceil(p.x + 1)); ++x)
                    found |=
                        lit(frame, x, y) && std::abs(x - p.x) <= 1.05 && std::abs(y - p.y) <= 1.05;
            EXPECT_TRUE(found) << "no star lit near (" << p.x << ", " << p.y << ")";
        }
        EXPECT_GT(sure, 100);
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                if (!lit(frame, x, y))
                    continue;
                bool explained = false;
                for (const predicted_star& p : stars)
                    explained |= std::abs(x - p.x) <= 1.05 && std::abs(y - p.y) <= 1.05;
                EXPECT_TRUE(explained) << "pixel (" << x << ", " << y << ") lit where no star is";
            }
        }
        reset_explorer_state();
    }
}

}  // namespace
