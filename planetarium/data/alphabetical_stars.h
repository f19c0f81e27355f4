// The 300 named stars in alphabetical order of their names, as 1-based star
// numbers (that is, indices into star_name_pointers).
#pragma once

#include <cstdint>

inline constexpr int alphabetical_star_count = 300;
extern const std::int16_t alphabetical_stars[alphabetical_star_count];
