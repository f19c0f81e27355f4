// The star picker: five lists on a full screen (brightest from the Sun,
// proper names, designations, most luminous, nearest); the star chosen or -1.
#pragma once

#include <cstdint>

// Enter gives the top entry of the current column, Esc -1. The caller hides
// the pointer first; with the mouse in use it ends at the screen centre.
std::int16_t pick_star();
// Column c from list position p down; highlighted, it is the current column
// with its top row marked.
void draw_picker_column(std::int16_t c, std::int16_t p, std::int16_t highlight);
// The entry at list position p: its name or "Anon" and its number, 16 cells.
void draw_picker_row(std::int16_t p, std::int16_t x, std::int16_t y);
