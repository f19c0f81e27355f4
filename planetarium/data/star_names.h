// Names of the built-in stars 0-299: entry 0 is "No Object", entry n + 1
// the name of star n (at most 15 characters).
#pragma once

inline constexpr int star_name_pointer_count = 301;
extern const char* const star_name_pointers[star_name_pointer_count];
