// A view for the drawing tests: the projection set up with its centre on a
// given direction and north (the catalogue frame's z) up.
#pragma once

#include "planetarium/observer_frames.h"
#include "planetarium/star_point.h"

#include <cmath>

inline void aim_projection_at(star_point s, const projection_inputs& in = projection_inputs{})
{
    const double len = std::sqrt(double(s.x) * s.x + double(s.y) * s.y + double(s.z) * s.z);
    const vec3 c{s.x / len, s.y / len, s.z / len};
    vec3 up{-c.x * c.z, -c.y * c.z, c.x * c.x + c.y * c.y};
    const double n = std::sqrt(up.x * up.x + up.y * up.y + up.z * up.z);
    up = {up.x / n, up.y / n, up.z / n};
    const vec3 left{up.y * c.z - up.z * c.y, up.z * c.x - up.x * c.z, up.x * c.y - up.y * c.x};
    proj = compute_projection(left, up, c, in);
    vs.flat_projection = proj.flat_projection;
}
