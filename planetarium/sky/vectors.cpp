// vec3 construction and combination with exact quarter turns.
#include "planetarium/sky/vectors.h"

#include <cmath>

vec3 vec3_make(float x, float y, float z) { return vec3{x, y, z}; }

vec3 vec3_zero() { return vec3{}; }

vec3 vec3_copy(vec3 a) { return a; }

void vec3_set(vec3& destination, vec3 source) { destination = source; }

void vec3_negate(vec3& destination, vec3 source)
{
    destination = vec3{-source.x, -source.y, -source.z};
}

void vec3_cos_sin(vec3& destination, double a, vec3 u, vec3 w)
{
    const double c = std::cos(a);
    const double s = std::sin(a);
    destination.x = static_cast<float>(static_cast<double>(u.x) * c + static_cast<double>(w.x) * s);
    destination.y = static_cast<float>(static_cast<double>(u.y) * c + static_cast<double>(w.y) * s);
    destination.z = static_cast<float>(static_cast<double>(u.z) * c + static_cast<double>(w.z) * s);
}

void rotate_in_plane(vec3& destination, float angle_deg, vec3 u, vec3 w)
{
    // One wrap each way only; the quarter turns below are exact for any angle,
    // so an angle left outside 0..360 still gives the right combination.
    if (angle_deg < 0.0f)
        angle_deg += 360.0f;
    if (angle_deg > 360.0f)
        angle_deg -= 360.0f;
    for (int turn = 0; turn < 3; ++turn) {
        if (angle_deg >= 90.0f) {
            const vec3 next_u = w;
            vec3_negate(w, u);
            u = next_u;
            angle_deg -= 90.0f;
        }
    }
    vec3_cos_sin(destination, static_cast<double>(angle_deg) * rad_per_deg_value, u, w);
}

int16_t abs_int(int16_t n)
{
    const int wide = n < 0 ? -static_cast<int>(n) : static_cast<int>(n);
    return static_cast<int16_t>(wide > 32767 ? 32767 : wide);
}
