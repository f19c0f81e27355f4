// The fixed texts of the prompts, notices and panel, and how a line composed
// in the text band reaches the picture.
#pragma once

#include <cstdint>

// 0-2 the TURBO and Home/End prompts, 3 the TURBO exit hint, 4-7 the two
// aim notices, 8 a line of 42 blanks.
extern const char* const message_table[9];

// A line composed in the text band: straight to the screen at pixel (x, y)
// while disp.panel_to_screen is set, else into the visible window of the
// bitmap; width in bytes (8-pixel cells).
void copy_panel_line(int x, int y, int width);
