// The two built-in fonts.
//
// big_font: 8 x 8, 8 bytes a glyph (top row first, bit 7 the leftmost
// pixel), glyph of code c at 8 c. Codes 32-123 are printable ASCII, drawn in
// the upper-left 7 x 7 pixels with descenders in row 7; 28, 29 and 124-181
// are the degree and arc-minute signs, star dots, horizon pieces, deep-sky
// symbols and body discs. Every other code is blank.
//
// small_font: 5 rows a glyph, ink in columns 1-5, for star names,
// abbreviations and small numbers: digits, capitals, a blank, a hyphen bar
// and a tick that serves the apostrophe and the full stop.
#pragma once

#include <array>
#include <cstdint>

extern const std::array<std::uint8_t, 256 * 8> big_font;

constexpr int SMALL_FONT_ROWS = 5;
// The 5 rows of the small glyph drawn for a code: codes from 58 (":") up
// fold to capitals (AND 0x5F); a code without a glyph of its own draws the
// blank.
const std::uint8_t* small_glyph(int code);
