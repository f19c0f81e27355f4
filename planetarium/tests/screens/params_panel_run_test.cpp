// Whole runs: the Params panel's daylight-saving flag, read back from the
// screen, is the daylight saving the sky is computed with.
#include "planetarium/tests/support/frame_text.h"
#include "planetarium/tests/support/sky_runs.h"
#include "planetarium/tests/support/work_folder.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class params_panel_run : public in_work_folder {
protected:
    params_panel_run() : in_work_folder("panel") {}
};

TEST_F(params_panel_run, DaylightFlagIsTheSkysDaylightSaving)
{
    // The northern rule covers 6 April to 26 October by the local date of a
    // common year (day 95 to 298 counted from 0): in a leap year that is 5
    // April to 25 October by the calendar, and near midnight the Greenwich
    // date may be the day before or after.
    struct panel_case {
        const char* where;
        int location;
        int year, month, day, hour, minute;
        const char* row0;  // the panel's first row, 24-hour clock
        double ut_hours;   // the Greenwich time the sky is computed for
    } cases[] = {
        {"Berlin, leap year, 5 April", 145, 2024, 4, 5, 12, 0, "12:00", 11.0},
        {"Berlin, leap year, 26 October", 145, 2024, 10, 26, 12, 0, "D12:00", 10.0},
        {"Berlin, after midnight of 6 April", 145, 2021, 4, 6, 0, 30, "D00:30", 22.5},
        {"Denver, 5 April evening", 29, 2021, 4, 5, 17, 30, "17:30", 0.5},
        {"Denver, 6 April", 29, 2021, 4, 6, 12, 0, "D12:00", 18.0},
    };
    for (const panel_case& c : cases) {
        SCOPED_TRACE(c.where);
        viewing_state s;
        s.year = static_cast<std::int16_t>(c.year);
        s.month = static_cast<std::int16_t>(c.month - 1);
        s.day = static_cast<std::int16_t>(c.day - 1);
        s.hour = static_cast<std::int16_t>(c.hour);
        s.minute = static_cast<float>(c.minute);
        s.location_index = static_cast<std::uint16_t>(c.location);
        s.location_from_table = 1;
        s.dst_on = 1;
        s.show_24h_clock = 1;
        s.params_on = 1;
        s.cursor_mode = 0;
        const host_frame f = sky_runs::run_with_slot(dir, "v", "vga", s, "6000 key q\n");
        EXPECT_EQ(frametext::read(f, 0, 0, 16, s.panel_text_colour), c.row0);
        EXPECT_NEAR(sky.day_fraction * 24.0, c.ut_hours, 1e-6);
    }
}

}  // namespace
