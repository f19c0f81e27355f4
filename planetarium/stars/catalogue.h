// The star catalogue: what start-up reads from the catalogue file besides
// the star pages.
#pragma once

#include "planetarium/base/star_point.h"
#include "planetarium/state/state.h"

#include <cstdint>

// Where the main file keeps the ring and the names (no header).
constexpr long ECLIPTIC_OFFSET = 156000;
constexpr long NAMES_BLOCK_OFFSET = 176808;

// Star names of the catalogue file and the ecliptic ring (read, or the ring
// computed without the file). buffers.names_block and buffers.ecliptic_ring
// point at them afterwards.
void load_ecliptic_and_names();
bool names_present();

// The ring from the obliquity in prog: point k at ecliptic longitude 2.5 k
// degrees, point 144 a copy of point 0.
void compute_ecliptic_ring(star_point* ring);
