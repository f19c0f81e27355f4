// Flights and turns, and the main loop's redraw after a change.
#pragma once

#include <cstdint>

#include "explorer/vectors.h"

void refresh_frame();
void face_point(dpoint3 target, std::int16_t steps);    // turn to face the point
void fly_to_point(dpoint3 target, std::int16_t steps);  // straight flight to the point
void goto_star(std::int16_t star, std::int16_t steps);  // to 1 au short of the star
void auto_flight_step();                                // one frame of automatic flight
// After the picker: find 1 turns to the star, find 0 flies to it.
void find_or_goto_star(std::int16_t star, std::uint8_t find);
