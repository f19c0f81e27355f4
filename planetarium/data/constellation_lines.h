// Built-in constellation lines: 1920 segments in eight groups, drawn
// cumulatively (group 0 alone, then 0-1, ... up to all eight).
#pragma once

#include <cstdint>

#include "planetarium/base/star_point.h"

struct constellation_line {
  star_point from, to;
};

inline constexpr int constellation_line_count = 1920;
inline constexpr int line_set_count = 8;
extern const constellation_line constellation_lines[constellation_line_count];
// First record of each group, then the end.
extern const std::int16_t line_set_starts[line_set_count + 1];
