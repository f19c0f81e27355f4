// Flights and turns: the greedy turn toward a point, the animated turn to
// face one, straight flights to a point or a star, the explore leg, one
// step of automatic flight, the main loop's redraw after a change, and Find
// and Goto after the picker. The animated ones draw and present their own
// frames and return when done (at once when the window is closed).
#pragma once

#include <cstdint>

#include "explorer/vectors.h"

// Turns viewer_frame by steps of angle_deg toward the target, first by yaw,
// then by pitch, while each step brings forward nearer to it; a frame after
// each step when draw is set.
void turn_toward(dpoint3 target, double angle_deg, std::uint8_t draw);
void face_point(dpoint3 target, std::int16_t steps);    // turn to face the point
void fly_to_point(dpoint3 target, std::int16_t steps);  // straight flight to the point
void goto_star(std::int16_t star, std::int16_t steps);  // to 1 au short of the star
// One explore leg: from start toward destination, stopping 1 au short,
// while turning toward facing.
void fly_turning(dpoint3 destination, dpoint3 start, dpoint3 facing, std::int16_t steps);
void auto_flight_step();  // one step of automatic flight; draws nothing
void refresh_frame();     // the main loop's frame after a change
// After the picker: find 1 turns to the star, find 0 flies to it.
void find_or_goto_star(std::int16_t star, std::uint8_t find);

// The bottom line and the four near-star lines rewritten straight on the
// visible screen, as after a flight.
void rewrite_distance_lines();
