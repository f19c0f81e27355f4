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
#include "test_machine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct predicted {
    double x, y;
    bool sure;  // clear of the brightness and screen limits
};

// Perspective from the viewer at (0, -5000 ly, 0) with right +x, down -z,
// forward +y. The 386 form widens off-axis by 1 + (1 - cos)^2.
std::vector<predicted> predict(bool form_386, int stars, double centre_y, double scale_y,
                               double height)
{
    std::vector<predicted> out;
    for (int i = 0; i < stars; ++i) {
        const double dx = star_catalogue.x[i] / 256.0;
        const double dy = star_catalogue.y[i] / 256.0 + 5000.0;
        const double dz = star_catalogue.z[i] / 256.0;
        const double d2 = dx * dx + dy * dy + dz * dz;
        const double l = std::max<double>(star_luminosity[i], luminosity_floor);
        const double d = std::sqrt(d2);
        const double s = dx / d, down = -dz / d, c = dy / d;
        const double widen = form_386 ? 1 + (1 - c) * (1 - c) : 1;
        const double x = 320 + 480 * s * widen;
        const double y = centre_y + scale_y * down * widen;
        if (d2 > 1.01 * l || c < 0 || x < -1.5 || x > 640.5 || y < -1.5 || y > height + 0.5)
            continue;
        const bool sure = d2 < 0.99 * l && x > 1.5 && x < 638 && y > 2.5 && y < height - 2;
        out.push_back({x, y, sure});
    }
    return out;
}

bool lit(const host_frame& f, int x, int y)
{
    if (x < 0 || y < 0 || x >= f.width || y >= f.height)
        return false;
    return f.palette[f.pixels[static_cast<std::size_t>(y) * f.width + x]] != 0;
}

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
        const std::vector<predicted> stars =
            predict(c.cpu == 1, prog.star_count, ega ? 175 : 240, ega ? 350 : 480, ega ? 350 : 480);

        int sure = 0;
        for (const predicted& p : stars) {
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
                for (const predicted& p : stars)
                    explained |= std::abs(x - p.x) <= 1.05 && std::abs(y - p.y) <= 1.05;
                EXPECT_TRUE(explained) << "pixel (" << x << ", " << y << ") lit where no star is";
            }
        }
        reset_explorer_state();
    }
}

}  // namespace
