// Between the picture and the sky: a bitmap point back to a sky direction,
// turning the view toward a direction (moving the clock on when it is below
// the horizon), and which Sun, Moon or planet symbol lies under a point.
#pragma once

#include "planetarium/base/star_point.h"
#include "planetarium/state/state.h"

#include <array>
#include <cstdint>

// 30000 times the factor that shrinks a raw screen radius to the sine of the
// angle from the view centre; entries 0-80 for radii 0.40-1.20 in steps of
// 0.01, 80-139 for 1.20-1.495 in steps of 0.005 (of the sky radius).
extern const std::array<std::int16_t, 140> wide_field_table;

// Sets hit.point, and for a point on the sky hit.vector, hit.ra and
// hit.dec (bitmap coordinates).
void screen_to_sky(std::int16_t x, std::int16_t y);

// 0 the direction is above the horizon; 1 below and not brought up (the
// view looks at its azimuth on the horizon); 2 the clock was moved on by
// whole hours and it is now up. Sets direction, elevation, centre_pointer.
std::int16_t aim_view(star_point p, std::int16_t advance);

// The body_index of the last body drawn within sqrt(8) pixels, or 20.
std::int16_t find_body_at(std::int16_t x, std::int16_t y);
