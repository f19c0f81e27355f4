// Screen points back to sky directions, checked against the forward
// projection; aiming the view, with and without moving the clock; the body
// under a point.
#include "planetarium/view/aiming.h"

#include "planetarium/render/bitmap.h"
#include "planetarium/render/projection.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/sky/locations.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/state/state.h"
#include "planetarium/view/sky_state.h"

#include "planetarium/tests/support/inverse_projection.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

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

double unit_dot(star_point p, vec3 v)
{
    const double n = std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z);
    return (p.x * static_cast<double>(v.x) + p.y * static_cast<double>(v.y) +
            p.z * static_cast<double>(v.z)) /
           n;
}

star_point point_of(double x, double y, double z)
{
    const double n = std::sqrt(x * x + y * y + z * z);
    return {static_cast<std::int16_t>(x / n * 32760), static_cast<std::int16_t>(y / n * 32760),
            static_cast<std::int16_t>(z / n * 32760)};
}

// Solves sin a (1 + (1 - cos a)^2 / 2) = rho by Newton's method.
double factor_by_newton(double rho)
{
    double a = std::asin(std::min(rho, 1.0) * 0.8);
    for (int i = 0; i < 50; ++i) {
        const double k = 1 + (1 - std::cos(a)) * (1 - std::cos(a)) / 2;
        const double f = std::sin(a) * k - rho;
        const double df = std::cos(a) * k + std::sin(a) * (1 - std::cos(a)) * std::sin(a);
        a -= f / df;
    }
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
    EXPECT_EQ(hit.vector.x, static_cast<std::int16_t>(frames.view_centre.x * 32760.0));
    EXPECT_EQ(hit.vector.y, static_cast<std::int16_t>(frames.view_centre.y * 32760.0));
    EXPECT_EQ(hit.vector.z, static_cast<std::int16_t>(frames.view_centre.z * 32760.0));
    EXPECT_GE(hit.ra, 0.0);
    EXPECT_LT(hit.ra, 24.0);
}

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
                    if (hit.ra < 0)
                        continue;
                    const point16 back = project_window(hit.vector);
                    EXPECT_NEAR(back.x, x, 2) << int(kind) << " " << zoom << " " << dx << "," << dy;
                    EXPECT_NEAR(back.y, y, 2) << int(kind) << " " << zoom << " " << dx << "," << dy;
                }
        }
    }
}

// Every screen kind and zoom: the direction under a point is the one an
// independent inverse of the projection gives, within one pixel's angle,
// over the part of the field where the table's steps stay below a pixel.
// Between zooms 25 and 65 the band just inside 0.40 sky radii, which takes
// no correction, is off by up to 1.4 pixels.
TEST(ScreenToSky, EveryKindAgreesWithAnIndependentInverse)
{
    for (std::uint8_t kind : {SCREEN_VGA, SCREEN_SVGA, SCREEN_EGA, SCREEN_CGA, SCREEN_HERCULES}) {
        for (float zoom : {5.0f, 10.0f, 12.5f, 30.0f, 100.0f}) {
            sky_at(kind, 52.0f, 200.0f, 35.0f, zoom);
            const double pixel = 1.0 / skytest::sky_radius_px();
            const double allowed = (zoom > 20.0f && zoom <= 65.0f ? 1.5 : 1.0) * pixel;
            int tried = 0;
            for (int y = 40; y < 600; y += 11)
                for (int x = 20; x < 820; x += 31) {
                    const double dx = x - disp.centre_x,
                                 dy = (y - disp.centre_y) * skytest::row_factor();
                    if (std::hypot(dx, dy) * pixel >= 0.75)
                        continue;
                    screen_to_sky(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
                    ASSERT_GE(hit.ra, 0.0);
                    EXPECT_LT(skytest::angle_between(skytest::direction_under(x, y), hit.vector),
                              allowed)
                        << int(kind) << " zoom " << zoom << " at " << x << "," << y;
                    ++tried;
                }
            EXPECT_GT(tried, 15) << int(kind) << " " << zoom;
        }
    }
}

// The correction's index: 100 rho rounded below 40 takes none, 40 takes
// entry 0; from 120 the doubled radius counts up, and at 1.5 sky radii the
// point is off the sky.
TEST(ScreenToSky, TheCorrectionsIndexRounding)
{
    const struct {
        float zoom;
        int dx;
        int entry;  // -1: no correction
    } cases[] = {
        {10.0f, 118, -1},  // rho 0.3933
        {10.0f, 119, 0},   // rho 0.3967 rounds to 40
        {10.0f, 210, 30},  // rho 0.70
        {2.0f, 72, 80},    // rho 1.2: the doubled form, ceiling 240
        {2.0f, 89, 137},   // rho 1.4833: ceiling 296.7 is 297
    };
    for (const auto& c : cases) {
        sky_at(SCREEN_VGA, 40.0f, 200.0f, 40.0f, c.zoom);
        const double r0 = c.zoom * 30.0;
        screen_to_sky(static_cast<std::int16_t>(disp.centre_x + c.dx), disp.centre_y);
        ASSERT_GE(hit.ra, 0.0) << c.dx;
        const double t = c.entry < 0 ? 1.0 : wide_field_table[c.entry] / 30000.0;
        const double expected = std::asin(c.dx / r0 * t);
        const double got = std::acos(unit_dot(hit.vector, frames.view_centre));
        EXPECT_NEAR(got, expected, 1e-4) << c.zoom << " " << c.dx;
    }
    sky_at(SCREEN_VGA, 40.0f, 200.0f, 40.0f, 2.0f);
    screen_to_sky(static_cast<std::int16_t>(disp.centre_x + 90), disp.centre_y);  // rho 1.5
    EXPECT_EQ(hit.ra, -1.0);
}

// Far from 2000 the readout is in the equator of the date: the view centre's
// right ascension and declination are those of the frame of the date, which
// is built without precession.
TEST(ScreenToSky, RightAscensionAndDeclinationOfTheDate)
{
    for (int year : {1900, 2000, 2150}) {
        sky_at(SCREEN_VGA, 40.0f, 120.0f, 50.0f);
        vs.year = static_cast<std::int16_t>(year);
        pass.recompute_frames = 1;
        pass.frame_update_level = 2;
        update_frames();
        screen_to_sky(disp.centre_x, disp.centre_y);
        const vec3 c =
            std::fabs(sky.centuries) > 0.5 ? frames.view_centre_of_date : frames.view_centre;
        double ra = std::atan2(c.y, c.x) * 12.0 / M_PI;
        if (ra < 0)
            ra += 24.0;
        EXPECT_NEAR(hit.ra, ra, 0.002) << year;
        EXPECT_NEAR(hit.dec, std::asin(c.z) * 180.0 / M_PI, 0.01) << year;
    }
}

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
    EXPECT_EQ(aim_view(p, 1), 0);
    EXPECT_NEAR(vs.direction, 90.0, 0.05);
    EXPECT_NEAR(vs.elevation, 30.0, 0.05);
    EXPECT_EQ(pass.centre_pointer, 1);
    EXPECT_EQ(shown_time_of_state().hour, before.hour);
    pass.frame_update_level = 2;
    update_frames();
    EXPECT_GT(unit_dot(p, frames.view_centre), std::cos(0.05 * M_PI / 180));
}

// Near north and south the azimuth of a stored direction must not lose
// accuracy: aimed at the view centre, the view stays where it was.
TEST(AimView, TheAzimuthHoldsNearNorthAndSouth)
{
    for (float direction : {0.05f, 0.5f, 179.95f, 180.05f, 181.0f, 359.95f, 90.0f, 270.3f}) {
        for (float elevation : {0.5f, 30.0f, 75.0f}) {
            sky_at(SCREEN_VGA, 52.0f, direction, elevation, 100.0f);
            const vec3 c = frames.view_centre;
            const star_point p = point_of(c.x, c.y, c.z);
            EXPECT_EQ(aim_view(p, 0), 0);
            // One pixel at zoom 100 is 1/3000 radian, 0.019 degrees.
            const double da = std::remainder(vs.direction - direction, 360.0);
            EXPECT_LT(std::fabs(da) * std::cos(elevation * M_PI / 180), 0.019)
                << direction << " " << elevation << ": " << vs.direction;
            EXPECT_NEAR(vs.elevation, elevation, 0.019) << direction << " " << elevation;
        }
    }
}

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
    const int moved = (shown_time_of_state().hour - start.hour + 24) % 24;
    EXPECT_GE(moved, 12);
    EXPECT_LE(moved, 23);
    EXPECT_GT(vs.elevation, 0.0f);

    sky_at(SCREEN_VGA, 40.0f, 0.0f, 45.0f);
    const shown_time again = shown_time_of_state();
    EXPECT_EQ(aim_view({0, 0, -32760}, 1), 1);
    EXPECT_EQ(shown_time_of_state().hour, again.hour);
    EXPECT_EQ(shown_time_of_state().day, again.day);
    EXPECT_FLOAT_EQ(vs.elevation, 0.0f);
    EXPECT_NEAR(vs.direction, 180.0, 1.0);
}

// The clock moves on by the whole hours after which the object first stands
// above the horizon: worked out from its hour angle and declination.
TEST(AimView, HourStepsUntilTheObjectRises)
{
    sky_at(SCREEN_VGA, 48.0f, 0.0f, 45.0f);
    const double lat = 48.0 * M_PI / 180;
    for (double dec_deg : {-30.0, 0.0, 25.0}) {
        for (double hour_angle_deg : {100.0, 150.0, 200.0, 260.0}) {
            sky_at(SCREEN_VGA, 48.0f, 0.0f, 45.0f);
            // The local sidereal angle is the right ascension of the zenith.
            const double lst = std::atan2(frames.zenith_of_date.y, frames.zenith_of_date.x);
            const double dec = dec_deg * M_PI / 180, ra = lst - hour_angle_deg * M_PI / 180;
            const star_point p =
                point_of(std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec));
            const auto altitude_after = [&](int h) {
                const double ha = (hour_angle_deg + h * 15.041069) * M_PI / 180;
                return std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(ha);
            };
            int expected = 0;
            while (altitude_after(expected) < 0 && expected < 24)
                ++expected;
            const shown_time before = shown_time_of_state();
            const int result = aim_view(p, 1);
            const shown_time after = shown_time_of_state();
            const int moved = ((after.hour - before.hour) + 24) % 24 +
                              24 * (after.day != before.day && after.hour >= before.hour);
            EXPECT_EQ(moved % 24, expected % 24) << dec_deg << " " << hour_angle_deg;
            EXPECT_EQ(result, expected == 0 ? 0 : 2) << dec_deg << " " << hour_angle_deg;
            EXPECT_EQ(after.minute, before.minute);
        }
    }
}

TEST(AimView, NoDirectionNoAim)
{
    sky_at(SCREEN_VGA, 40.0f, 123.0f, 45.0f);
    EXPECT_EQ(aim_view({0, 0, 0}, 1), 0);
    EXPECT_FLOAT_EQ(vs.direction, 123.0f);
    EXPECT_FLOAT_EQ(vs.elevation, 45.0f);
}

TEST(FindBodyAt, WithinTheDistanceTheHighestBodyWins)
{
    for (point16& b : solar.body_screen)
        b = {1000, 1000};
    solar.body_screen[4] = {300, 200};
    EXPECT_EQ(find_body_at(302, 201), 4);   // distance squared 5
    EXPECT_EQ(find_body_at(302, 202), 20);  // 8
    solar.body_screen[10] = {301, 200};
    EXPECT_EQ(find_body_at(300, 200), 10);
    for (point16& b : solar.body_screen)
        b = {1000, 1000};
}
