// Reads text back from the off-screen bitmap: each cell's pixels (any
// colour but 0) matched against the glyphs of the two fonts, so drawing tests
// compare the strings and places the user sees.
#pragma once

#include "planetarium/render/fonts.h"
#include "planetarium/state/state.h"

#include <cstdint>
#include <string>

namespace bitmaptext {

inline bool lit(int x, int y)
{
    if (x < 0 || y < 0 || x >= BITMAP_WIDTH || y >= BITMAP_ROWS)
        return false;
    const int at = BITMAP_ROW_BYTES * y + x / 8;
    const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
    return ((disp.plane_a[at] | disp.plane_b[at] | disp.plane_c[at] | disp.plane_d[at]) & bit) != 0;
}

// One glyph row of 8 pixels from (x, y) by a test of whether a pixel is lit.
template <typename lit_test>
std::uint8_t row_of(lit_test is_lit, int x, int y, bool inverted)
{
    std::uint8_t r = 0;
    for (int i = 0; i < 8; ++i)
        r = static_cast<std::uint8_t>(r << 1 | (is_lit(x + i, y) != inverted ? 1 : 0));
    return r;
}

inline std::uint8_t row_at(int x, int y, bool inverted) { return row_of(lit, x, y, inverted); }

// The n 8x8 cells from (x, y) of a picture whose pixels `is_lit` tests: a
// printable character, or the code itself for the degree (28) and arc-minute
// (29) signs and the symbols from 124 on; '?' for no glyph.
template <typename lit_test>
std::string read_big_from(lit_test is_lit, int x, int y, int n, bool inverted = false)
{
    std::string out;
    for (int c = 0; c < n; ++c) {
        std::uint8_t rows[8];
        for (int r = 0; r < 8; ++r)
            rows[r] = row_of(is_lit, x + 8 * c, y + r, inverted);
        char found = '?';
        for (int code = 28; code < 182 && found == '?'; ++code) {
            if (code == 30 || code == 31)
                continue;
            bool same = true;
            for (int r = 0; r < 8 && same; ++r)
                same = big_font[8 * code + r] == rows[r];
            if (same)
                found = static_cast<char>(code);
        }
        out += found;
    }
    return out;
}

// The same from the bitmap.
inline std::string read_big(int x, int y, int n, bool inverted = false)
{
    return read_big_from(lit, x, y, n, inverted);
}

// Small-font text from bitmap (x, y), `n` glyphs of 6 pixels; '?' for none.
inline std::string read_small(int x, int y, int n)
{
    static const char codes[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -'";
    std::string out;
    for (int c = 0; c < n; ++c) {
        char found = '?';
        for (const char* p = codes; *p && found == '?'; ++p) {
            const std::uint8_t* g = small_glyph(*p);
            bool same = true;
            for (int r = 0; r < SMALL_FONT_ROWS && same; ++r)
                // Ink lies in columns 1-5; columns 6 and 7 are the next glyph's.
                same = (g[r] & 0x7C) == (row_at(x + 6 * c, y + r, false) & 0x7C);
            if (same)
                found = *p;
        }
        out += found;
    }
    return out;
}

}  // namespace bitmaptext
