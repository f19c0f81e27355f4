// Near stars drawn from their true positions, the special stars brightened,
// and the start of a straight flight for the combined star pass.
#pragma once

#include <cstdint>

void project_near_stars();  // corrects the centre star, re-projects nearest_four
// Star k again in doubles, when the passes gave it the near class 255: class
// 7 where its true direction puts it, or 0 when too near, off the cone or
// off the screen.
void project_near_star(std::int16_t k);
void brighten_special_stars();  // raises the class of the ten special stars
// Class + amount, at most 7, for a drawn star; 0 and the near class 255 stay.
void brighten_star(std::int16_t k, std::int16_t amount);
void reset_ahead_flags();  // 386: every star ahead again; ahead_axis = forward
