// The state blocks start at the program's initial values and reset_state
// brings them back after a run has changed them.
#include "planetarium/program/state.h"

#include <gtest/gtest.h>

TEST(State, ResetRestoresInitialValues)
{
    reset_state();
    vs.zoom = 77.0f;
    vs.last_key = 'q';
    pass.redraw_wanted = 1;
    disp.screen_kind = SCREEN_HERCULES;
    settings_record[48] = 9;
    snapshot_slots[3][0] = 1;
    reset_state();
    EXPECT_EQ(vs.zoom, 10.0f);
    EXPECT_EQ(vs.last_key, 'A');
    EXPECT_EQ(vs.locked_body, 20);
    EXPECT_EQ(vs.location_page, 10);
    EXPECT_EQ(pass.redraw_wanted, 0);
    EXPECT_EQ(pass.frame_update_level, 2);
    EXPECT_EQ(disp.screen_kind, SCREEN_VGA);
    EXPECT_EQ(disp.current_video_mode, 255);
    EXPECT_EQ(settings_record[48], 0);
    EXPECT_EQ(snapshot_slots[3][0], 0);
    EXPECT_EQ(prog.star_level_max, 35);
}
