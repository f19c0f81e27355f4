// Precession: the fixed-matrix and polynomial steps, and agreement with the
// IAU 1976 precession from ERFA.
#include <gtest/gtest.h>

#include <cmath>

#include "planetarium/sky/precession.h"
#include "planetarium/tests/support/sky_reference.h"

namespace {

vec3 unit(double ra_deg, double dec_deg)
{
    const double a = ra_deg * M_PI / 180.0, d = dec_deg * M_PI / 180.0;
    return vec3_make(static_cast<float>(std::cos(d) * std::cos(a)),
                     static_cast<float>(std::cos(d) * std::sin(a)),
                     static_cast<float>(std::sin(d)));
}

// Both the sine and the cosine part are used, because the float vector is not exactly of unit
// length and at 20 arcseconds the cosine is only about 5e-9 below 1.
double separation_arcsec(vec3 a, const double b[3])
{
    const double cx = a.y * b[2] - a.z * b[1], cy = a.z * b[0] - a.x * b[2],
                 cz = a.x * b[1] - a.y * b[0];
    const double dot = a.x * b[0] + a.y * b[1] + a.z * b[2];
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * 180.0 / M_PI * 3600.0;
}

TEST(Precession, ZeroIntervalIsIdentityButClampsUnitComponents)
{
    vec3 r;
    // No component of this direction comes near 1, so the clamp stays out of play and the values
    // must return unchanged.
    const vec3 v = unit(37.0, 21.0);
    precess_vector(r, v, 0.0);
    EXPECT_EQ(r.x, v.x);
    EXPECT_EQ(r.y, v.y);
    EXPECT_EQ(r.z, v.z);

    // The clamp applies even when nothing is rotated: a component of exactly 1 or -1 comes back as
    // 0.999999 with its sign kept.
    precess_vector(r, vec3_make(0.0f, 0.0f, 1.0f), 0.0);
    EXPECT_EQ(r.z, 0.999999f);
    precess_vector(r, vec3_make(-1.0f, 0.0f, 0.0f), 0.0);
    EXPECT_EQ(r.x, -0.999999f);
    // Both literals round to the same float, so either spelling names the same clamp value.
    EXPECT_EQ(0.999999f, 0.999998987f);
}

TEST(Precession, PoleOneCenturyIsTheBackMatrixColumn)
{
    vec3 r;
    // The pole vector picks out the third column of the matrix. Exact comparison works since the
    // other products are zero and no result reaches the clamp.
    precess_vector(r, vec3_make(0.0f, 0.0f, 1.0f), 1.0);
    EXPECT_EQ(r.x, 0.00972241f);
    EXPECT_EQ(r.y, -0.000108593f);
    EXPECT_EQ(r.z, 0.999953f);
}

TEST(Precession, WholeCenturiesThenTheFraction)
{
    const vec3 v = unit(250.0, -40.0);
    // A positive interval uses the matrix with flag 0 and hands the polynomial a negative
    // fraction, and a negative interval does the reverse: 2.5 is two steps and then -0.5. Below
    // one century, as for -0.4, just the polynomial runs.
    struct Case {
        double centuries;
        uint8_t forward;
        int whole;
        double fraction;
    } cases[] = {{2.5, 0, 2, -0.5}, {-2.5, 255, 2, 0.5}, {1.0, 0, 1, 0.0}, {-0.4, 255, 0, 0.4}};
    for (const Case& c : cases) {
        // Input and output are the same vector in the calls below, so both step functions must
        // cope with that. The same steps in the same order allow an exact comparison.
        vec3 expected = v;
        for (int i = 0; i < c.whole; ++i)
            precess_one_century(expected, expected, c.forward);
        precess_by_polynomial(expected, expected, c.fraction);
        vec3 r;
        precess_vector(r, v, c.centuries);
        EXPECT_EQ(r.x, expected.x) << c.centuries;
        EXPECT_EQ(r.y, expected.y) << c.centuries;
        EXPECT_EQ(r.z, expected.z) << c.centuries;
    }
}

TEST(Precession, PolynomialAtOneCenturyMatchesTheFixedMatrices)
{
    // The two stored matrices are the polynomial at t = -1 and t = +1.
    for (vec3 v : {unit(0, 0), unit(90, 0), unit(0, 89.9)}) {
        for (uint8_t forward : {uint8_t{0}, uint8_t{255}}) {
            vec3 a, b;
            precess_one_century(a, v, forward);
            // A nonzero flag corresponds to t = +1 and zero to t = -1. Swapping them would double
            // the rotation difference instead of cancelling it.
            precess_by_polynomial(b, v, forward ? 1.0 : -1.0);
            EXPECT_NEAR(a.x, b.x, 2e-6);
            EXPECT_NEAR(a.y, b.y, 2e-6);
            EXPECT_NEAR(a.z, b.z, 2e-6);
        }
    }
}

TEST(Precession, AgreesWithIau1976Within20Arcseconds)
{
    const vec3 directions[] = {unit(0, 0),    unit(95, 23),   unit(201, -61),
                               unit(310, 45), unit(12, 88.5), unit(180, -89)};
    for (const precession_case& c : precession_cases) {
        for (vec3 v : directions) {
            // Catalogue to date: -T; then back again with +T.
            vec3 of_date;
            // Leaving the catalogue takes the negative interval and returning takes the positive
            // one, opposite to the sign of T itself.
            precess_vector(of_date, v, -c.centuries);
            double expected[3];
            // The reference matrix is stored row by row, so row i starts at index 3 * i.
            for (int i = 0; i < 3; ++i)
                expected[i] = c.m[3 * i] * v.x + c.m[3 * i + 1] * v.y + c.m[3 * i + 2] * v.z;
            EXPECT_LT(separation_arcsec(of_date, expected), 20.0) << "T " << c.centuries;

            vec3 back;
            precess_vector(back, of_date, c.centuries);
            const double original[3] = {v.x, v.y, v.z};
            // The return trip adds a second pass with its own error, hence twice the 20
            // arcseconds.
            EXPECT_LT(separation_arcsec(back, original), 40.0) << "T " << c.centuries;
        }
    }
}

TEST(Precession, LongIntervalsStayInsideTheUnitRange)
{
    // Hundreds of century steps let rounding errors add up. The components must stay strictly
    // between -1 and 1, and the length, 1 at the start as 0.36 + 0.64 = 1, may drift by no more
    // than a thousandth.
    for (double t : {300.0, -320.0}) {
        vec3 r;
        precess_vector(r, vec3_make(0.0f, 0.6f, 0.8f), t);
        for (float c : {r.x, r.y, r.z}) {
            EXPECT_LT(c, 1.0f);
            EXPECT_GT(c, -1.0f);
        }
        EXPECT_NEAR(std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z), 1.0, 1e-3);
    }
}

}  // namespace
