// The star levels: how many stars each level shows. The star layer, the
// commands, the settings and the panel's numbers all read it.
#pragma once

#include <cstdint>

// Stars shown at each star level 0-80.
extern const std::int32_t star_count_table[81];
