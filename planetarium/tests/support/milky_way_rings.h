// The Milky Way outlines read back in galactic coordinates: the standard
// J2000 rotation, and each outline's latitude at a longitude.
#pragma once

#include "planetarium/data/milky_way.h"

#include <array>
#include <cmath>

namespace skytest {

struct galactic_dir {
    double l, b;  // degrees, l in [0, 360)
};

// Rows: the galactic axes in J2000 equatorial coordinates.
inline constexpr double to_galactic[3][3] = {{-0.0548755604, -0.8734370902, -0.4838350155},
                                             {0.4941094279, -0.4448296300, 0.7469822445},
                                             {-0.8676661490, -0.1980763734, 0.4559837762}};
inline constexpr double deg_per_radian = 180.0 / 3.14159265358979323846;

inline galactic_dir galactic(const std::array<double, 3>& v)
{
    double g[3];
    for (int r = 0; r < 3; ++r)
        g[r] = to_galactic[r][0] * v[0] + to_galactic[r][1] * v[1] + to_galactic[r][2] * v[2];
    const double n = std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]);
    return {std::fmod(std::atan2(g[1], g[0]) * deg_per_radian + 360.0, 360.0),
            std::asin(g[2] / n) * deg_per_radian};
}

// The J2000 unit vector of a galactic longitude and latitude.
inline std::array<double, 3> from_galactic(galactic_dir d)
{
    const double l = d.l / deg_per_radian, b = d.b / deg_per_radian;
    const double g[3] = {std::cos(b) * std::cos(l), std::cos(b) * std::sin(l), std::sin(b)};
    std::array<double, 3> v{};
    for (int c = 0; c < 3; ++c)
        v[c] = to_galactic[0][c] * g[0] + to_galactic[1][c] * g[1] + to_galactic[2][c] * g[2];
    return v;
}
inline galactic_dir galactic(star_point p)
{
    return galactic(std::array<double, 3>{double(p.x), double(p.y), double(p.z)});
}

inline int ring_first(int ring)
{
    int first = 0;
    for (int k = 0; k < ring; ++k)
        first += milky_way_outline_points[k];
    return first;
}

// Degrees east from longitude a to l, in [0, 360).
inline double east_of(double a, double l) { return std::fmod(l - a + 720.0, 360.0); }

// Latitude of an outline at a galactic longitude, interpolated between its
// two points whose longitudes bracket it; NaN when no step of it does.
inline double ring_latitude_at(int ring, double l)
{
    const int first = ring_first(ring);
    for (int k = first; k < first + milky_way_outline_points[ring] - 1; ++k) {
        const galactic_dir a = galactic(milky_way_outlines[k]),
                           b = galactic(milky_way_outlines[k + 1]);
        const double step = east_of(a.l, b.l), at = east_of(a.l, l);
        if (at <= step)
            return a.b + (b.b - a.b) * (step > 0.0 ? at / step : 0.0);
    }
    return std::nan("");
}

// The same for many look-ups: each outline's latitude every tenth of a
// degree of longitude, interpolated between.
class ring_latitudes {
public:
    ring_latitudes()
    {
        for (int r = 0; r < milky_way_outline_count; ++r)
            for (int i = 0; i < steps; ++i)
                table_[r][i] = ring_latitude_at(r, i * 360.0 / steps);
    }
    double at(int ring, double l) const
    {
        const double x = std::fmod(l + 360.0, 360.0) * steps / 360.0;
        const int i = static_cast<int>(x) % steps;
        const double f = x - std::floor(x);
        return table_[ring][i] * (1.0 - f) + table_[ring][(i + 1) % steps] * f;
    }

private:
    static constexpr int steps = 3600;
    std::array<std::array<double, steps>, milky_way_outline_count> table_{};
};

}  // namespace skytest
