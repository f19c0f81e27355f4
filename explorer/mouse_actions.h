// Mouse actions: clicks on the sky, the menu and the status lines, the
// pointer star and ray, and the pointer shown only while the mouse is used.
#pragma once

#include <cstdint>

// Key code for the dispatcher, or 0; with read_clicks 0 only pointer_star
// and pointer_ray are refreshed.
std::int16_t handle_mouse(std::uint8_t read_clicks);
void show_pointer_if_enabled();
void hide_pointer_if_enabled();
