// Vector, point and frame operations in double precision.
#include "explorer/vectors.h"

#include <cmath>

// Does the vector arithmetic behind the viewer's position and orientation, with no state kept
// between calls. The six frame rotations go through rotate_pair, which turns two axes with
// dvec3_turn_toward; that takes whole quarter turns by swapping and leaves the remainder to
// dvec3_cos_sin. Rotations never renormalise, so axes must come in perpendicular and of unit
// length, and rounding builds up over many turns. Interpolation takes the other path, through
// lerp_axis, which does rescale each axis.
dvec3 dvec3_make(double x, double y, double z) { return dvec3{x, y, z}; }
dvec3 dvec3_copy(const dvec3& a) { return a; }
dvec3 dvec3_negated(dvec3 v) { return dvec3{-v.x, -v.y, -v.z}; }
double dvec3_dot(dvec3 a, dvec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double dvec3_length(const dvec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
double dvec3_length(const dpoint3& p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); }

void dvec3_normalise(dvec3& v)
{
    const double length = dvec3_length(v);
    if (length == 0.0)
        return;
    v.x /= length;
    v.y /= length;
    v.z /= length;
}

dvec3 dvec3_unit_of(double x, double y, double z)
{
    dvec3 v{x, y, z};
    dvec3_normalise(v);
    return v;
}

std::int16_t dvec3_equal(dvec3 a, dvec3 b)
{
    // Exact comparison without tolerance: 0.0 equals -0.0, and a NaN component makes the result 0
    // even against itself.
    return (a.x == b.x && a.y == b.y && a.z == b.z) ? std::int16_t(-1) : std::int16_t(0);
}

// u and w are taken by value, so destination may be one of them without spoiling the later
// components.
void dvec3_cos_sin(dvec3& destination, double angle_rad, dvec3 u, dvec3 w)
{
    const double c = std::cos(angle_rad);
    const double s = std::sin(angle_rad);
    destination.x = u.x * c + w.x * s;
    destination.y = u.y * c + w.y * s;
    destination.z = u.z * c + w.z * s;
}

dvec3 dvec3_turn_toward(dvec3 u, dvec3 w, double angle_deg)
{
    constexpr float full_turn = 360.0f;
    constexpr float quarter_turn = 90.0f;
    constexpr double rad_per_deg = 0.0174532925199;
    // One wrap each way only: callers pass angles within a turn or so.
    if (angle_deg < 0.0)
        angle_deg += full_turn;
    if (angle_deg > full_turn)
        angle_deg -= full_turn;
    // Whole quarter turns by swapping axes, so right angles come out exact.
    for (int i = 0; i < 3; ++i) {
        // For 200 degrees two passes swap, giving -u and -w with 20 degrees left, so the result is
        // -(cos 20 u + sin 20 w). For -90, wrapped to 270, three passes leave 0 and exactly -w.
        if (angle_deg >= quarter_turn) {
            const dvec3 old_u = u;
            u = w;
            w = dvec3_negated(old_u);
            angle_deg -= quarter_turn;
        }
    }
    dvec3 result;
    dvec3_cos_sin(result, angle_deg * rad_per_deg, u, w);
    return result;
}

dpoint3 dpoint3_make(double x, double y, double z) { return dpoint3{x, y, z}; }
dpoint3 dpoint3_copy(const dpoint3& a) { return a; }
dpoint3 dpoint3_negated(dpoint3 p) { return dpoint3{-p.x, -p.y, -p.z}; }
dpoint3 dpoint3_sub(dpoint3 p, dpoint3 q) { return dpoint3{p.x - q.x, p.y - q.y, p.z - q.z}; }
double dpoint3_dot(dpoint3 a, dpoint3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double dpoint3_dot(dpoint3 a, dvec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

std::int16_t dpoint3_equal(dpoint3 p, dpoint3 q)
{
    return (p.x == q.x && p.y == q.y && p.z == q.z) ? std::int16_t(-1) : std::int16_t(0);
}

void dpoint3_add_scaled(dpoint3& p, dvec3 w, double s)
{
    p.x += w.x * s;
    p.y += w.y * s;
    p.z += w.z * s;
}

// The copy into a dvec3 only changes the type; since w is a copy, p may also be passed as w.
void dpoint3_add_scaled(dpoint3& p, dpoint3 w, double s)
{
    dpoint3_add_scaled(p, dvec3{w.x, w.y, w.z}, s);
}

std::int16_t abs16(std::int16_t n)
{
    // -(-32768) does not fit; it stays -32768 as the 16-bit negation gives.
    return n < 0 ? std::int16_t(-static_cast<std::int32_t>(n) & 0xFFFF) : n;
}

view_frame view_frame_make(dvec3 right, dvec3 down, dvec3 forward)
{
    return view_frame{right, down, forward};
}

view_frame view_frame_copy(const view_frame& f) { return f; }

// Halfway between (1, 0, 0) and (0, 1, 0) the blend is (0.5, 0.5, 0), rescaled to about (0.707,
// 0.707, 0). Exactly opposite axes meet at zero halfway, and the result stays zero.
static dvec3 lerp_axis(double t, dvec3 a, dvec3 b)
{
    const dvec3 d{b.x - a.x, b.y - a.y, b.z - a.z};
    dvec3 v{a.x + t * d.x, a.y + t * d.y, a.z + t * d.z};
    dvec3_normalise(v);
    return v;
}

void view_frame_lerp(view_frame& destination, double t, view_frame a, view_frame b)
{
    destination.right = lerp_axis(t, a.right, b.right);
    destination.down = lerp_axis(t, a.down, b.down);
    destination.forward = lerp_axis(t, a.forward, b.forward);
}

// Turns `first` toward `second` and `second` toward -first, both from the
// axes as they were before the rotation.
static void rotate_pair(dvec3& first, dvec3& second, double angle_deg)
{
    // The second turn needs the old first axis; using the new one would break the right angle
    // between the pair.
    const dvec3 saved = first;
    first = dvec3_turn_toward(first, second, angle_deg);
    second = dvec3_turn_toward(second, dvec3_negated(saved), angle_deg);
}

void yaw_right(view_frame& f, double a) { rotate_pair(f.forward, f.right, a); }
void yaw_left(view_frame& f, double a) { rotate_pair(f.right, f.forward, a); }
void pitch_up(view_frame& f, double a) { rotate_pair(f.down, f.forward, a); }
void pitch_down(view_frame& f, double a) { rotate_pair(f.forward, f.down, a); }
void roll_clockwise(view_frame& f, double a) { rotate_pair(f.down, f.right, a); }
void roll_anticlockwise(view_frame& f, double a) { rotate_pair(f.right, f.down, a); }
