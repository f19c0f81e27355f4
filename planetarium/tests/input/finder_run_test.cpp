// Whole runs of the object finder on the Sun and the Moon: when the body is
// below the horizon the clock moves on and the view is turned to where the
// body stands at the new time (the readout at the centre names it), and the
// choices I and L are taken in either case.
#include "planetarium/screens/pick_lists.h"
#include "planetarium/tests/support/frame_text.h"
#include "planetarium/tests/support/sky_runs.h"
#include "planetarium/tests/support/work_folder.h"
#include "planetarium/view/body_positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

class finder_run : public in_work_folder {
protected:
    finder_run() : in_work_folder("finder") {}

    // Berlin, 26 March 2021 (standard time), at `hour`, the finder's list
    // open on `item` of its first page (the Sun 0, the Moon 3).
    static viewing_state berlin(int hour, int item, float zoom)
    {
        viewing_state s;
        s.year = 2021;
        s.month = 2;
        s.day = 25;
        s.hour = static_cast<std::int16_t>(hour);
        s.minute = 0.0f;
        s.location_index = 145;
        s.dst_on = 0;
        s.zoom = zoom;
        s.planets_on = 1;
        s.cursor_mode = 1;
        s.object_page = 1;
        s.object_item = static_cast<std::uint8_t>(item);
        return s;
    }

    // The run: Shift-F (a key that does nothing) ends the start-up pause,
    // then f and the finder's key, a screenshot, q.
    host_frame find(const viewing_state& s, const char* finder_key)
    {
        const std::string script = std::string("6000 key shift+f\n7000 key f\n7500 key ") +
                                   finder_key + "\n9000 screenshot found.png\n9500 key q\n";
        sky_runs::run_with_slot(dir, "v", "vga", s, script);
        host_frame f;
        std::string error;
        EXPECT_TRUE(host_read_png((dir / "found.png").string(), f, error)) << error;
        return f;
    }
};

TEST_F(finder_run, ABodyBelowTheHorizonIsCentredWhereItStandsAtTheNewTime)
{
    ASSERT_EQ(finder_object_code(1, 0), BODY_SUN);
    ASSERT_EQ(finder_object_code(1, 3), BODY_MOON);
    const display_geometry& g = geometry_of(SCREEN_VGA);
    struct finder_case {
        const char* what;
        int hour, item, body;
        float zoom;
        const char* name;
    } cases[] = {
        {"the Moon, below the horizon at 13:00", 13, 3, BODY_MOON, 10.0f, "Moon"},
        {"the Sun at night, zoom 130", 22, 0, BODY_SUN, 130.0f, "Sun"},
    };
    for (const finder_case& c : cases) {
        SCOPED_TRACE(c.what);
        const viewing_state s = berlin(c.hour, c.item, c.zoom);
        const host_frame f = find(s, "enter");
        EXPECT_NE(vs.hour, c.hour);  // the clock was moved on
        EXPECT_EQ(frametext::read(f, g.screen_centre_x - 88, g.bottom_text_y + 8, 22,
                                  s.panel_text_colour),
                  "It Was Necessary To");
        // The pointer is put at the centre; the readout names what is there.
        EXPECT_EQ(frametext::read(f, 0, g.bottom_text_y + 16, 12, s.panel_text_colour), c.name);
        EXPECT_NEAR(solar.body_screen[c.body].x, g.centre_x, 1.5);
        EXPECT_NEAR(solar.body_screen[c.body].y, g.centre_y, 1.5);
    }
}

TEST_F(finder_run, ShiftLLocksAndShiftIShowsPictures)
{
    const display_geometry& g = geometry_of(SCREEN_VGA);
    for (const char* key : {"l", "shift+l"}) {
        SCOPED_TRACE(key);
        const viewing_state s = berlin(12, 0, 10.0f);
        const host_frame f = find(s, key);
        EXPECT_EQ(vs.locked_body, BODY_SUN);
        EXPECT_EQ(frametext::read(f, g.screen_centre_x - 88, 0, 19, s.panel_text_colour),
                  "Press ESC to UNLOCK");
    }
    // Without picture files the pictures command sounds its tone.
    for (const char* key : {"i", "shift+i"}) {
        SCOPED_TRACE(key);
        std::vector<std::pair<int, std::uint64_t>> tones;
        host_set_sound_hook([&tones](int hz) {
            if (hz != 0)
                tones.push_back({hz, host_now_ms()});
        });
        find(berlin(12, 0, 10.0f), key);
        host_set_sound_hook(nullptr);
        ASSERT_FALSE(tones.empty());
        EXPECT_EQ(tones.back().first, 440);
        EXPECT_GE(tones.back().second, 7500u);
    }
}

}  // namespace
