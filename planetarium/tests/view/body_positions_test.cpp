// Sun, Moon and planet positions: the worked Sun example, the method worked
// through independently, an independent ephemeris, the places where the
// arithmetic could fail and the plan coordinates.
#include "planetarium/view/body_positions.h"

#include "planetarium/sky/sidereal_time.h"
#include "planetarium/sky/sky_constants.h"
#include "planetarium/tests/support/body_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double deg = 3.14159265358979323846 / 180.0;
const double obliquity = 23.445788 * 0.0174532925199;

body_inputs inputs_for(double planet_day, double centuries, double sidereal_angle, float latitude)
{
    body_inputs in;
    in.planet_day = planet_day;
    in.centuries = centuries;
    in.sidereal_angle = sidereal_angle;
    in.latitude = latitude;
    in.sin_obliquity = std::sin(obliquity);
    in.cos_obliquity = std::cos(obliquity);
    in.earth_e_squared = 0.016708617 * 0.016708617;
    return in;
}

// Every body in the order the program computes them.
body_model all_bodies(const body_inputs& in)
{
    body_model m;
    for (int b : {3, 0, 1, 2, 4, 5, 6, 7, 8, 9, 10})
        compute_body(in, b, m);
    return m;
}

double angle_deg(star_point p, double ra_deg, double dec_deg)
{
    const double n = std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z);
    const double ra = ra_deg * deg, dec = dec_deg * deg;
    const double c = (p.x * std::cos(dec) * std::cos(ra) + p.y * std::cos(dec) * std::sin(ra) +
                      p.z * std::sin(dec)) /
                     n;
    return std::acos(std::fmin(1.0, c)) / deg;
}

TEST(SunPosition, WorkedExampleOfTheFirstOfJanuary2000)
{
    // centuries -1/36525: L 4.87786, M 6.22286, C -0.0020576.
    body_model m;
    compute_body(inputs_for(7305.97333, -1.0 / 36525.0, 0.0, 0.0f), BODY_SUN, m);
    EXPECT_NEAR(m.sun_anomaly, 6.222858 - 0.0020576, 2e-6);
    EXPECT_NEAR(m.sun_longitude, 4.875803, 2e-6);
    // The Earth's plan longitude lies opposite the Sun.
    EXPECT_NEAR(m.angles[BODY_EARTH][1], 4.875803 + pi_value, 1e-5);
}

TEST(SunPosition, MidnightOfTheFirstOfJanuary2000TakesTheTrueJulianDate)
{
    // The centuries of that midnight are -0.5/36525, so the Sun stands half
    // a day further on than in the example: its mean motion and the change
    // of the equation of the centre near perihelion.
    const sky_time t = compute_sky_time(shown_time{2000, 0, 0, 0, 0.0f}, observer_place{});
    body_model m;
    compute_body(inputs_for(t.planet_day, t.centuries, t.sidereal_angle, 0.0f), BODY_SUN, m);
    const double per_century = 628.331966785 + 0.0334160739 * 628.301955326 * std::cos(6.2229);
    EXPECT_NEAR(m.sun_longitude - 4.875803, 0.5 / 36525.0 * per_century, 2e-5);
}

TEST(BodyPositions, AgreeWithTheMethodWorkedThroughIndependently)
{
    for (const body_formula_case& c : body_formula_cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        const body_model m =
            all_bodies(inputs_for(c.planet_day, c.centuries, c.sidereal_angle, c.latitude));
        for (int b = 0; b < BODY_COUNT; ++b) {
            if (b == BODY_EARTH || (b == BODY_MOON && !c.moon_checked))
                continue;
            SCOPED_TRACE(b);
            EXPECT_NEAR(m.points[b].x, c.points[b].x, 1);
            EXPECT_NEAR(m.points[b].y, c.points[b].y, 1);
            EXPECT_NEAR(m.points[b].z, c.points[b].z, 1);
        }
    }
}

TEST(BodyPositions, LieNearTheIndependentEphemeris1950To2050)
{
    // The method's accuracy per body_index, degrees.
    constexpr double tolerance[BODY_COUNT] = {0.05, 3, 1.2, 0, 3, 1.2, 1.2, 1.2, 1.2, 6, 0.8};
    double worst[BODY_COUNT] = {};
    for (const body_sky_case& c : body_sky_cases) {
        observer_place place;
        place.latitude = static_cast<float>(c.latitude);
        place.longitude = static_cast<float>(c.longitude_west);
        const sky_time t = compute_sky_time(
            shown_time{static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month - 1),
                       static_cast<std::int16_t>(c.day - 1), static_cast<std::int16_t>(c.hour),
                       static_cast<float>(c.minute)},
            place);
        const body_model m =
            all_bodies(inputs_for(t.planet_day, t.centuries, t.sidereal_angle, place.latitude));
        for (int b = 0; b < BODY_COUNT; ++b) {
            if (b == BODY_EARTH)
                continue;
            const double e = angle_deg(m.points[b], c.ra_dec[b][0], c.ra_dec[b][1]);
            worst[b] = std::fmax(worst[b], e);
            EXPECT_LE(e, tolerance[b])
                << "body " << b << " on " << c.year << "-" << c.month << "-" << c.day;
        }
    }
    for (int b = 0; b < BODY_COUNT; ++b)
        if (b != BODY_EARTH)
            RecordProperty("max_error_deg_body_" + std::to_string(b), std::to_string(worst[b]));
    std::printf("largest errors (deg):");
    for (int b = 0; b < BODY_COUNT; ++b)
        if (b != BODY_EARTH)
            std::printf(" %d:%.3f", b, worst[b]);
    std::printf("\n");
}

TEST(BodyPositions, ExactConjunctionAndOppositionGiveTheTrueLatitude)
{
    struct geometry {
        int body;
        double r1, psi, earth_longitude_minus_l1;
    } cases[] = {
        {BODY_MARS, 1.5, 0.03, 0.0},        // opposition: the Earth between Sun and Mars
        {BODY_MARS, 1.5, -0.03, pi_value},  // conjunction behind the Sun
        {BODY_VENUS, 0.72, 0.05, 0.0},      // inferior conjunction
        {BODY_VENUS, 0.72, 0.05, pi_value},
        {BODY_JUPITER, 5.2, 0.0, 0.0},  // in the ecliptic, 0 / 0 in the quotient
    };
    for (const geometry& g : cases) {
        SCOPED_TRACE(g.body);
        const double l1 = 1.0, big_r = 0.99;
        const double earth_longitude = l1 + g.earth_longitude_minus_l1;
        const ecliptic_place p =
            geocentric_ecliptic(g.body, g.r1, l1, g.psi, big_r, earth_longitude);
        ASSERT_TRUE(std::isfinite(p.lambda));
        ASSERT_TRUE(std::isfinite(p.beta));
        // Along the line through the Sun: the distance in the ecliptic is the
        // difference or the sum of the two radii.
        const double along =
            g.earth_longitude_minus_l1 == 0.0 ? std::fabs(g.r1 - big_r) : g.r1 + big_r;
        EXPECT_NEAR(p.beta, std::atan2(g.r1 * std::tan(g.psi), along), 1e-12);
        const double seen = std::remainder(p.lambda - l1, 2.0 * pi_value);
        const bool beyond_sun = g.earth_longitude_minus_l1 != 0.0;
        const bool inner_between = g.body == BODY_VENUS && !beyond_sun;
        EXPECT_NEAR(std::fabs(seen), inner_between ? pi_value : 0.0, 1e-9);
    }
}

TEST(BodyPositions, MoonAtThePolesAndAcrossTheDayLineStaysOnTheSphere)
{
    for (float latitude : {90.0f, -90.0f, 0.0f})
        for (double sidereal : {-4.0, 0.0, 4.6, 7.9}) {
            body_model m;
            const body_inputs in = inputs_for(7305.97, -1.0e-5, sidereal, latitude);
            compute_body(in, BODY_EARTH, m);
            compute_body(in, BODY_SUN, m);
            compute_body(in, BODY_MOON, m);
            const star_point p = m.points[BODY_MOON];
            const double n = std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z);
            EXPECT_NEAR(n, 32760.0, 3.0) << latitude << " " << sidereal;
        }
}

TEST(SolarSystemPlan, PositionsAtZoomPixelsPerUnitInsideTheBox)
{
    const float jupiter[3] = {0.0f, 0.0f, 5.25f};
    EXPECT_EQ(plan_position(jupiter, 10.0f, 416, 312).x, 468);
    EXPECT_EQ(plan_position(jupiter, 10.0f, 416, 312).y, 312);
    const float north[3] = {0.0f, static_cast<float>(pi_value / 2), 5.25f};
    EXPECT_EQ(plan_position(north, 10.0f, 416, 312).y, 259);  // 90 degrees is up
    // Pluto at 40 units: 400 pixels, inside only along the long axis.
    const float pluto_x[3] = {0.0f, 0.0f, 40.0f};
    const float pluto_y[3] = {0.0f, static_cast<float>(pi_value / 2), 40.0f};
    EXPECT_EQ(plan_position(pluto_x, 10.0f, 416, 312).x, 816);
    EXPECT_EQ(plan_position(pluto_y, 10.0f, 416, 312).x, 1000);
    // Far beyond 16 bits, or no number at all: off the picture.
    const float far[3] = {0.0f, 0.0f, 40.0f};
    EXPECT_EQ(plan_position(far, 130000.0f, 416, 312).x, 1000);
    const float nan[3] = {0.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f};
    EXPECT_EQ(plan_position(nan, 10.0f, 416, 312).y, 1000);
}

}  // namespace
