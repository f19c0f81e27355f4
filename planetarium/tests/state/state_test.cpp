// The state blocks start at the program's initial values and reset_state
// brings them back after a run has changed them.
#include "planetarium/state/state.h"

#include <gtest/gtest.h>

#include <cstdio>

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

// The blocks of the sky model, the location table, the input and the drawing
// modules: each is changed as a run would, then reset_state brings back the
// program's start values.
TEST(State, ResetRestoresTheModulesBlocks)
{
    reset_state();
    sky.sidereal_angle = 1.5;
    frames.zenith = vec3{0.0f, 0.0f, 1.0f};
    proj.view_matrix[0] = 900;
    places.table[2] = location_entry{0x4A, 100, 200};
    std::snprintf(places.user_names[2], sizeof places.user_names[2], "Typed Place");
    dispatch.value_modifier = 2;
    dispatch.click_x = 40;
    pointer.x = 300;
    pointer.last_motion.dx = -7;
    pointer.cross.drawn = 1;
    hit.ra = 12.5;
    hit.on_object = 1;
    hit.point = point16{10, 20};
    solar.body_screen[3] = point16{100, 200};
    glyphs.opaque = 0;
    glyphs.xor_mask = 255;
    star_page.current = 7;
    star_page.buffer[999] = star_point{1, 2, 3};
    disp.panel_to_screen = 1;
    reset_state();
    EXPECT_EQ(sky.sidereal_angle, 0.0);
    EXPECT_EQ(frames.zenith.z, 0.0f);
    EXPECT_EQ(proj.view_matrix[0], 0);
    EXPECT_EQ(places.table[2].latitude, location_table_initial[2].latitude);
    EXPECT_EQ(places.table[2].longitude, location_table_initial[2].longitude);
    EXPECT_STREQ(places.user_names[2], location_names_initial[2]);
    EXPECT_EQ(dispatch.value_modifier, 0);
    EXPECT_EQ(dispatch.click_x, 0);
    EXPECT_EQ(pointer.x, 0);
    EXPECT_EQ(pointer.last_motion.dx, 0);
    EXPECT_EQ(pointer.cross.drawn, 0);
    EXPECT_EQ(hit.ra, -1.0);
    EXPECT_EQ(hit.on_object, 0);
    EXPECT_EQ(hit.point.x, 0);
    EXPECT_EQ(solar.body_screen[3].x, 1000);
    EXPECT_EQ(solar.body_screen[3].y, 1000);
    EXPECT_EQ(glyphs.opaque, 1);
    EXPECT_EQ(glyphs.xor_mask, 0);
    EXPECT_EQ(star_page.current, -1);
    EXPECT_EQ(star_page.buffer[999].x, 0);
    EXPECT_EQ(disp.panel_to_screen, 0);
}
