// Exploring: the automatic tour from star to star, outward from where it
// started, one leg per input step (386 only).
#pragma once

#include <cstdint>

void explore_step();  // one leg of the tour; ends it when no star qualifies
// The first of nearest_four farther from explore_origin than the last star
// (by more than half an au), or no_star.
std::int16_t next_explore_star();
