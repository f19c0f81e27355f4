// The fixed texts of the prompts, notices and panel, the pieces the panel
// and the readout compose their rows from, and how a line composed in the
// text band reaches the picture.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// The degree and arc-minute signs: the font's codes 28 and 29.
inline constexpr std::string_view DEGREE_SIGN = "\x1c";
inline constexpr std::string_view MINUTE_SIGN = "\x1d";

// Pieces joined in order (plain appends: GCC 12 warns wrongly about some
// chains of string +).
std::string joined(std::initializer_list<std::string_view> pieces);
// 0-99 as two digits.
std::string two_digits(int v);

// 0-2 the TURBO and Home/End prompts, 3 the TURBO exit hint, 4-7 the two
// aim notices, 8 a line of 42 blanks.
extern const char* const message_table[9];

// A line composed in the text band: straight to the screen at pixel (x, y)
// while disp.panel_to_screen is set, else into the visible window of the
// bitmap; width in bytes (8-pixel cells).
void copy_panel_line(int x, int y, int width);
