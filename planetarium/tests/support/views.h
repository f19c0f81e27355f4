// A view for the drawing tests: the projection set up with its centre on a
// given direction and north (the catalogue frame's z) up.
#pragma once

#include "planetarium/base/star_point.h"
#include "planetarium/sky/observer_frames.h"

#include <cmath>

inline void aim_projection_at(star_point s, const projection_inputs& in = projection_inputs{})
{
    const double len = std::sqrt(double(s.x) * s.x + double(s.y) * s.y + double(s.z) * s.z);
    const double cx = s.x / len, cy = s.y / len, cz = s.z / len;
    const double ux0 = -cx * cz, uy0 = -cy * cz, uz0 = cx * cx + cy * cy;
    const double n = std::sqrt(ux0 * ux0 + uy0 * uy0 + uz0 * uz0);
    const double ux = ux0 / n, uy = uy0 / n, uz = uz0 / n;
    auto v = [](double x, double y, double z) {
        return vec3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    };
    proj = compute_projection(v(uy * cz - uz * cy, uz * cx - ux * cz, ux * cy - uy * cx),
                              v(ux, uy, uz), v(cx, cy, cz), in);
    vs.flat_projection = proj.flat_projection;
}
