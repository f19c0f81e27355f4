// Single-precision three-vectors of the sky model and the few operations the
// frames, positions and pointer code combine them with. Components are stored
// as floats; every intermediate is formed in double and rounded on store.
#pragma once

#include <cstdint>

struct vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// Radians per degree as the program stores it (a double, 12 digits).
inline constexpr double rad_per_deg_value = 0.0174532925199;

vec3 vec3_make(float x, float y, float z);
vec3 vec3_zero();
vec3 vec3_copy(vec3 a);
void vec3_set(vec3& destination, vec3 source);
void vec3_negate(vec3& destination, vec3 source);

// destination := cos(a) u + sin(a) w, a in radians.
void vec3_cos_sin(vec3& destination, double a, vec3 u, vec3 w);

// destination := cos(angle) u + sin(angle) w, angle in degrees, with whole
// quarter turns taken exactly so 90, 180 and 270 give w, -u and -w.
void rotate_in_plane(vec3& destination, float angle_deg, vec3 u, vec3 w);

// |n|; -32768 has no 16-bit magnitude and saturates to 32767.
int16_t abs_int(int16_t n);
