// Star titles: the names of the stars in view, and the string writers the
// menu, the status lines, the exit question and the picker use.
#pragma once

#include <cstdint>

// Titles of the current frame, in priority order: the Sun, the stars under
// the pointer, at the centre, being flown to and the nearest four, last
// frame's titles, then catalogue order up to the count the user set.
void draw_titles();
// False for no star or a full list; else true, drawn or not.
bool try_title(std::int16_t star, bool strict);
void draw_title(std::int16_t star);  // draws it and appends it to title_list
// The star is drawn, not yet titled, and its title clears every earlier one:
// strict by 6 rows and its whole width, loose by 5 rows and 2 pixels less at
// each end.
bool title_fits_strict(std::int16_t star);
bool title_fits_loose(std::int16_t star);
std::uint8_t title_colour(std::int16_t star);        // box colour by catalogue group
std::uint8_t title_colour_for_kind(std::uint8_t c);  // text colour on that box

// Strings in text_colour on text_background, one character cell after the
// other (6 pixels apart in the small font, 8 in the large).
void draw_text_small(const char* text, std::int16_t x, std::int16_t y);
void draw_text_large(std::int16_t x, std::int16_t y, const char* text);
void draw_text_large_n(std::int16_t x, std::int16_t y, const char* text, std::int16_t n);
