// Vectors, points and view frames: exact quarter turns, rotation pairs,
// interpolation and exact comparison.
#include "explorer/vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

const double pi = std::acos(-1.0);

// Works on the stored bytes, so unlike == it tells 0.0 from -0.0.
bool same_bits(const dvec3& a, const dvec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

double angle_between_deg(dvec3 a, dvec3 b)
{
    return std::acos(dvec3_dot(a, b) / (dvec3_length(a) * dvec3_length(b))) * 180.0 / pi;
}

// A frame that is not axis-aligned, so no component is trivially 0 or 1.
view_frame tilted_frame()
{
    // The arguments are right, down and forward, and the start is right-handed: (1,0,0) x (0,0,-1)
    // = (0,1,0).
    view_frame f = view_frame_make(dvec3_make(1, 0, 0), dvec3_make(0, 0, -1), dvec3_make(0, 1, 0));
    yaw_right(f, 23.0);
    pitch_up(f, 37.0);
    roll_clockwise(f, 11.0);
    return f;
}

void expect_near(const dvec3& a, const dvec3& b, double tol = 1e-12)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST(TurnToward, QuarterTurnsAreExact)
{
    // u and w must be perpendicular for w to be the 90 degree position: 0.3*0.4 - 0.4*0.3 + 0.5*0
    // = 0.
    const dvec3 u = dvec3_unit_of(0.3, -0.4, 0.5);
    const dvec3 w = dvec3_unit_of(0.4, 0.3, 0.0);
    struct Case {
        double angle;
        dvec3 expected;
    };
    const Case cases[] = {
        {0.0, u},
        {90.0, w},
        {180.0, dvec3_negated(u)},
        {270.0, dvec3_negated(w)},
        {-90.0, dvec3_negated(w)},  // wrapped to 270
        {450.0, w},                 // wrapped to 90
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const dvec3 r = dvec3_turn_toward(u, w, c.angle);
        // dvec3_equal answers -1 for equal and 0 for different, with no tolerance, so a quarter
        // turn that picked up rounding from cos and sin would fail here.
        EXPECT_EQ(dvec3_equal(r, c.expected), -1) << r.x << " " << r.y << " " << r.z;
    }
}

TEST(TurnToward, FullTurnIsNotWrappedButLandsOnU)
{
    const dvec3 u = dvec3_make(1, 0, 0);
    const dvec3 w = dvec3_make(0, 1, 0);
    const dvec3 r = dvec3_turn_toward(u, w, 360.0);
    // In doubles the cosine of 90 degrees comes out near 6e-17 instead of 0, which leaves a trace
    // of w in y. Hence the tolerance here and the inequality below.
    expect_near(r, u, 1e-11);
    // Three quarter turns and then cos/sin of 90 degrees: not bit-exact.
    EXPECT_NE(r.y, 0.0);
}

TEST(TurnToward, ArbitraryAngleMatchesPlaneRotation)
{
    const dvec3 u = dvec3_make(0, 0, 1);
    const dvec3 w = dvec3_make(1, 0, 0);
    // The turn runs from u (+z) toward w (+x), so the result is cos a along z and sin a along x:
    // -30 gives (-0.5, 0, 0.866).
    for (double a : {10.0, 45.0, 135.0, 200.0, 300.0, -30.0}) {
        SCOPED_TRACE(a);
        const dvec3 r = dvec3_turn_toward(u, w, a);
        const double rad = a * pi / 180.0;
        expect_near(r, dvec3_make(std::sin(rad), 0, std::cos(rad)), 1e-11);
    }
}

using Rotation = void (*)(view_frame&, double);
// Pairs a rotation with its opposite; fixed is a member pointer, so f.*c.fixed picks the axis to
// compare.
struct RotationCase {
    const char* name;
    Rotation turn, back;
    dvec3 view_frame::*fixed;  // the axis the rotation leaves alone
};
const RotationCase rotations[] = {
    {"yaw_right", yaw_right, yaw_left, &view_frame::down},
    {"yaw_left", yaw_left, yaw_right, &view_frame::down},
    {"pitch_up", pitch_up, pitch_down, &view_frame::right},
    {"pitch_down", pitch_down, pitch_up, &view_frame::right},
    {"roll_clockwise", roll_clockwise, roll_anticlockwise, &view_frame::forward},
    {"roll_anticlockwise", roll_anticlockwise, roll_clockwise, &view_frame::forward},
};

TEST(FrameRotation, EachLeavesItsAxisBitIdenticalAndIsUndoneByItsOpposite)
{
    for (const RotationCase& c : rotations) {
        SCOPED_TRACE(c.name);
        const view_frame start = tilted_frame();
        view_frame f = start;
        c.turn(f, 17.5);
        // Compared by bits, not nearness, so that repeated turns about one axis cannot make that
        // axis drift.
        EXPECT_TRUE(same_bits(f.*c.fixed, start.*c.fixed));
        // Catches a rotation that does nothing. A yaw moves both axes, 35 degrees in sum; a pitch
        // leaves right alone and a roll leaves forward alone, so those give 17.5, just above the
        // bound.
        EXPECT_GT(angle_between_deg(f.forward, start.forward) +
                      angle_between_deg(f.right, start.right),
                  17.0);
        c.back(f, 17.5);
        expect_near(f.right, start.right);
        expect_near(f.down, start.down);
        expect_near(f.forward, start.forward);
    }
}

TEST(FrameRotation, KeepsTheFrameOrthonormalAndRightHanded)
{
    for (const RotationCase& c : rotations) {
        SCOPED_TRACE(c.name);
        view_frame f = tilted_frame();
        c.turn(f, 33.0);
        EXPECT_NEAR(dvec3_dot(f.right, f.down), 0.0, 1e-12);
        EXPECT_NEAR(dvec3_dot(f.down, f.forward), 0.0, 1e-12);
        EXPECT_NEAR(dvec3_length(f.forward), 1.0, 1e-12);
        // right x down = forward
        const dvec3 cross{f.right.y * f.down.z - f.right.z * f.down.y,
                          f.right.z * f.down.x - f.right.x * f.down.z,
                          f.right.x * f.down.y - f.right.y * f.down.x};
        // A cross product is perpendicular to both factors, so this also covers right against
        // forward; a left-handed frame would give -forward.
        expect_near(cross, f.forward);
    }
}

TEST(FrameRotation, YawRightQuarterTurnSwapsAxesExactly)
{
    const view_frame start = tilted_frame();
    view_frame f = start;
    yaw_right(f, 90.0);
    EXPECT_EQ(dvec3_equal(f.forward, start.right), -1);
    EXPECT_EQ(dvec3_equal(f.right, dvec3_negated(start.forward)), -1);
}

TEST(FrameRotation, DirectionsSeenOnScreen)
{
    // From the start frame (looking along +y, north up) the right-hand side
    // of the sky is +x; a yaw to the right moves forward toward +x, a pitch up
    // toward +z, and a clockwise roll brings down toward +x.
    const view_frame start =
        view_frame_make(dvec3_make(1, 0, 0), dvec3_make(0, 0, -1), dvec3_make(0, 1, 0));
    view_frame f = start;
    yaw_right(f, 10.0);
    EXPECT_GT(f.forward.x, 0.0);
    f = start;
    pitch_up(f, 10.0);
    EXPECT_GT(f.forward.z, 0.0);
    f = start;
    roll_clockwise(f, 10.0);
    EXPECT_GT(f.down.x, 0.0);
}

TEST(FrameLerp, EndsGiveTheFramesAndTheMiddleHalvesTheTurn)
{
    const view_frame a = tilted_frame();
    view_frame b = a;
    yaw_right(b, 40.0);
    view_frame r;
    view_frame_lerp(r, 0.0, a, b);
    expect_near(r.forward, a.forward);
    expect_near(r.right, a.right);
    view_frame_lerp(r, 1.0, a, b);
    expect_near(r.forward, b.forward);
    expect_near(r.right, b.right);
    view_frame_lerp(r, 0.5, a, b);
    // The middle of two unit vectors bisects their angle, so 40 degrees gives 20. Without
    // rescaling the blend would be cos 20 = 0.94 long, which the next check rules out.
    EXPECT_NEAR(angle_between_deg(r.forward, a.forward), 20.0, 1e-9);
    EXPECT_NEAR(dvec3_length(r.forward), 1.0, 1e-15);
    // The yaw left down the same in both frames, and blending two equal axes must give them back
    // bit for bit.
    EXPECT_TRUE(same_bits(r.down, a.down));
}

TEST(FrameLerp, ScalesEachAxisToUnitLength)
{
    const view_frame a =
        view_frame_make(dvec3_make(2, 0, 0), dvec3_make(0, 0, -3), dvec3_make(0, 4, 0));
    view_frame r;
    // Even at 0 the result is no plain copy of the first frame: the lengths 2, 3 and 4 are divided
    // out.
    view_frame_lerp(r, 0.0, a, a);
    EXPECT_EQ(dvec3_equal(r.right, dvec3_make(1, 0, 0)), -1);
    EXPECT_EQ(dvec3_equal(r.down, dvec3_make(0, 0, -1)), -1);
    EXPECT_EQ(dvec3_equal(r.forward, dvec3_make(0, 1, 0)), -1);
}

TEST(Equality, ComparesEveryBit)
{
    const dvec3 a = dvec3_make(0.1, 0.2, 0.3);
    EXPECT_EQ(dvec3_equal(a, dvec3_copy(a)), -1);
    for (int k = 0; k < 3; ++k) {
        dvec3 b = a;
        // c points into b, so the step below moves one component of b by a single unit in the last
        // place, which a comparison with a tolerance would miss.
        double* c = k == 0 ? &b.x : k == 1 ? &b.y : &b.z;
        *c = std::nextafter(*c, 1.0);
        EXPECT_EQ(dvec3_equal(a, b), 0);
        const dpoint3 p = dpoint3_make(a.x, a.y, a.z);
        const dpoint3 q = dpoint3_make(b.x, b.y, b.z);
        EXPECT_EQ(dpoint3_equal(p, q), 0);
        EXPECT_EQ(dpoint3_equal(p, dpoint3_copy(p)), -1);
    }
}

TEST(Points, ArithmeticByHand)
{
    const dpoint3 p = dpoint3_make(1, 2, 3);
    const dpoint3 q = dpoint3_make(4, -6, 8);
    const dpoint3 d = dpoint3_sub(p, q);
    EXPECT_EQ(dpoint3_equal(d, dpoint3_make(-3, 8, -5)), -1);
    EXPECT_EQ(dpoint3_equal(dpoint3_negated(p), dpoint3_make(-1, -2, -3)), -1);
    EXPECT_EQ(dpoint3_dot(p, q), 4 - 12 + 24);
    EXPECT_EQ(dvec3_length(dpoint3_make(2, 3, 6)), 7.0);
    dpoint3 r = p;
    // Adds in place: (1,2,3) + 0.5*(1,0,-1) = (1.5,2,2.5). The second call goes on from that
    // result and takes a point as its direction.
    dpoint3_add_scaled(r, dvec3_make(1, 0, -1), 0.5);
    EXPECT_EQ(dpoint3_equal(r, dpoint3_make(1.5, 2, 2.5)), -1);
    dpoint3_add_scaled(r, q, 2.0);
    EXPECT_EQ(dpoint3_equal(r, dpoint3_make(9.5, -10, 18.5)), -1);
    EXPECT_EQ(dvec3_equal(dvec3_make(), dvec3{}), -1);
}

TEST(Normalise, UnitLengthAndZeroStaysZero)
{
    // The length is 5, and 3/5 rounds to the double 0.6; multiplying by a rounded 1/5 would give
    // 0.6000000000000001 and fail.
    const dvec3 v = dvec3_unit_of(3, 0, 4);
    EXPECT_EQ(dvec3_equal(v, dvec3_make(0.6, 0, 0.8)), -1);
    dvec3 z = dvec3_make();
    // A zero length has to be caught before the division, since 0/0 would fill the vector with
    // NaN.
    dvec3_normalise(z);
    EXPECT_EQ(dvec3_equal(z, dvec3_make()), -1);
}

TEST(Abs16, Values)
{
    struct Case {
        std::int16_t in, out;
    };
    // -32768 has no positive partner in 16 bits and comes back unchanged, so a caller cannot count
    // on a result of 0 or more.
    for (const Case c : {Case{-5, 5}, Case{0, 0}, Case{7, 7}, Case{32767, 32767},
                         Case{-32767, 32767}, Case{-32768, -32768}}) {
        EXPECT_EQ(abs16(c.in), c.out) << c.in;
    }
}

}  // namespace
