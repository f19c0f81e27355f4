// The menu at the left edge and the status lines at the bottom.
#pragma once

#include <cstdint>
#include <string>

#include "explorer/state.h"

void draw_menu();  // off, initials or command words, by the menu mode
// Each line only while its own toggle and the status lines are on; the
// Mouse line also needs the mouse in use.
void draw_mouse_line();
void draw_sun_line();  // the bottom line: to the Sun, motion setting, warp
void draw_nearest_line();
void draw_near2_line();
void draw_near3_line();
void draw_near4_line();
void draw_center_line();

// The text of a status line (of the bottom line its first part, up to the
// Warp label), and the warp field drawn after that label.
std::string status_line_text(display_toggle line);
std::string warp_field_text();

// Row of a status line: stacked up from bottom_line_y, the lines below it
// that are switched off leaving no gap.
std::int16_t status_line_y(display_toggle line);

// Star s seen from d light years: apparent magnitude h there, absolute
// magnitude a, apparent magnitude e from the Sun's position (at least 1 au).
void star_magnitudes(std::int16_t s, double d, double& h, double& a, double& e);
