// The commands of the Sun, Moon and planets: their switches, the plan of
// the solar system, and the steps to the Sun's next horizon crossing.
#include "planetarium/input/commands.h"

#include "planetarium/input/dispatch.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/state/state.h"
#include "planetarium/view/body_positions.h"
#include "planetarium/view/sky_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

void press(int key)
{
    const command_binding* b = find_command_binding(key);
    ASSERT_NE(b, nullptr) << key;
    run_command_binding(*b, key);
}

TEST(BodyCommands, SwitchesAndWhatTheyDoToTheSky)
{
    struct switch_case {
        const char* what;
        int key;
        std::function<void()> set;
        std::function<bool()> holds;
    } cases[] = {
        {"F3 off darkens the sky", key::f(3), [] { vs.planets_on = 1; },
         [] { return vs.planets_on == 0 && run.sky_level == 0; }},
        {"F3 on keeps the level", key::f(3), [] { vs.planets_on = 0; },
         [] { return vs.planets_on == 1 && run.sky_level == 9; }},
        {"Shift-F3 labels and planets on", key::shift_f(3),
         [] { vs.planets_on = 0, vs.planet_labels_on = 0; },
         [] { return vs.planets_on == 1 && vs.planet_labels_on == 1; }},
        {"Ctrl-F3 labels off", key::ctrl_f(3), [] {},
         [] { return vs.planets_on == 1 && vs.planet_labels_on == 0; }},
        {"Ctrl-T on", key::ctrl('t'), [] {}, [] { return vs.Twilight == 1 && run.sky_level == 9; }},
        {"Ctrl-T off darkens", key::ctrl('t'), [] { vs.Twilight = 1; },
         [] { return vs.Twilight == 0 && run.sky_level == 0; }},
        {"Ctrl-T on without planets darkens", key::ctrl('t'), [] { vs.planets_on = 0; },
         [] { return vs.Twilight == 1 && run.sky_level == 0; }},
        {"Alt-F3 to the plan", key::alt_f(3), [] {}, [] { return vs.view_mode == 0x41; }},
        {"Alt-F3 back", key::alt_f(3), [] { vs.view_mode = 0x41; },
         [] { return vs.view_mode == 1; }},
    };
    for (const switch_case& c : cases) {
        reset_state();
        run.sky_level = 9;
        c.set();
        press(c.key);
        EXPECT_TRUE(c.holds()) << c.what;
    }
}

// The Sun's altitude sine at a shown time, the Sun computed for that time.
double real_sun_sine(const shown_time& t)
{
    const shown_time kept = shown_time_of_state();
    set_shown_time_of_state(t);
    compute_sidereal_time();
    body_model m;
    compute_body(body_inputs_of_state(sky.planet_day), BODY_SUN, m);
    const double s = sun_altitude_sine(m.points[BODY_SUN], t, observer_place_of_state(), 1);
    set_shown_time_of_state(kept);
    compute_sidereal_time();
    return s;
}

TEST(BodyCommands, TabAndShiftTabGoToTheSunsNextAndLastCrossing)
{
    for (int key : {key::TAB, key::SHIFT_TAB}) {
        reset_state();
        prog.sin_obliquity = std::sin(23.44 * 0.0174532925199);
        prog.cos_obliquity = std::cos(23.44 * 0.0174532925199);
        vs.year = 2001;
        vs.month = 2;
        vs.day = 20;
        vs.hour = 10;
        vs.latitude = 51.5f;
        vs.dst_on = 0;
        // The Sun at the March equinox, up at ten in the morning in London;
        // the direction last drawn is not the one searched with.
        solar.kept.points[BODY_SUN] = star_point{0, 0, -32760};
        const shown_time before = shown_time_of_state();
        ASSERT_GT(real_sun_sine(before), 0.0);
        press(key);
        const shown_time after = shown_time_of_state();
        EXPECT_LE(real_sun_sine(after), 0.0);
        shown_time step_before = after;
        step_minutes(step_before, key == key::TAB ? -10.0 : 10.0);
        EXPECT_GT(real_sun_sine(step_before), 0.0);
        // Sunset about six in the evening, sunrise about six in the morning.
        EXPECT_EQ(after.day, 20);
        EXPECT_NEAR(after.hour + after.minute / 60.0, key == key::TAB ? 18.1 : 6.0, 0.4);
    }
}

}  // namespace
