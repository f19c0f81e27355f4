// Text into the off-screen bitmap: glyphs of the 8x8 and small fonts at
// text_cursor in the colour of set_colour, strings, numbers, the magnitude
// of the faintest star shown, and lines composed in the text band and shown
// at once.
//
// A glyph whose cell would reach past column 831 or row 623 is skipped, but
// the cursor still advances: 8 for the 8x8 font, 6 for the small font.
#pragma once

#include <cstdint>

void draw_glyph(int code);
void draw_small_glyph(int code);
void draw_text(const char* s);
// Nothing at all when x < window_x or y < window_y.
void draw_text_at(int x, int y, const char* s);
// Text cell (column, row) of the visible window.
void draw_text_at_cell(int column, int row, const char* s);
// Exactly n cells: the first n characters, then blanks.
void draw_text_padded(int x, int y, const char* s, int n);
void draw_small_text_at(int x, int y, const char* s);
// Up to n small characters, then 8x8 blanks until n cells are used.
void draw_small_text_padded(int x, int y, const char* s, int n);

void draw_int(int value);         // "-" when negative, then the digits
void draw_int_small(int value);   // 0-9999, small font
void draw_two_digits(int value);  // -99..99: "-" when negative, then two digits

// The magnitude of the faintest of the brightest `count` stars, as up to
// four characters and a terminator: " 0.9", "-1.5", "5.6". Counts outside
// 1..257530 are taken as the nearer end.
void format_magnitude_limit(std::int32_t count, char* text);

// A pick-list item shown at once: columns of 25 items, 16 characters wide.
void show_list_item(int item, const char* s, int xor_mask);
// A string composed in the text band and copied to screen pixel x, row y.
void show_message(int x, int y, const char* s, int width);
