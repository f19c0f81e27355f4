// The star catalogue: star levels and what start-up reads from the
// catalogue file besides the star pages.
#pragma once

#include <cstdint>

// Stars shown at each star level 0-80.
extern const std::int32_t star_count_table[81];

// Star names of the catalogue file and the ecliptic ring (read, or the ring
// computed without the file).
void load_ecliptic_and_names();
bool names_present();

// Grid blocks 1-5 in turn: each allocated block read from the catalogue
// file when it is open, else computed.
void load_grid_blocks();
