// The right-ascension and declination grid layer (draw_grid in layers.h)
// and the choice of how its lines are drawn.
#pragma once

#include <cstdint>

// Lines join every step (true) or only every other step: always on SVGA,
// else only when zoomed in beyond 38.
bool grid_in_polylines(std::uint8_t screen_kind, float zoom);
