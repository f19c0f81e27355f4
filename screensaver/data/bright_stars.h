// The screen saver's 500 brightest stars, brightest first: equatorial unit
// vectors times 32767 (x toward 0 h, y toward 6 h, z toward the north pole).
#pragma once

#include <cstdint>

struct star_point {
  std::int16_t x, y, z;
};

inline constexpr int bright_star_count = 500;
extern const star_point BrightStars[bright_star_count];
