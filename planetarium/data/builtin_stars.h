// The 3216 brightest stars built into the planetarium, star 0 first.
// Stars 0-299 are the named stars of star_name_pointers in that order;
// the rest follow in order of decreasing brightness.
#pragma once

#include "planetarium/base/star_point.h"

inline constexpr int builtin_star_count = 3216;
extern const star_point builtin_stars[builtin_star_count];
