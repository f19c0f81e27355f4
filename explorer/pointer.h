// The pointer over the sky: the line of sight and the star under it, and
// the pointer shown or hidden, all only while the mouse is in use. Below
// the frame and the mouse actions, so drawing a frame needs no click
// handling.
#pragma once

#include <cstdint>

void pointer_direction(std::int16_t x, std::int16_t y);  // sets pointer_ray
// The first drawn star within 2 pixels of (x, y) in both directions, or no_star.
std::int16_t star_under_pointer(std::int16_t x, std::int16_t y);
// Reads where the pointer is into x and y and refreshes pointer_ray and
// pointer_star from it; what is drawn next goes to the frame being built.
// Leaves x and y as they are when the mouse is not in use.
void track_pointer(std::int16_t& x, std::int16_t& y);
void show_pointer_if_enabled();
void hide_pointer_if_enabled();
