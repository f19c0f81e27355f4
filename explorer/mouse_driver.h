// The explorer's layer over the mouse driver: reset with its own pointer
// shape, position, button counts, showing and hiding, and the mouse made
// into the star picker's keys.
#pragma once

#include <cstdint>

// 16 rows of screen (AND) mask, then 16 of cursor (XOR) mask, bit 15 the
// leftmost pixel: four strokes pointing at the hot spot (8, 8).
extern const std::uint16_t pointer_masks[32];

void init_mouse();  // sets has_mouse; installs the pointer
void read_mouse(std::int16_t& x, std::int16_t& y, std::int16_t& buttons);
void move_pointer(std::int16_t x, std::int16_t y);
std::int16_t button_presses(std::int16_t button);  // since the last call (0 left, 1 right)
std::int16_t button_releases(std::int16_t button);
// Until the button is up again; closing the window ends the wait, since no
// release may ever come.
void wait_for_release(std::int16_t button);
void show_pointer();
void hide_pointer();
// Enter (13) for a click once released, the arrow keys for enough motion
// (40 mickeys across, 5 up or down), else 0.
std::int16_t picker_mouse_key();
