// Star titles: the names of the stars in view, and the string writers the
// menu, the status lines, the exit question and the picker use.
#pragma once

#include <cstdint>

void draw_titles();

// Strings in text_colour on text_background, one character cell after the
// other (6 pixels apart in the small font, 8 in the large).
void draw_text_small(const char* text, std::int16_t x, std::int16_t y);
void draw_text_large(std::int16_t x, std::int16_t y, const char* text);
void draw_text_large_n(std::int16_t x, std::int16_t y, const char* text, std::int16_t n);
