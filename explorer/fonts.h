// The explorer's two fonts for the character codes 32 to 123 (cell = code
// - 32): an 8x8 font and a small font of five-by-five capitals drawn in
// 6-row cells. Byte r of a cell is row r from the top, bit 7 the leftmost
// pixel.
#pragma once

#include <array>
#include <cstdint>

constexpr int font_first_code = 32;
constexpr int font_cell_count = 92;

using font_cell = std::array<std::uint8_t, 8>;
using font_table = std::array<font_cell, font_cell_count>;

extern const font_table font_8x8;
// Glyphs in rows 0-4 and bits 6-2; rows 5-7 are empty. Lower case draws as
// upper case; only the apostrophe, + , - . digits and letters have shapes.
extern const font_table font_5x6;

// Parses text art: `rows` lines, each holding `per_line` glyphs of `width`
// characters separated by one space, '#' ink and '.' paper; each glyph is
// `width` pixels wide starting at bit `first_bit`.
constexpr font_cell font_parse_glyph(const char* const* lines, int glyph_in_line, int rows,
                                     int width, int first_bit)
{
    font_cell cell{};
    for (int r = 0; r < rows; ++r) {
        const char* line = lines[r];
        for (int c = 0; c < width; ++c) {
            if (line[glyph_in_line * (width + 1) + c] == '#')
                cell[r] = static_cast<std::uint8_t>(cell[r] | (1u << (first_bit - c)));
        }
    }
    return cell;
}
