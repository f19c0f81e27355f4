// Three-vectors and the view frame of the explorer: directions (dvec3),
// positions in units of 2^23 light years (dpoint3), and the viewer's frame of
// right, down and forward axes with its six rotations and interpolation.
// Everything here is a plain value; nothing keeps a reference to an argument.
#pragma once

#include <cstdint>

// A direction: x toward RA 0 h on the equator, y toward RA 6 h, z toward the
// north celestial pole. Unit length is expected where used, not enforced.
struct dvec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

// A position in position units (2^23 light years), the Sun at the origin.
// Same layout as dvec3 but a type of its own.
struct dpoint3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

// Screen x to the right, screen y downward, and the view direction.
struct view_frame {
    dvec3 right, down, forward;
};

dvec3 dvec3_make(double x = 0.0, double y = 0.0, double z = 0.0);
dvec3 dvec3_copy(const dvec3& a);
dvec3 dvec3_negated(dvec3 v);
double dvec3_dot(dvec3 a, dvec3 b);
double dvec3_length(const dvec3& v);
double dvec3_length(const dpoint3& p);
// A zero vector has no direction: it is left as it is (zero) rather than
// becoming NaN.
void dvec3_normalise(dvec3& v);
dvec3 dvec3_unit_of(double x, double y, double z);
// -1 (all bits set) when every component is exactly equal, else 0.
std::int16_t dvec3_equal(dvec3 a, dvec3 b);
// destination := cos(angle) u + sin(angle) w, angle in radians.
void dvec3_cos_sin(dvec3& destination, double angle_rad, dvec3 u, dvec3 w);
// u turned toward w by angle_deg in their plane; whole quarter turns are
// taken exactly, so 90, 180 and 270 give exactly w, -u and -w.
dvec3 dvec3_turn_toward(dvec3 u, dvec3 w, double angle_deg);

dpoint3 dpoint3_make(double x = 0.0, double y = 0.0, double z = 0.0);
dpoint3 dpoint3_copy(const dpoint3& a);
dpoint3 dpoint3_negated(dpoint3 p);
dpoint3 dpoint3_sub(dpoint3 p, dpoint3 q);
double dpoint3_dot(dpoint3 a, dpoint3 b);
double dpoint3_dot(dpoint3 a, dvec3 b);
std::int16_t dpoint3_equal(dpoint3 p, dpoint3 q);
// p := p + s w, component by component.
void dpoint3_add_scaled(dpoint3& p, dvec3 w, double s);
void dpoint3_add_scaled(dpoint3& p, dpoint3 w, double s);

std::int16_t abs16(std::int16_t n);

view_frame view_frame_make(dvec3 right, dvec3 down, dvec3 forward);
view_frame view_frame_copy(const view_frame& f);
// Straight-line interpolation from a (t 0) to b (t 1), each axis brought back
// to unit length on its own (not spherical, not re-orthogonalised).
void view_frame_lerp(view_frame& destination, double t, view_frame a, view_frame b);

// Rotations of a frame about one of its own axes by angle_deg.
void yaw_right(view_frame& frame, double angle_deg);
void yaw_left(view_frame& frame, double angle_deg);
void pitch_up(view_frame& frame, double angle_deg);
void pitch_down(view_frame& frame, double angle_deg);
void roll_clockwise(view_frame& frame, double angle_deg);
void roll_anticlockwise(view_frame& frame, double angle_deg);
