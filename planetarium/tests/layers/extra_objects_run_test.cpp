// A whole run with an extra-objects file: each object's symbol stands where
// an independent reckoning of its altitude and azimuth puts it, with its
// name below; a line that is no object draws nothing.
#include "planetarium/state/state.h"
#include "planetarium/tests/support/sky_runs.h"
#include "planetarium/tests/support/work_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace {

using namespace sky_runs;

// New York, 2000 February 15, 21:00 local time, looking south 30 degrees up.
constexpr sky_moment moment = {40.75, 74.0, 5.0, 2000, 2, 15, 21, 0, 180.0, 30.0, 10.0};

struct fixture_object {
    double ra_h, dec_deg;
    const char* name;
};
// Between the bright stars of Orion, Taurus and Monoceros.
constexpr fixture_object objects[] = {
    {4.0, -5.0, "Eridanus_spot"}, {6.3, -2.0, "Mon"}, {8.2, 12.0, "Crab_field"}};

class extra_objects_run : public in_work_folder {
protected:
    extra_objects_run() : in_work_folder("extrun") {}
};

TEST_F(extra_objects_run, SymbolsAndNamesWhereTheReckoningPutsThem)
{
    std::ofstream(dir / "halvorin.ext") << "4.0,-5.0,Eridanus_spot\n"
                                        << "not an object\n"
                                        << "6.3\t-2.0\tMon\r\n"
                                        << "8.2 12.0 Crab_field more words\n";
    viewing_state state = stars_only_state(moment);
    state.star_level = 0;  // a few stars only, far from the objects
    state.messier_on = 1;
    state.deep_sky_labels_on = 1;
    const host_frame f = run_with_slot(dir, "v", "vga", state, "12000 key q\n");
    ASSERT_EQ(extras.extra_count, 3);
    auto at = [&](int x, int y) { return f.pixels[static_cast<std::size_t>(y * f.width + x)]; };
    const screen_pos off = glyph_ink_offset(180);
    for (const fixture_object& o : objects) {
        SCOPED_TRACE(o.name);
        const screen_pos p = predicted(o.ra_h, o.dec_deg, moment, SCREEN_VGA);
        ASSERT_TRUE(p.x > 80 && p.y > 8 && p.x < f.width - 80 && p.y < f.height - 24);
        screen_pos centre{};
        int ink = 0;
        ASSERT_TRUE(ink_centre(f, p, centre, ink));
        EXPECT_EQ(ink, 15);
        EXPECT_NEAR(centre.x - off.x, p.x, 2.0);
        EXPECT_NEAR(centre.y - off.y, p.y, 2.0);
        // The name: a row of cells centred 4 pixels right of the point,
        // from 6 pixels below it, each with ink.
        const int cells = static_cast<int>(std::strlen(o.name));
        const int x0 = static_cast<int>(std::lround(p.x)) + 4 - 4 * cells;
        const int y0 = static_cast<int>(std::lround(p.y)) + 6;
        for (int k = 0; k < cells; ++k) {
            int inked = 0;
            for (int y = y0 - 1; y < y0 + 9; ++y)
                for (int x = x0 + 8 * k; x < x0 + 8 * k + 8; ++x)
                    inked += at(x, y) == 15;
            EXPECT_GT(inked, 0) << "cell " << k;
        }
    }
}

}  // namespace
