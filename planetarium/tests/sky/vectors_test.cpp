// rotate_in_plane's exact quarter turns and the small vec3 helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "planetarium/sky/vectors.h"

namespace {

// Checks rotate_in_plane, which turns a direction by an angle in degrees within the plane of two
// vectors, then the small vec3 helpers and abs_int. The vectors u and w are perpendicular and
// share no non-zero component, so x and y of a result show only the cosine part and z only the
// sine part.
const vec3 u = vec3_make(0.6f, 0.8f, 0.0f);
const vec3 w = vec3_make(0.0f, 0.0f, 1.0f);

// Compares with == and no tolerance; 0.0 equals -0.0 here, which the negated vectors need because
// their zero components become -0.0.
bool exactly(vec3 a, vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

TEST(RotateInPlane, QuarterTurnsAreExact)
{
    const vec3 minus_u = vec3_make(-u.x, -u.y, -u.z);
    const vec3 minus_w = vec3_make(-w.x, -w.y, -w.z);
    struct Case {
        float angle;
        vec3 expected;
    } cases[] = {
        {0.0f, u},         {90.0f, w},        {180.0f, minus_u},
        {270.0f, minus_w}, {-90.0f, minus_w},  // wrapped to 270
        {450.0f, w},                           // wrapped to 90
    };
    for (const Case& c : cases) {
        vec3 r;
        rotate_in_plane(r, c.angle, u, w);
        EXPECT_TRUE(exactly(r, c.expected))
            << "angle " << c.angle << ": " << r.x << " " << r.y << " " << r.z;
    }
}

TEST(RotateInPlane, GeneralAnglesCombineCosineAndSine)
{
    // effective_deg is the angle brought into 0 to 360, so one formula serves every row whatever
    // wraps and turns were made: 1000 - 2 x 360 = 280.
    struct Case {
        float angle;
        double effective_deg;
        double tolerance;
    } cases[] = {
        {360.0f, 0.0, 1e-7},   // not wrapped: three quarter turns leave 90 degrees
        {800.0f, 80.0, 1e-7},  // one wrap to 440, three quarter turns leave 170: cos 80 u + sin 80
                               // w
        {30.0f, 30.0, 1e-7},
        {-45.0f, 315.0, 1e-7},
        {1000.0f, 280.0, 1e-6},  // 640 left after the wrap; 370 left after the turns
    };
    for (const Case& c : cases) {
        vec3 r;
        rotate_in_plane(r, c.angle, u, w);
        const double a = c.effective_deg * M_PI / 180.0;
        EXPECT_NEAR(r.x, std::cos(a) * u.x + std::sin(a) * w.x, c.tolerance) << c.angle;
        EXPECT_NEAR(r.y, std::cos(a) * u.y + std::sin(a) * w.y, c.tolerance) << c.angle;
        EXPECT_NEAR(r.z, std::cos(a) * u.z + std::sin(a) * w.z, c.tolerance) << c.angle;
    }
}

TEST(Vec3, NegateInPlaceAndCosSin)
{
    vec3 v = vec3_make(1.0f, -2.0f, 3.0f);
    // v is both output and input, so the result must be right when the two are the same object.
    vec3_negate(v, v);
    EXPECT_TRUE(exactly(v, vec3_make(-1.0f, 2.0f, -3.0f)));

    vec3 r;
    // The angle is in radians here, unlike rotate_in_plane's degrees.
    vec3_cos_sin(r, M_PI / 3.0, vec3_make(1.0f, 0.0f, 0.0f), vec3_make(0.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(r.x, 0.5f);
    EXPECT_FLOAT_EQ(r.y, static_cast<float>(std::sqrt(3.0) / 2.0));
    EXPECT_EQ(r.z, 0.0f);
    EXPECT_TRUE(exactly(vec3_zero(), vec3{}));
}

TEST(AbsInt, MagnitudeAndMostNegative)
{
    EXPECT_EQ(abs_int(-5), 5);
    EXPECT_EQ(abs_int(0), 0);
    EXPECT_EQ(abs_int(32767), 32767);
    // The magnitude 32768 does not fit a signed 16-bit integer, so the largest value that does is
    // expected.
    EXPECT_EQ(abs_int(-32768), 32767);
}

}  // namespace
