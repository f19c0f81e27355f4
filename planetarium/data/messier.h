// The Messier list: 109 objects, M1-M110 without M102. List index i is
// Messier number i + 1 up to i = 100 and i + 2 from 101 on.
#pragma once

#include <cstdint>

#include "planetarium/base/star_point.h"

inline constexpr int messier_count = 109;
// By list index; entry 109 is all zero and never drawn.
extern const star_point messier_points[messier_count + 1];
// The finder's texts, by list index (at most 16 characters).
extern const char* const messier_names[messier_count];
// Glyph code of the 8x8 font by Messier number - 1 (M102's entry unused):
// 180 nebula, 132 globular, 133 open cluster or star group,
// 131 spiral or other galaxy, 130 elliptical galaxy.
extern const std::uint8_t messier_glyphs[110];
// 1-based list positions: the first 12 at messier_level 1, all 24 at level 2.
extern const std::uint8_t bright_messier[24];
