// Byte offset in the catalogue's names block of the name of star 300 + 100 k.
#pragma once

#include <cstdint>

inline constexpr int extended_name_groups = 30;
extern const std::int16_t extended_name_index[extended_name_groups];
