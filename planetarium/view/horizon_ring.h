// The horizon circle as a ring of star points (horizon.ring in
// program/state.h), rebuilt whenever the observer frame changes.
#pragma once

#include "planetarium/base/star_point.h"

#include <cstdint>

// Fills the 145 points of the ring from the north and east points of the
// horizon times 16380 (three components each): point k at azimuth 2.5 k
// degrees from north through east, point 144 a copy of point 0.
void build_horizon_ring(const std::int16_t* north, const std::int16_t* east, star_point* ring);
// Takes the basis from the catalogue-frame north and east points times
// 16380, then builds horizon.ring.
void update_horizon_ring();
