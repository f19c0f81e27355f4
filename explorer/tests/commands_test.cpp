// The commands one by one on a small catalogue: what each key changes,
// the pairs of continuous motions, the limits and wraps of the settings,
// and what needs a 386 or a coprocessor.
#include "explorer/commands.h"
#include "explorer/motion_switches.h"

#include "explorer/state.h"
#include "fixture_catalogue.h"
#include "test_machine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

// Keys without a character are 256 plus their scan code, so they cannot collide with characters:
// F1 has scan code 59 and becomes 315. The function keys follow on from it, so f1 + 8 is F9.
constexpr std::int16_t f1 = 315, key_up = 328, key_pgup = 329, key_ins = 338;

// One key press: before prepares the state on a machine already powered on, then the key is run,
// then check looks at what it left behind.
struct command_case {
    const char* name;
    std::int16_t key;
    std::function<void()> before;
    std::function<void()> check;
};

// Holds a scripted machine and a two-star catalogue. Tests call power_on themselves because the
// processor differs between them, and may power on several times within one test.
class Commands : public testing::Test {
protected:
    void power_on(const char* cpu = "386")
    {
        test_power_on_scripted("vga", "", true, cpu);
        // The viewer starts at the origin looking along +y, so star 0 lies 5 light years straight
        // ahead and star 1 lies 2 light years to the right.
        stars_.emplace(std::initializer_list<fixture_star>{{0, ly(5), 0}, {ly(2), 0, 0}},
                       std::int16_t(std::string(cpu) == "386" ? 1 : 0));
        // Derives the step sizes from the current mode, so it has to run again whenever a test
        // changes fast_mode by hand.
        set_step_parameters();
        // Set beforehand so that a check can tell a command that clears the request for a frame
        // from one that leaves it standing.
        cmd.key_redraw = 1;
        cmd.pointer_key = 500;  // as if the mouse had made the key
    }
    // Called by the tests between machines and once more by the framework at the end. The second
    // reset finds the optional empty and does nothing.
    void TearDown() override
    {
        // The catalogue goes before the machine, the reverse of the order in power_on.
        stars_.reset();
        test_power_off();
    }
    // Each case on a machine of its own.
    template <std::size_t n>
    void run_cases(const command_case (&cases)[n])
    {
        for (const command_case& c : cases) {
            SCOPED_TRACE(c.name);
            power_on();
            // Runs after power_on, so what a case sets here replaces the start-up values.
            c.before();
            // An EXPECT rather than an ASSERT, so after a failure the check still runs and the
            // machine is still taken down before the next case.
            EXPECT_TRUE(run_command(c.key));
            c.check();
            TearDown();
        }
    }
    // Optional so that each catalogue can end with its machine instead of living as long as the
    // fixture.
    std::optional<fixture_catalogue> stars_;
};

// For cases that start from the state power_on leaves. It has to be a real callable, because
// calling an empty std::function throws.
std::function<void()> none_fn()
{
    return [] {};
}

// Compares the viewer's position, kept in position units, with light years, which are the units
// the keys step in.
void expect_position(double x_ly, double y_ly, double z_ly)
{
    EXPECT_NEAR(viewer.viewer_position.x * ly_per_unit, x_ly, 1e-9);
    EXPECT_NEAR(viewer.viewer_position.y * ly_per_unit, y_ly, 1e-9);
    EXPECT_NEAR(viewer.viewer_position.z * ly_per_unit, z_ly, 1e-9);
}

TEST_F(Commands, SettingsLimitsAndWraps)
{
    const auto none = none_fn();
    const command_case cases[] = {
        {"< at 1 stays", '<', [] { disp.palette_number = 1; },
         [] { EXPECT_EQ(disp.palette_number, 1); }},
        {"< steps down and clears the key only", '<', [] { disp.palette_number = 3; },
         [] {
             // The two fields are cleared separately: this key drops the frame request but leaves
             // the 500 from power_on, while > clears both.
             EXPECT_EQ(disp.palette_number, 2);
             EXPECT_EQ(cmd.key_redraw, 0);
             EXPECT_EQ(cmd.pointer_key, 500);
         }},
        {"> at 5 stays and clears both", '>', none,
         [] {
             EXPECT_EQ(disp.palette_number, 5);
             EXPECT_EQ(cmd.key_redraw, 0);
             EXPECT_EQ(cmd.pointer_key, 0);
         }},
        {"> steps up", '>', [] { disp.palette_number = 4; },
         [] { EXPECT_EQ(disp.palette_number, 5); }},
        {"- at 0 wraps to 14", '-',
         [] {
             // The levels form a ring of 15, from 0 to 14, so one step down from 0 lands on 14.
             // The 9 is there to make a cleared title_count visible.
             labels.titles_level = 0;
             labels.titles_on = 0;
             labels.title_count = 9;
         },
         [] {
             EXPECT_EQ(labels.titles_level, 14);
             EXPECT_EQ(labels.titles_on, 1);
             EXPECT_EQ(labels.title_count, 0);
         }},
        {"+ at 14 wraps to 0", '+',
         [] {
             labels.titles_level = 14;
             labels.title_count = 9;
         },
         [] {
             EXPECT_EQ(labels.titles_level, 0);
             EXPECT_EQ(labels.title_count, 0);
         }},
        {"T keeps the titles of the frame", 'T',
         [] {
             // T goes up a level as + does, but leaves title_count alone; the 9 has to survive.
             labels.titles_level = 3;
             labels.title_count = 9;
             labels.titles_on = 0;
         },
         [] {
             EXPECT_EQ(labels.titles_level, 4);
             EXPECT_EQ(labels.title_count, 9);
             EXPECT_EQ(labels.titles_on, 1);
         }},
        {"t switches titles off", 't', [] { labels.title_count = 9; },
         [] {
             EXPECT_EQ(labels.titles_on, 0);
             EXPECT_EQ(labels.title_count, 0);
             // The request stays set, so a frame is drawn without the titles.
             EXPECT_EQ(cmd.key_redraw, 1);
         }},
        {"Enter switches them on", 13, [] { labels.titles_on = 0; },
         [] { EXPECT_EQ(labels.titles_on, 1); }},
        {"F1 from words to off", f1, none,
         [] { EXPECT_EQ(panel.display_toggles[toggle_menu_mode], 0); }},
        {"F1 from off to initials", f1, [] { panel.display_toggles[toggle_menu_mode] = 0; },
         [] { EXPECT_EQ(panel.display_toggles[toggle_menu_mode], 1); }},
        {"F2 all status lines", f1 + 1, none,
         [] { EXPECT_EQ(panel.display_toggles[toggle_status_lines], 0); }},
        {"F3 Center", f1 + 2, none, [] { EXPECT_EQ(panel.display_toggles[toggle_center], 0); }},
        {"F4 bottom line", f1 + 3, none,
         [] { EXPECT_EQ(panel.display_toggles[toggle_bottom_line], 0); }},
        {"F5 Nearest", f1 + 4, none, [] { EXPECT_EQ(panel.display_toggles[toggle_nearest], 0); }},
        {"F6 Near2", f1 + 5, none, [] { EXPECT_EQ(panel.display_toggles[toggle_near2], 1); }},
        {"F8 Near4", f1 + 7, none, [] { EXPECT_EQ(panel.display_toggles[toggle_near4], 1); }},
        {"F9 Mouse", f1 + 8, none, [] { EXPECT_EQ(panel.display_toggles[toggle_mouse], 0); }},
        {"b uniform titles", 'b', none,
         [] { EXPECT_EQ(panel.display_toggles[toggle_uniform_titles], 1); }},
        {"B bland on", 'B', none,
         [] {
             EXPECT_EQ(panel.display_toggles[toggle_bland], 1);
             EXPECT_EQ(panel.status_colour, 0);
             EXPECT_EQ(panel.status_background, 2);
         }},
        {"B bland off", 'B', [] { panel.display_toggles[toggle_bland] = 1; },
         [] {
             // Switching bland changes the two status colours along with the toggle: 0 on 2 while
             // it is on, 6 on 8 while it is off.
             EXPECT_EQ(panel.status_colour, 6);
             EXPECT_EQ(panel.status_background, 8);
         }},
        {", reverses the flight", ',', none,
         [] {
             EXPECT_EQ(cmd.flight_reversed, 0);
             // Reversing the flight changes nothing in the view by itself, so the key asks for no
             // frame.
             EXPECT_EQ(cmd.key_redraw, 0);
         }},
        {"Ins to Smooth", key_ins, none,
         [] {
             // The step sizes must follow the mode within the same command: a turn goes from 2
             // degrees in Fast to 1 in Smooth.
             EXPECT_EQ(cmd.fast_mode, 0);
             EXPECT_EQ(cmd.step_parameters.step_angle, 1.0f);
             EXPECT_EQ(cmd.step_parameters.fly_steps, 20);
         }},
        {"Backspace draws again", 8, none, [] { EXPECT_EQ(cmd.key_redraw, 1); }},
    };
    // Each case gets a fresh machine, so their order does not matter and no setting carries over.
    run_cases(cases);
}

TEST_F(Commands, MotionPairsAndSingleSteps)
{
    const command_case cases[] = {
        {"C starts clockwise and stops anticlockwise", 'C',
         [] { cmd.motion_toggles[motion_roll_anticlockwise] = 1; },
         [] {
             // Opposite motions exclude each other: starting one of a pair stops the other, so the
             // two never cancel out.
             EXPECT_EQ(cmd.motion_toggles[motion_roll_clockwise], 1);
             EXPECT_EQ(cmd.motion_toggles[motion_roll_anticlockwise], 0);
         }},
        {"C again stops it", 'C', [] { cmd.motion_toggles[motion_roll_clockwise] = 1; },
         [] { EXPECT_EQ(cmd.motion_toggles[motion_roll_clockwise], 0); }},
        {"c stops both rolls and rolls one step", 'c',
         [] {
             // Both are set at once, though C leaves at most one of them on, so a single case
             // shows that c clears either.
             cmd.motion_toggles[motion_roll_clockwise] =
                 cmd.motion_toggles[motion_roll_anticlockwise] = 1;
         },
         [] {
             // The OR is zero only if both toggles are zero.
             EXPECT_EQ(cmd.motion_toggles[motion_roll_clockwise] |
                           cmd.motion_toggles[motion_roll_anticlockwise],
                       0);
             // The right axis starts as (1, 0, 0), and z points up. One Fast step of 2 degrees
             // lifts its end to sin 2°, about 0.035.
             EXPECT_NEAR(viewer.viewer_frame.right.z, std::sin(2.0 * 3.14159265358979 / 180),
                         1e-12);
         }},
        {"PgUp stops the pitch pair", key_pgup, [] { cmd.motion_toggles[motion_pitch_down] = 1; },
         [] {
             EXPECT_EQ(cmd.motion_toggles[motion_pitch_down], 0);
             // PgUp turns by 15 degrees, so forward, which starts level, rises to sin 15°, about
             // 0.259.
             EXPECT_NEAR(viewer.viewer_frame.forward.z, std::sin(15 * 3.14159265358979 / 180),
                         1e-12);
         }},
        {"Ctrl-Up switches pitch up and clears the key", 397,
         [] { cmd.motion_toggles[motion_pitch_down] = 1; },
         [] {
             EXPECT_EQ(cmd.motion_toggles[motion_pitch_up], 1);
             EXPECT_EQ(cmd.motion_toggles[motion_pitch_down], 0);
             // The running motion draws its own frames, so the key need not ask for one. U below
             // behaves differently and leaves its request set.
             EXPECT_EQ(cmd.key_redraw, 0);
         }},
        {"Up alone steps", key_up, [] { cmd.motion_toggles[motion_pitch_up] = 1; },
         [] {
             // The plain arrow stops the continuous pitch even in its own direction, then makes
             // one step.
             EXPECT_EQ(cmd.motion_toggles[motion_pitch_up], 0);
             EXPECT_GT(viewer.viewer_frame.forward.z, 0);
         }},
        {"U asks for a frame", 'U', [] { cmd.motion_toggles[motion_move_down] = 1; },
         [] {
             EXPECT_EQ(cmd.motion_toggles[motion_move_up], 1);
             EXPECT_EQ(cmd.motion_toggles[motion_move_down], 0);
             EXPECT_EQ(cmd.key_redraw, 1);
         }},
        {"u moves up by the warp speed", 'u', [] { cmd.warp_index = 6; },
         [] { expect_position(0, 0, 10); }},
        {"d moves down", 'd', none_fn(), [] { expect_position(0, 0, -1); }},
        {"r moves right", 'r', none_fn(), [] { expect_position(1, 0, 0); }},
        {"l moves left", 'l', [] { cmd.motion_toggles[motion_move_right] = 1; },
         [] {
             // Without a warp_index from the case the step is 1 light year; the cases around this
             // one set 6 for 10 and 9 for 100.
             expect_position(-1, 0, 0);
             EXPECT_EQ(cmd.motion_toggles[motion_move_right], 0);
         }},
        {"w warps forward", 'w', [] { cmd.warp_index = 9; }, [] { expect_position(0, 100, 0); }},
        {"W warps back", 'W', none_fn(), [] { expect_position(0, -1, 0); }},
        {"m MicroWarp", 'm', none_fn(), [] { expect_position(0, 0.1, 0); }},
        {"M back", 'M', none_fn(), [] { expect_position(0, -0.1, 0); }},
        {"i Impulse", 'i', none_fn(), [] { expect_position(0, 0.01, 0); }},
        {"I back", 'I', none_fn(), [] { expect_position(0, -0.01, 0); }},
        {"v turns half round at once", 'v', none_fn(),
         [] {
             // In Fast the half turn must be exact, with no rounding from sines and cosines.
             // Forward and right change sign and down stays, which is a turn about the vertical
             // and not a mirror image.
             EXPECT_EQ(viewer.viewer_frame.forward.y, -1.0);
             EXPECT_EQ(viewer.viewer_frame.right.x, -1.0);
             EXPECT_EQ(viewer.viewer_frame.down.z, -1.0);
         }},
        {"v in Smooth ends half round too", 'v',
         [] {
             cmd.fast_mode = 0;
             // power_on derived the steps for Fast; without this call the mode and its step sizes
             // would disagree.
             set_step_parameters();
         },
         [] {
             // Smooth gets there through many small turns whose rounding adds up, hence the
             // tolerance. Down is the axis of the turn and must stay exact.
             EXPECT_NEAR(viewer.viewer_frame.forward.y, -1.0, 1e-9);
             EXPECT_NEAR(viewer.viewer_frame.right.x, -1.0, 1e-9);
             EXPECT_EQ(viewer.viewer_frame.down.z, -1.0);
         }},
        {"V also mirrors the viewer through the Sun", 'V',
         [] { viewer.viewer_position.y = -3 * one_ly; },
         [] {
             expect_position(0, 3, 0);
             EXPECT_EQ(viewer.viewer_frame.forward.y, -1.0);
             // The squared distances have to be renewed along with the position. From y = 3 star 0
             // at y = 5 is 2 light years away, and 2 squared is 4.
             EXPECT_EQ(work.distance_squared[0], 4u);
         }},
        {"X mirrors first, then flies out on that side", 'X',
         [] { viewer.viewer_position.y = -3 * one_ly; },
         [] {
             // The viewer at y = -3 is mirrored to y = 3, so the line out from the Sun runs along
             // +y and ends at 25000. Forward then points along -y, back at the Sun.
             expect_position(0, 25000, 0);
             EXPECT_EQ(viewer.viewer_frame.forward.y, -1.0);
             EXPECT_EQ(viewer.viewer_frame.right.x, -1.0);
         }},
        // Stepped back an au along -forward, the line out is the -y axis.
        {"x at the Sun steps back an au first", 'x', none_fn(),
         [] { expect_position(0, -25000, 0); }},
    };
    run_cases(cases);
}

TEST_F(Commands, WhatNeedsA386OrACoprocessor)
{
    // The same keys run on both processors; on the 8086 each must leave its setting as it was at
    // start-up.
    for (const char* cpu : {"386", "8086"}) {
        SCOPED_TRACE(cpu);
        const bool can = std::string(cpu) == "386";
        power_on(cpu);
        // Turns forward from +y to +x, so the directions checked below cannot match by keeping
        // their start-up value.
        yaw_right(viewer.viewer_frame, 90);
        run_command(' ');
        EXPECT_EQ(cmd.auto_flight, can ? 1 : 0);
        EXPECT_EQ(cmd.key_redraw, 0);  // refused or not, no frame from the key
        if (can) {
            // dvec3_equal answers -1 for equal vectors, so the result is compared with -1 instead
            // of being used as a bool.
            EXPECT_EQ(dvec3_equal(viewer.flight_direction, viewer.viewer_frame.forward), -1);
            EXPECT_NE(starfield.ahead_flags[0], 0);
        }
        run_command(key_ins);
        EXPECT_EQ(cmd.fast_mode, can ? 0 : 1);
        run_command('E');
        EXPECT_EQ(tour.exploring, can ? 1 : 0);
        if (can) {
            EXPECT_EQ(tour.explore_mode, 1);
            // Exploring takes the direction opposite to the view: forward is +x after the turn, so
            // this is -x. The radius is 0 because the viewer has not left the Sun.
            EXPECT_EQ(viewer.explore_direction.x, -1.0);
            EXPECT_EQ(tour.explore_radius, 0.0);
        }
        // Takes the machine down inside the loop so that the second processor starts from a clean
        // state.
        TearDown();
    }
}

TEST_F(Commands, QuitFirstStopsWhatRuns)
{
    power_on();
    // Three different things run at once, a motion, the automatic flight and the exploring, and a
    // single q must stop them all.
    cmd.motion_toggles[motion_move_left] = 1;
    cmd.auto_flight = 1;
    tour.exploring = 1;
    // The key counts as handled although it does not quit; quit_requested has to stay 0 because
    // there was something to stop.
    EXPECT_TRUE(run_command('q'));
    EXPECT_EQ(prog.quit_requested, 0);
    for (std::uint8_t m : cmd.motion_toggles)
        EXPECT_EQ(m, 0);
    EXPECT_EQ(cmd.auto_flight, 0);
    EXPECT_EQ(tour.exploring, 0);
}

TEST_F(Commands, NearestKeysWithoutANearestStarDoNothing)
{
    power_on();
    // Empties all four places, so neither key has a star to turn to.
    for (std::int16_t& s : starfield.nearest_four)
        s = no_star;
    const view_frame before = viewer.viewer_frame;
    for (char key : {'n', 'N'}) {
        // Still true: the key is a known command that finds nothing to do, unlike the keys in the
        // next test, which return false.
        EXPECT_TRUE(run_command(key));
        // The view must be exactly the one saved before the keys, not merely close to it.
        EXPECT_EQ(dvec3_equal(viewer.viewer_frame.forward, before.forward), -1);
        EXPECT_EQ(cmd.key_redraw, 0);
    }
}

TEST_F(Commands, KeysWithoutACommand)
{
    power_on();
    // Letters count by case, and extended codes must be compared whole: Alt-F7 is 256 + 110, and
    // 110 alone is the letter n, which is a command.
    for (int key : {int('j'), int('z'), int('Y'), int('!'), 0, 389 /* F11 */, 339 /* Del */,
                    366 /* Alt-F7 */})
        EXPECT_FALSE(run_command(static_cast<std::int16_t>(key))) << key;
}

}  // namespace
