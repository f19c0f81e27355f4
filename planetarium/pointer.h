// The mouse: driver calls, the planetarium's own pointer position and its
// cross cursor.
#pragma once

#include <cstdint>

void reset_mouse();
void set_mouse_position(std::uint16_t x, std::uint16_t y);
std::uint16_t button_press_count(int button);    // 0 left, 1 right
std::uint16_t button_release_count(int button);
void show_mouse_cursor();
void hide_mouse_cursor();
void move_mouse_cursor();
