// Whole runs: Tab steps the shown clock from sunset to sunrise to sunset,
// the panel read back from the screen after each press.
#include "planetarium/tests/support/frame_text.h"
#include "planetarium/tests/support/sky_runs.h"
#include "planetarium/tests/support/work_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class sun_crossing_run : public in_work_folder {
protected:
    sun_crossing_run() : in_work_folder("tab") {}
};

TEST_F(sun_crossing_run, TabLandsPastEachRealSunsetAndSunrise)
{
    // Berlin, 21 June 2021 at 11:58, standard time. The centre of the Sun
    // sets at 20:27 and rises at 03:51 (the almanac's low-precision Sun);
    // each press lands on the first ten-minute step after the crossing.
    // (Shift-F, a key that does nothing, ends the start-up pause.)
    viewing_state s;
    s.year = 2021;
    s.month = 5;
    s.day = 20;
    s.hour = 11;
    s.minute = 58.0f;
    s.location_index = 145;
    s.dst_on = 0;
    s.show_24h_clock = 1;
    s.params_on = 1;
    s.params_depth = 1;
    s.cursor_mode = 0;
    sky_runs::run_with_slot(dir, "v", "vga", s,
                            "6000 key shift+f\n7900 screenshot 0.png\n8000 key tab\n"
                            "8900 screenshot 1.png\n9000 key tab\n9900 screenshot 2.png\n"
                            "10000 key tab\n10900 screenshot 3.png\n11000 key shift+tab\n"
                            "11900 screenshot 4.png\n12000 key q\n");
    std::vector<std::string> shown;
    for (const char* name : {"0.png", "1.png", "2.png", "3.png", "4.png"}) {
        host_frame f;
        std::string error;
        ASSERT_TRUE(host_read_png((dir / name).string(), f, error)) << error;
        shown.push_back(frametext::read(f, 0, 0, 16, s.panel_text_colour) + " " +
                        frametext::read(f, 0, 8, 16, s.panel_text_colour));
    }
    const std::vector<std::string> expected = {"11:58 Jun 21 2021", "20:28 Jun 21 2021",
                                               "03:58 Jun 22 2021", "20:28 Jun 22 2021",
                                               "20:18 Jun 22 2021"};
    EXPECT_EQ(shown, expected);
}

}  // namespace
