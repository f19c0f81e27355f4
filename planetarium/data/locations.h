// The built-in places: the initial contents of the planetarium's writable
// location table and its names (the value form overwrites entry 2, so the
// program keeps its own copies and resets them from these).
#pragma once

#include <cstdint>

struct location_entry {
  // Bits 0-5 zone field (twice the hours west; 24 or more means east),
  // bit 6 daylight saving, bit 7 southern latitude.
  std::int16_t flags;
  std::int16_t latitude;   // arc minutes, 0-5400, sign in flags bit 7
  std::int16_t longitude;  // arc minutes west, 0-21599; over 10800 means east
};

inline constexpr int location_count = 240;
inline constexpr int location_name_max = 15;
extern const location_entry location_table_initial[location_count];
extern const char* const location_names_initial[location_count];
