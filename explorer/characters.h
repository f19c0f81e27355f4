// Character cells of the explorer's text: an opaque cell (glyph pixels in
// colour_map[text_colour], the rest in colour_map[text_background]) drawn
// into the frame being built or straight onto the visible screen.
#pragma once

#include <cstdint>

// Top-left corner (x, y). Nothing is drawn unless 0 <= x <= 632 and
// 0 <= y <= 472; rows below the screen (EGA's 350) are left out.
void put_char_large(std::uint8_t c, std::int16_t x, std::int16_t y);  // 8 x 8 cell
void put_char_small(std::uint8_t c, std::int16_t x, std::int16_t y);  // 8 x 6 cell

// Into video memory at draw_page_segment (on EGA with draw_to_screen, the
// page being shown), through the graphics controller.
void draw_glyph_large_direct(std::uint8_t c, std::int16_t x, std::int16_t y);
void draw_glyph_small_direct(std::uint8_t c, std::int16_t x, std::int16_t y);
// Into off_screen_planes.
void draw_glyph_large_planes(std::uint8_t c, std::int16_t x, std::int16_t y);
void draw_glyph_small_planes(std::uint8_t c, std::int16_t x, std::int16_t y);
