// The Milky Way: four closed outlines back to back (last point of each equals
// its first) and the seed points for filling it, bright group then faint.
#pragma once

#include "planetarium/base/star_point.h"

inline constexpr int milky_way_outline_count = 4;
// Points of outlines 0-3: 348, 290, 396, 717.
extern const int milky_way_outline_points[milky_way_outline_count];
inline constexpr int milky_way_outline_total = 348 + 290 + 396 + 717;
extern const star_point milky_way_outlines[milky_way_outline_total];

// Seeds 0-202 fill the bright regions, 203-466 the faint ones.
inline constexpr int milky_way_seed_count = 467;
inline constexpr int milky_way_bright_seeds = 203;
inline constexpr int milky_way_faint_seeds = 264;
extern const star_point milky_way_seeds[milky_way_seed_count];
