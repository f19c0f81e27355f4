// The explorer's layer over the mouse driver: reset with its own pointer
// shape, position, button counts, showing and hiding.
#pragma once

#include <cstdint>

void init_mouse();                               // sets has_mouse; installs the pointer
void move_pointer(std::int16_t x, std::int16_t y);
std::int16_t button_presses(std::int16_t button); // presses since the last call (0 left, 1 right)
void show_pointer();
void hide_pointer();
