// Mouse actions: clicks on the sky turn the view, start and stop automatic
// flight and fly to what is under the pointer; clicks on the menu and the
// bottom line and a pointer resting at a screen edge become key codes.
// Nothing happens while the mouse is not in use.
#pragma once

#include <cstdint>

// Click kinds of read_click.
constexpr std::int16_t click_none = 0, click_left = 1, click_right = 2, click_left_double = 3,
                       click_right_double = 4;

// Key codes a left click on menu rows 0-19 gives, then those of a right click.
constexpr int menu_key_count = 40;
extern const std::int16_t menu_keys[menu_key_count];

// Key code for the dispatcher, or 0; refreshes pointer_star and pointer_ray
// first (see pointer.h), and with read_clicks 0 does nothing more.
std::int16_t handle_mouse(std::uint8_t read_clicks);
// At most one click; waits for the button to come up, then (outside
// automatic flight) for a second press of the same button.
std::int16_t read_click();
// The key a click of this kind (or, with none, the pointer resting) at (x, y)
// gives, or 0.
std::int16_t pointer_to_key(std::int16_t x, std::int16_t y, std::int16_t kind);
// To the star under the pointer, or else to where the line of sight leaves
// the 10,000-light-year sphere about the Sun beyond its nearest point.
void fly_to_pointer(std::int16_t star);
