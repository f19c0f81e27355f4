// Screen points back to sky directions, checked against the forward
// projection; aiming the view, with and without moving the clock; the body
// under a point.
#include "planetarium/sky/aiming.h"

#include "planetarium/program/state.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/projection.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/sky/locations.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/sky/sky_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The order matters: the screen kind is set before the geometry derived from it, and the latitude
// after select_location so that the argument stands. The two pass fields request a full
// recomputation, and update_frames must run before frames or a projection is used. Month 2 and day
// 20 count from 0, which makes 21 March.
void sky_at(std::uint8_t kind, float latitude, float direction, float elevation, float zoom = 10.0f)
{
    reset_state();
    disp.screen_kind = kind;
    set_display_geometry();
    vs.year = 2024;
    vs.month = 2;
    vs.day = 20;
    vs.hour = 22;
    select_location(0);
    vs.latitude = latitude;
    vs.location_from_table = 0;
    vs.direction = direction;
    vs.elevation = elevation;
    vs.zoom = zoom;
    run.zoom_scale = static_cast<float>(zoom * 0.1);
    pass.recompute_frames = 1;
    pass.frame_update_level = 2;
    update_frames();
}

// The result is the cosine of the angle between the two only if v has unit length, since p alone
// is normalised; p must not be zero. The squares are summed as double because three components
// near 32760 would add up to about 3.2e9, too much for a 32-bit int.
double unit_dot(star_point p, vec3 v)
{
    const double n = std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z);
    return (p.x * static_cast<double>(v.x) + p.y * static_cast<double>(v.y) +
            p.z * static_cast<double>(v.z)) /
           n;
}

// Any non-zero length will do, as the vector is normalised first. The scale of 32760 fits a 16-bit
// component, and the casts cut toward zero.
star_point point_of(double x, double y, double z)
{
    const double n = std::sqrt(x * x + y * y + z * z);
    return {static_cast<std::int16_t>(x / n * 32760), static_cast<std::int16_t>(y / n * 32760),
            static_cast<std::int16_t>(z / n * 32760)};
}

// Solves sin a (1 + (1 - cos a)^2 / 2) = rho by Newton's method.
double factor_by_newton(double rho)
{
    // The start is limited so that asin gets at most 0.8, although rho goes up to 1.495. The left
    // side reaches 1.5 at 90 degrees, so each rho in the table has a root below that.
    double a = std::asin(std::min(rho, 1.0) * 0.8);
    for (int i = 0; i < 50; ++i) {
        const double k = 1 + (1 - std::cos(a)) * (1 - std::cos(a)) / 2;
        const double f = std::sin(a) * k - rho;
        const double df = std::cos(a) * k + std::sin(a) * (1 - std::cos(a)) * std::sin(a);
        a -= f / df;
    }
    // At the root this equals sin a / rho, the factor that turns rho into the sine of the angle.
    return 1 / (1 + (1 - std::cos(a)) * (1 - std::cos(a)) / 2);
}

}  // namespace

TEST(WideFieldTable, TellingRowsAndTheRule)
{
    EXPECT_EQ(wide_field_table[0], 29897);
    EXPECT_EQ(wide_field_table[40], 28319);
    EXPECT_EQ(wide_field_table[79], 24065);
    EXPECT_EQ(wide_field_table[80], 23936);
    EXPECT_EQ(wide_field_table[81], 23873);
    EXPECT_EQ(wide_field_table[139], 20066);
    for (int k = 0; k < 140; ++k) {
        // The step is 0.01 up to row 80 and 0.005 after it. Both formulas give 1.2 at row 80, so
        // the two parts join without a jump: row 0 is 0.40, row 40 is 0.80 and row 139 is 1.495.
        const double rho = k <= 80 ? (k + 40) / 100.0 : (k + 160) / 200.0;
        // The stored rows may differ from the rule by two units and rounding.
        EXPECT_NEAR(wide_field_table[k], 30000 * factor_by_newton(rho), 2.5) << k;
        if (k > 0) {
            EXPECT_LT(wide_field_table[k], wide_field_table[k - 1]) << k;
        }
    }
}

TEST(ScreenToSky, TheCentreIsTheViewCentre)
{
    sky_at(SCREEN_VGA, 52.0f, 120.0f, 30.0f);
    screen_to_sky(disp.centre_x, disp.centre_y);
    EXPECT_EQ(hit.point.x, disp.centre_x);
    // Exact equality holds only while the code scales by the same 32760 and cuts toward zero in
    // the same way as this cast.
    EXPECT_EQ(hit.vector.x, static_cast<std::int16_t>(frames.view_centre.x * 32760.0));
    EXPECT_EQ(hit.vector.y, static_cast<std::int16_t>(frames.view_centre.y * 32760.0));
    EXPECT_EQ(hit.vector.z, static_cast<std::int16_t>(frames.view_centre.z * 32760.0));
    EXPECT_GE(hit.ra, 0.0);
    EXPECT_LT(hit.ra, 24.0);
}

// Offsets are taken from each screen's own centre, so one set serves all five screen kinds. Two
// pixels of difference are allowed for rounding on the way out and back.
TEST(ScreenToSky, PointsProjectBackWhereTheyWereTaken)
{
    for (std::uint8_t kind : {SCREEN_VGA, SCREEN_SVGA, SCREEN_EGA, SCREEN_CGA, SCREEN_HERCULES}) {
        for (float zoom : {10.0f, 30.0f}) {
            sky_at(kind, 40.0f, 200.0f, 40.0f, zoom);
            for (int dx : {-150, -40, 0, 25, 130})
                for (int dy : {-60, 0, 35, 70}) {
                    const std::int16_t x = static_cast<std::int16_t>(disp.centre_x + dx);
                    const std::int16_t y = static_cast<std::int16_t>(disp.centre_y + dy);
                    screen_to_sky(x, y);
                    // A negative right ascension means the point is off the sky; hit.vector would
                    // then still hold the previous point's direction.
                    if (hit.ra < 0)
                        continue;
                    const point16 back = project_window(hit.vector);
                    EXPECT_NEAR(back.x, x, 2) << int(kind) << " " << zoom << " " << dx << "," << dy;
                    EXPECT_NEAR(back.y, y, 2) << int(kind) << " " << zoom << " " << dx << "," << dy;
                }
        }
    }
}

// The first call, near the centre, leaves a known direction in hit. The second misses the sky: it
// sets hit.ra to -1 and records the new screen point but keeps the old vector, so hit.ra has to be
// checked before the vector is used.
TEST(ScreenToSky, OffTheSkyOnlyTheRightAscensionTells)
{
    sky_at(SCREEN_VGA, 40.0f, 200.0f, 40.0f, 2.0f);
    screen_to_sky(disp.centre_x + 10, disp.centre_y);
    const star_point kept = hit.vector;
    screen_to_sky(disp.centre_x + 300, disp.centre_y + 250);  // beyond the sky's rim at zoom 2
    EXPECT_EQ(hit.ra, -1.0);
    EXPECT_EQ(hit.vector.x, kept.x);
    EXPECT_EQ(hit.vector.y, kept.y);
    EXPECT_EQ(hit.vector.z, kept.z);
    EXPECT_EQ(hit.point.x, disp.centre_x + 300);
}

TEST(AimView, AboveTheHorizonTheViewCentresOnIt)
{
    sky_at(SCREEN_VGA, 48.0f, 0.0f, 45.0f);
    // A direction 30 degrees up in the east: zenith, north and east points
    // give an independent direction.
    const double up = std::sin(30 * M_PI / 180), across = std::cos(30 * M_PI / 180);
    const star_point p = point_of(across * frames.east_point.x + up * frames.zenith.x,
                                  across * frames.east_point.y + up * frames.zenith.y,
                                  across * frames.east_point.z + up * frames.zenith.z);
    const shown_time before = shown_time_of_state();
    // Permission to move the clock is given, but a point already above the horizon does not need
    // it: the result is 0 and the hour stays.
    EXPECT_EQ(aim_view(p, 1), 0);
    EXPECT_NEAR(vs.direction, 90.0, 0.05);
    EXPECT_NEAR(vs.elevation, 30.0, 0.05);
    EXPECT_EQ(pass.centre_pointer, 1);
    EXPECT_EQ(shown_time_of_state().hour, before.hour);
    pass.frame_update_level = 2;
    update_frames();
    // A larger dot product means a smaller angle, so this keeps the view centre within 0.05
    // degrees of the point.
    EXPECT_GT(unit_dot(p, frames.view_centre), std::cos(0.05 * M_PI / 180));
}

// Near north and south the azimuth of a stored direction must not lose
// accuracy: aimed at the view centre, the view stays where it was.
TEST(AimView, TheAzimuthHoldsNearNorthAndSouth)
{
    // At 0.05 degrees from north the cosine falls short of 1 by only about 4e-7, far below one
    // stored step of 1/32760, while the sine is about 29 steps. An azimuth taken from the cosine
    // alone would be lost here.
    for (float direction : {0.05f, 0.5f, 179.95f, 180.05f, 181.0f, 359.95f, 90.0f, 270.3f}) {
        for (float elevation : {0.5f, 30.0f, 75.0f}) {
            sky_at(SCREEN_VGA, 52.0f, direction, elevation, 100.0f);
            const vec3 c = frames.view_centre;
            const star_point p = point_of(c.x, c.y, c.z);
            EXPECT_EQ(aim_view(p, 0), 0);
            // One pixel at zoom 100 is 1/3000 radian, 0.019 degrees.
            const double da = std::remainder(vs.direction - direction, 360.0);
            // The remainder brings the difference across north into -180 to 180, so 359.99 against
            // 0.05 counts as -0.06. Multiplying by the cosine of the elevation turns it into
            // distance on the sky; at 75 degrees up, about 0.073 degrees of azimuth are allowed.
            EXPECT_LT(std::fabs(da) * std::cos(elevation * M_PI / 180), 0.019)
                << direction << " " << elevation << ": " << vs.direction;
            EXPECT_NEAR(vs.elevation, elevation, 0.019) << direction << " " << elevation;
        }
    }
}

// Result 1 means the view was put on the horizon in the point's direction with the clock
// untouched; 2 means the clock was moved until the point is up.
TEST(AimView, BelowTheHorizon)
{
    // 40 degrees north: the celestial equator's point now 20 degrees below
    // the western horizon rises again within a day; the south pole of the
    // sky never does.
    sky_at(SCREEN_VGA, 40.0f, 0.0f, 45.0f);
    const double down = std::sin(20 * M_PI / 180), across = std::cos(20 * M_PI / 180);
    const star_point setting = point_of(-across * frames.east_point.x - down * frames.zenith.x,
                                        -across * frames.east_point.y - down * frames.zenith.y,
                                        -across * frames.east_point.z - down * frames.zenith.z);
    const shown_time start = shown_time_of_state();
    EXPECT_EQ(aim_view(setting, 0), 1);
    EXPECT_FLOAT_EQ(vs.elevation, 0.0f);
    EXPECT_NEAR(vs.direction, 270.0, 1.0);
    EXPECT_EQ(shown_time_of_state().hour, start.hour);

    EXPECT_EQ(aim_view(setting, 1), 2);
    // Adding 24 before the remainder handles a move past midnight: from 22 to 12 gives 14 hours.
    const int moved = (shown_time_of_state().hour - start.hour + 24) % 24;
    EXPECT_GE(moved, 12);
    EXPECT_LE(moved, 23);
    EXPECT_GT(vs.elevation, 0.0f);

    // The clock was moved above, so the sky is set up afresh before the case that must leave it
    // alone.
    sky_at(SCREEN_VGA, 40.0f, 0.0f, 45.0f);
    const shown_time again = shown_time_of_state();
    // Moving is allowed here too, but no hour helps, so the result is 1, the time is unchanged and
    // the view rests on the south point of the horizon.
    EXPECT_EQ(aim_view({0, 0, -32760}, 1), 1);
    EXPECT_EQ(shown_time_of_state().hour, again.hour);
    EXPECT_EQ(shown_time_of_state().day, again.day);
    EXPECT_FLOAT_EQ(vs.elevation, 0.0f);
    EXPECT_NEAR(vs.direction, 180.0, 1.0);
}

// A zero vector cannot be normalised. The view stays as it was, and the result is 0, the same as
// for an ordinary aim.
TEST(AimView, NoDirectionNoAim)
{
    sky_at(SCREEN_VGA, 40.0f, 123.0f, 45.0f);
    EXPECT_EQ(aim_view({0, 0, 0}, 1), 0);
    EXPECT_FLOAT_EQ(vs.direction, 123.0f);
    EXPECT_FLOAT_EQ(vs.elevation, 45.0f);
}

TEST(FindBodyAt, WithinTheDistanceTheHighestBodyWins)
{
    // All bodies are parked far away first, so places left in the shared table cannot be hit; 20
    // is the answer for no body.
    for (point16& b : solar.body_screen)
        b = {1000, 1000};
    solar.body_screen[4] = {300, 200};
    EXPECT_EQ(find_body_at(302, 201), 4);   // distance squared 5
    EXPECT_EQ(find_body_at(302, 202), 20);  // 8
    // Body 10 is one pixel from the tested point and body 4 exactly on it, yet 10 is returned:
    // within the limit the number decides, not the distance.
    solar.body_screen[10] = {301, 200};
    EXPECT_EQ(find_body_at(300, 200), 10);
    for (point16& b : solar.body_screen)
        b = {1000, 1000};
}
