// First point of each of the 87 guideline polylines in the catalogue's
// guideline table; polyline i ends at point guideline_index[i + 1] - 1.
#pragma once

#include <cstdint>

inline constexpr int guideline_count = 87;
extern const std::int16_t guideline_index[guideline_count + 2];
