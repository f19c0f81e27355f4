// A direction on the sky as the planetarium stores it: the unit vector in
// the catalogue frame (equator and equinox of 2000) times 32760, as three
// signed 16-bit integers (6 bytes little-endian on disk, x y z).
// x points to right ascension 0 h on the equator, y to 6 h, z to the north pole.
#pragma once

#include <cmath>
#include <cstdint>

struct star_point {
    std::int16_t x, y, z;
};

inline constexpr double star_point_scale = 32760.0;
inline constexpr double star_point_deg_to_rad = 0.0174532925199;

// One unit-vector component as a stored integer: floor(|c| x 32760 + 0.49)
// with the sign of c, so a fraction of 0.51 or more rounds up.
inline std::int16_t star_point_component(double c)
{
    const double m = std::floor(std::fabs(c) * star_point_scale + 0.49);
    return static_cast<std::int16_t>(c < 0.0 ? -m : m);
}

// The computed star_point of right ascension a and declination d (radians).
inline star_point star_point_from_ra_dec(double a, double d)
{
    return {star_point_component(std::cos(d) * std::cos(a)),
            star_point_component(std::cos(d) * std::sin(a)), star_point_component(std::sin(d))};
}

// The same from degrees, with the program's degree factor.
inline star_point star_point_from_ra_dec_deg(double a_deg, double d_deg)
{
    return star_point_from_ra_dec(a_deg * star_point_deg_to_rad, d_deg * star_point_deg_to_rad);
}

// The direction of right ascension a (hours) and declination d (degrees)
// with each component times 32760 truncated, as typed and listed places
// are stored.
inline star_point star_point_truncated_from_ra_dec(double a_hours, double d_deg)
{
    const double a = 15.0 * a_hours * star_point_deg_to_rad, d = d_deg * star_point_deg_to_rad;
    return {static_cast<std::int16_t>(std::cos(d) * std::cos(a) * star_point_scale),
            static_cast<std::int16_t>(std::cos(d) * std::sin(a) * star_point_scale),
            static_cast<std::int16_t>(std::sin(d) * star_point_scale)};
}

// A star_point stored as 6 bytes, x y z, each 16-bit little-endian.
inline star_point star_point_from_bytes(const std::uint8_t* p)
{
    auto word = [p](int i) {
        return static_cast<std::int16_t>(
            static_cast<std::uint16_t>(p[2 * i] | (p[2 * i + 1] << 8)));
    };
    return {word(0), word(1), word(2)};
}
inline void star_point_to_bytes(star_point s, std::uint8_t* p)
{
    const std::int16_t c[3] = {s.x, s.y, s.z};
    for (int i = 0; i < 3; ++i) {
        p[2 * i] = static_cast<std::uint8_t>(c[i] & 0xFF);
        p[2 * i + 1] = static_cast<std::uint8_t>((c[i] >> 8) & 0xFF);
    }
}
