// The 112 selected NGC objects: positions, numbers and glyph codes in list
// order, and the order the finder shows them in.
#pragma once

#include <cstdint>

#include "planetarium/base/star_point.h"

inline constexpr int ngc_count = 112;
extern const star_point ngc_points[ngc_count];
extern const std::int16_t ngc_numbers[ngc_count];
extern const std::uint8_t ngc_glyphs[ngc_count];
// ngc_order[item] is the list index shown at finder item `item`.
extern const std::uint8_t ngc_order[ngc_count];
