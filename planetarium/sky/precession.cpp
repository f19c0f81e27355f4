// Precession by whole-century matrices and the fractional-century polynomial.
#include "planetarium/sky/precession.h"

#include <cmath>

// Turns a direction through any interval of precession. precess_vector splits the interval into
// whole centuries, each one pass of a fixed matrix, and a remainder for which
// precess_by_polynomial builds a rotation from three angles. The sign of the interval picks the
// matrix and the sign of the polynomial's argument. Both kinds of step end in apply_matrix, which
// clamps the components, so results are not rescaled to unit length.
const double century_back_matrix[3][3] = {
    {0.999703, 0.0223392, 0.00972241},
    {-0.0223392, 0.99975, -0.000108593},
    {-0.00972241, -0.00010863, 0.999953},
};

// This is close to the transpose of the back matrix but not equal to it, so a century back and
// forward returns nearly, not exactly, the same vector.
const double century_forward_matrix[3][3] = {
    {0.999702, -0.0223798, -0.00971},
    {0.0223798, 0.99975, -0.000108689},
    {0.00971, -0.000108652, 0.999953},
};

// precess_by_polynomial picks these by position, k[0] to k[14], so the order must not change.
const double precession_coefficients[15] = {
    2306.2181,  1.39656,   -0.000139,  // common rate
    0.30188,    -0.000345,             // zeta, t^2 term
    0.017998,                          // zeta, t^3
    1.09468,    0.000066,              // z, t^2 term
    0.018203,                          // z, t^3
    2004.3109,  -0.8533,   -0.000217,  // theta rate
    -0.42665,   -0.000217,             // theta, t^2 term
    -0.0418333,                        // theta, t^3
};

namespace {

// Upper bounds first, then lower, as the two passes were made.
vec3 clamp_components(vec3 v)
{
    float* c[3] = {&v.x, &v.y, &v.z};
    // The negated test also catches NaN, which becomes 0.999999 here and then passes the lower
    // bound unchanged.
    for (float* p : c)
        if (!(*p < 1.0f))
            *p = precession_clamp;
    for (float* p : c)
        if (!(*p > -1.0f))
            *p = -precession_clamp;
    return v;
}

vec3 apply_matrix(const double m[3][3], vec3 v)
{
    const double x = v.x, y = v.y, z = v.z;
    vec3 r;
    r.x = static_cast<float>(m[0][0] * x + m[0][1] * y + m[0][2] * z);
    r.y = static_cast<float>(m[1][0] * x + m[1][1] * y + m[1][2] * z);
    r.z = static_cast<float>(m[2][0] * x + m[2][1] * y + m[2][2] * z);
    return clamp_components(r);
}

// Whole centuries in |T|, bounded so a wild value cannot overflow the count
// (the calendar keeps |T| near 320 at most).
long whole_centuries(double magnitude)
{
    // Written so that NaN gives 0 centuries too, and never reaches the cast.
    if (!(magnitude > 0.0))
        return 0;
    if (magnitude > 100000.0)
        return 100000;
    return static_cast<long>(magnitude);
}

}  // namespace

void precess_one_century(vec3& destination, vec3 v, uint8_t forward)
{
    destination = apply_matrix(forward != 0 ? century_forward_matrix : century_back_matrix, v);
}

void precess_by_polynomial(vec3& destination, vec3 v, double t)
{
    const double* k = precession_coefficients;
    const double t2 = t * t;
    const double t3 = t2 * t;
    // zeta and z share this rate and differ only in their higher terms. For t = 1 it is 2307.6145
    // arc seconds, and zeta comes to 2307.9341, about 0.64 degrees.
    const double common = (k[0] + k[1] * t + k[2] * t2) * t;
    const double zeta = common + (k[3] + k[4] * t) * t2 + k[5] * t3;
    const double z = common + (k[6] + k[7] * t) * t2 + k[8] * t3;
    const double theta =
        (k[9] + k[10] * t + k[11] * t2) * t + (k[12] + k[13] * t) * t2 + k[14] * t3;
    const double to_rad = rad_per_deg_value / 3600.0;
    // Names differ by case alone: cz and sz belong to zeta, cZ and sZ to z.
    const double cz = std::cos(zeta * to_rad), sz = std::sin(zeta * to_rad);
    const double cZ = std::cos(z * to_rad), sZ = std::sin(z * to_rad);
    const double cT = std::cos(theta * to_rad), sT = std::sin(theta * to_rad);
    // For t = 0 all three angles vanish and this is the identity, leaving only the clamp.
    const double m[3][3] = {
        {cz * cT * cZ - sz * sZ, -sz * cT * cZ - cz * sZ, -sT * cZ},
        {cz * cT * sZ + sz * cZ, -sz * cT * sZ + cz * cZ, -sT * sZ},
        {cz * sT, -sz * sT, cT},
    };
    destination = apply_matrix(m, v);
}

void precess_vector(vec3& destination, vec3 v, double centuries)
{
    vec3 w = v;
    if (centuries > 0.0) {
        const long n = whole_centuries(centuries);
        for (long i = 0; i < n; ++i)
            precess_one_century(w, w, 0);
        // The remainder is negative to match the back matrix: 2.3 centuries make two back steps
        // and then t = -0.3.
        precess_by_polynomial(w, w, static_cast<double>(n) - centuries);
    } else {
        const long n = whole_centuries(-centuries);
        for (long i = 0; i < n; ++i)
            precess_one_century(w, w, 255);
        // Here -2.3 centuries make two forward steps and then t = 0.3. Zero also takes this
        // branch, with no whole steps.
        precess_by_polynomial(w, w, -centuries - static_cast<double>(n));
    }
    destination = w;
}
