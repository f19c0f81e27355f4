// Precession between the catalogue frame (equator and equinox of 2000) and the
// mean equator of a date: whole centuries by two fixed matrices, the rest of
// the interval by the IAU 1976 angle polynomials.
#pragma once

#include <cstdint>

#include "planetarium/sky/vectors.h"

// Moves the equinox one century earlier (used for T > 0) and one century
// later (T <= 0); rows in order.
extern const double century_back_matrix[3][3];
extern const double century_forward_matrix[3][3];

// Arc seconds: common rate (3), zeta t^2 term (2), zeta t^3, z t^2 term (2),
// z t^3, theta rate (3), theta t^2 term (2), theta t^3.
extern const double precession_coefficients[15];

// Every matrix step holds components inside (-1, 1) so a later conversion to
// 16-bit star-point units cannot overflow.
inline constexpr float precession_clamp = 0.999999f;

// destination := v turned by T centuries (T > 0 carries a direction of the
// date into the catalogue frame; -T carries it back).
void precess_vector(vec3& destination, vec3 v, double centuries);

// destination := M v with the forward matrix when forward is non-zero, else
// the back matrix; then clamped.
void precess_one_century(vec3& destination, vec3 v, uint8_t forward);

// destination := P(t) v for an interval of t centuries; then clamped.
void precess_by_polynomial(vec3& destination, vec3 v, double t);
