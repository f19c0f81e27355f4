// The solar-system layer on the program state: the cadence of the planets'
// recomputation, re-projection of kept places, the planets switch and the
// plan of the solar system.
#include "planetarium/layers/solar_system.h"

#include "planetarium/layers/layers.h"
#include "planetarium/render/projection.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/sky/sky_constants.h"
#include "planetarium/state/state.h"
#include "planetarium/tests/support/bitmap_fixture.h"
#include "planetarium/tests/support/views.h"
#include "planetarium/view/aiming.h"
#include "planetarium/view/body_positions.h"
#include "planetarium/view/sky_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double obliquity = 23.445788 * 0.0174532925199;

// The program state as the redraw finds it, on a test bitmap.
class solar_system_state_test : public testing::Test {
protected:
    test_bitmap bitmap;
    void SetUp() override
    {
        prog.obliquity = obliquity;
        prog.sin_obliquity = std::sin(obliquity);
        prog.cos_obliquity = std::cos(obliquity);
        prog.earth_e_squared = 0.016708617 * 0.016708617;
        vs.year = 2004;
        vs.month = 5;
        vs.day = 7;
        vs.hour = 8;
        vs.minute = 0.0f;
        vs.cursor_mode = 0;
        vs.latitude = 48.85f;
        compute_sidereal_time();
        aim_projection_at(star_point{-20000, 25000, 10000});
    }
    void step_minutes_and_redraw(double minutes)
    {
        shown_time t = shown_time_of_state();
        ::step_minutes(t, minutes);
        set_shown_time_of_state(t);
        compute_sidereal_time();
        update_solar_system();
    }
};

TEST_F(solar_system_state_test, PlanetsWaitATenthOfADayTheSunAndMoonNot)
{
    update_solar_system();
    // The first redraw computes every planet.
    EXPECT_EQ(solar.last_planet_day, sky.planet_day);
    const double first = solar.last_planet_day;
    const star_point moon = solar.kept.points[BODY_MOON];
    const star_point sun = solar.kept.points[BODY_SUN];
    // 2-minute steps up to 2 h 22 min keep the planets as they were.
    for (int i = 0; i < 71; ++i) {
        const star_point mercury = solar.kept.points[BODY_MERCURY];
        step_minutes_and_redraw(2.0);
        ASSERT_EQ(solar.last_planet_day, first) << i;
        ASSERT_EQ(solar.kept.points[BODY_MERCURY].x, mercury.x);
    }
    EXPECT_NE(solar.kept.points[BODY_MOON].x, moon.x);
    EXPECT_NE(solar.kept.points[BODY_SUN].x, sun.x);
    step_minutes_and_redraw(4.0);  // now 2 h 26 min on
    EXPECT_EQ(solar.last_planet_day, sky.planet_day);
    // One step of 2.5 hours recomputes at once.
    step_minutes_and_redraw(150.0);
    EXPECT_EQ(solar.last_planet_day, sky.planet_day);
}

TEST_F(solar_system_state_test, KeptPlanetsAreProjectedAgainForANewView)
{
    update_solar_system();
    const point16 before = solar.body_screen[BODY_JUPITER];
    ASSERT_LT(before.y, 1000);
    aim_projection_at(star_point{-21000, 24000, 10500});
    update_solar_system();
    EXPECT_NE(solar.body_screen[BODY_JUPITER].x, before.x);
    EXPECT_EQ(solar.body_screen[BODY_JUPITER].x, project_window(solar.kept.points[BODY_JUPITER]).x);
}

TEST_F(solar_system_state_test, NothingIsComputedWithThePlanetsOff)
{
    vs.planets_on = 0;
    run.sky_level = 9;
    vs.Twilight = 1;
    update_solar_system();
    EXPECT_EQ(solar.last_planet_day, -3650000.0);
    EXPECT_EQ(solar.kept.points[BODY_SUN].x, 0);
    EXPECT_EQ(run.sky_level, 9);
}

TEST_F(solar_system_state_test, ThePlanViewPutsTheSunAtTheCentreAndHidesTheMoon)
{
    vs.view_mode = 0x41;
    vs.zoom = 60.0f;
    update_solar_system();
    EXPECT_EQ(solar.body_screen[BODY_SUN].x, disp.centre_x);
    EXPECT_EQ(solar.body_screen[BODY_SUN].y, disp.centre_y);
    EXPECT_EQ(solar.body_screen[BODY_MOON].y, 1000);
    for (int b : {1, 2, 3, 4}) {
        SCOPED_TRACE(b);
        const double dx = solar.body_screen[b].x - disp.centre_x,
                     dy = solar.body_screen[b].y - disp.centre_y;
        const float* a = solar.kept.angles[b];
        const double r = std::hypot(dx, dy);
        EXPECT_NEAR(r, vs.zoom * a[2] * std::cos(a[0]), 1.5);
        EXPECT_NEAR(std::remainder(std::atan2(-dy, dx) - a[1], 2 * pi_value), 0.0, 1.5 / r);
    }
    // Jupiter's 5 units are 300 pixels: beyond the rows above and below.
    EXPECT_EQ(solar.body_screen[BODY_SATURN].x, 1000);
    // Back on the sky the Earth has no place to be found at.
    vs.view_mode = 1;
    update_solar_system();
    EXPECT_EQ(solar.body_screen[BODY_EARTH].y, 1000);
}

}  // namespace
