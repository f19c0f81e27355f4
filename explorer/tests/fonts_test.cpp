// The two fonts keep their layout rules, and a sheet of both is written as
// a PNG for a person to look at.
#include "explorer/fonts.h"
#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Font8x8, EveryGlyphButTheSpaceHasInk)
{
    for (int i = 0; i < font_cell_count; ++i) {
        int ink = 0;
        // Counts rows with ink, not pixels; a single set bit is enough for a row to count.
        for (std::uint8_t row : font_8x8[i])
            ink += row != 0;
        if (i == 0) {
            EXPECT_EQ(ink, 0);
        } else {
            EXPECT_GT(ink, 0) << "code " << i + font_first_code;
        }
    }
}

TEST(Font8x8, GlyphsAreDistinct)
{
    // Starting j past i compares each pair once and never a glyph with itself.
    for (int i = 0; i < font_cell_count; ++i)
        for (int j = i + 1; j < font_cell_count; ++j)
            EXPECT_NE(font_8x8[i], font_8x8[j]) << char(i + 32) << " and " << char(j + 32);
}

TEST(Font5x6, ShapesOnlyWhereNamesAndNumbersNeedThem)
{
    const std::string shaped =
        "'+,-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (int i = 0; i < font_cell_count; ++i) {
        const char c = static_cast<char>(i + font_first_code);
        const font_cell& cell = font_5x6[i];
        int ink = 0;
        for (int r = 0; r < 8; ++r) {
            // Rows 5 to 7 must stay blank, which holds the shapes to five rows.
            if (r >= 5) {
                EXPECT_EQ(cell[r], 0) << c << " row " << r;
            }
            EXPECT_EQ(cell[r] & 0x83, 0) << c << " row " << r;  // bits 6 to 2 only
            ink += cell[r] != 0;
        }
        // Works both ways: a listed character without ink fails, and so does an unlisted one with
        // ink.
        EXPECT_EQ(ink > 0, shaped.find(c) != std::string::npos) << c;
        if (c >= 'a' && c <= 'z') {
            // Small letters must repeat the capitals' cells: 'b' is compared with the cell of 'B'.
            EXPECT_EQ(cell, font_5x6[c - 'a' + 'A' - font_first_code]) << c;
        }
    }
}

TEST(FontSheet, WritesBothFontsAsAPicture)
{
    // 16 glyphs a row, 6 rows per font, a two-pixel gap around each cell.
    constexpr int pitch = 10, per_row = 16;
    host_frame frame;
    frame.width = per_row * pitch;
    frame.height = 12 * pitch;
    frame.pixels.assign(static_cast<std::size_t>(frame.width) * frame.height, 0);
    // Colour 0 is the gap between cells, 1 the ink and 2 the blank part of a cell, so cell edges
    // stay visible.
    frame.palette[0] = 0x202040;
    frame.palette[1] = 0xFFFFFF;
    frame.palette[2] = 0x000000;
    const font_table* fonts[2] = {&font_8x8, &font_5x6};
    for (int f = 0; f < 2; ++f) {
        for (int i = 0; i < font_cell_count; ++i) {
            // The 1 centres the 8-pixel cell in its pitch of 10. Glyph 17 of the second font
            // starts at x 11, y 71. More than 96 glyphs would overrun a font's six rows.
            const int x0 = (i % per_row) * pitch + 1;
            const int y0 = (f * 6 + i / per_row) * pitch + 1;
            for (int r = 0; r < 8; ++r)
                for (int b = 0; b < 8; ++b)
                    frame.pixels[(y0 + r) * frame.width + x0 + b] =
                        ((*fonts[f])[i][r] & (0x80 >> b)) ? 1 : 2;
        }
    }
    std::string error;
    const std::string path = std::string(SUITE_BINARY_DIR) + "/explorer_font_sheet.png";
    // Only the write is checked; the picture itself is judged by eye.
    EXPECT_TRUE(host_write_png(frame, path, error)) << error;
}

}  // namespace
