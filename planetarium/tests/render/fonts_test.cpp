// The two fonts: the rules every glyph keeps, the symbols' given rows, and
// a sheet of both fonts written as a picture for the eye.
#include "planetarium/render/fonts.h"

#include "platform/host/host.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

const std::uint8_t* glyph(int code) { return &big_font[static_cast<std::size_t>(8 * code)]; }

bool has_ink(const std::uint8_t* rows, int n)
{
    for (int r = 0; r < n; ++r)
        if (rows[r])
            return true;
    return false;
}

TEST(Fonts, PrintableGlyphsKeepToTheirCell)
{
    const std::string descenders = "gjpqy_";
    for (int c = 32; c <= 123; ++c) {
        const std::uint8_t* g = glyph(c);
        EXPECT_EQ(has_ink(g, 8), c != ' ') << char(c);
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(g[r] & 0x01, 0) << char(c) << " ink in column 7, row " << r;
        EXPECT_EQ(g[7] != 0, descenders.find(char(c)) != std::string::npos) << char(c) << " row 7";
    }
    // Distinct shapes, so no two characters read alike.
    for (int a = 33; a <= 123; ++a)
        for (int b = a + 1; b <= 123; ++b)
            EXPECT_NE(std::memcmp(glyph(a), glyph(b), 8), 0) << char(a) << " " << char(b);
    // Codes without a use are blank.
    for (int c : {0, 27, 30, 31, 182, 255})
        EXPECT_FALSE(has_ink(glyph(c), 8)) << c;
}

TEST(Fonts, SymbolsHoldTheirRows)
{
    struct symbol_case {
        int code;
        std::uint8_t rows[8];
    } cases[] = {
        {28, {0x3C, 0x66, 0x3C, 0, 0, 0, 0, 0}},
        {124, {0, 0, 0, 0x10, 0, 0, 0, 0}},
        {131, {0x00, 0x03, 0x02, 0x3E, 0x7C, 0x40, 0xC0, 0x00}},
        {148, {0x00, 0x00, 0x00, 0x80, 0x60, 0x20, 0x10, 0x10}},
        {166, {0x10, 0x20, 0x60, 0x80, 0x00, 0x00, 0x00, 0x00}},
        {167, {0x3C, 0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0x7E, 0x3C}},
        {181, {0x00, 0x00, 0x00, 0x38, 0x38, 0x38, 0x00, 0x00}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::memcmp(glyph(c.code), c.rows, 8), 0) << c.code;
}

TEST(Fonts, SmallFontHasCapitalsDigitsAndThreeMarks)
{
    const std::string inked = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-'.";
    for (char c : inked) {
        const std::uint8_t* g = small_glyph(c);
        EXPECT_TRUE(has_ink(g, SMALL_FONT_ROWS)) << c;
        for (int r = 0; r < SMALL_FONT_ROWS; ++r)
            EXPECT_EQ(g[r] & ~0x7C, 0) << c << " ink outside columns 1-5";
    }
    for (char c = 'a'; c <= 'z'; ++c)
        EXPECT_EQ(small_glyph(c), small_glyph(c - 32)) << c;
    EXPECT_FALSE(has_ink(small_glyph(' '), SMALL_FONT_ROWS));
    EXPECT_FALSE(has_ink(small_glyph(':'), SMALL_FONT_ROWS));  // folds to a code without a glyph
    // The hyphen: a bar in rows 3 and 4 only; the tick: three rows of the
    // middle column, for both the apostrophe and the full stop.
    const std::uint8_t* hyphen = small_glyph('-');
    EXPECT_TRUE(hyphen[3] && hyphen[4] && !hyphen[0] && !hyphen[1] && !hyphen[2]);
    const std::uint8_t* tick = small_glyph('\'');
    EXPECT_EQ(tick, small_glyph('.'));
    int tick_rows = 0;
    for (int r = 0; r < SMALL_FONT_ROWS; ++r) {
        EXPECT_TRUE(tick[r] == 0 || tick[r] == 0x10) << r;
        tick_rows += tick[r] == 0x10;
    }
    EXPECT_EQ(tick_rows, 3);
    for (int i = 0; i < 36; ++i)
        for (int j = i + 1; j < 36; ++j)
            EXPECT_NE(std::memcmp(small_glyph(inked[i]), small_glyph(inked[j]), SMALL_FONT_ROWS), 0)
                << inked[i] << " " << inked[j];
}

// Both fonts on one sheet: the 8x8 font as 16 x 16 cells by code, the small
// font's glyphs in a row below, each cell with a one-pixel grey border.
TEST(Fonts, SheetOfBothFonts)
{
    host_frame sheet;
    sheet.width = 40 * 6 + 2;
    sheet.height = 16 * 10 + 1 + 8 + 1;
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width * sheet.height), 1);
    sheet.palette[0] = 0x000000;
    sheet.palette[1] = 0x404040;
    sheet.palette[2] = 0xFFFFFF;
    auto cell = [&](int left, int top, const std::uint8_t* rows, int n) {
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const bool on = r < n && (rows[r] & (0x80 >> c));
                sheet.pixels[static_cast<std::size_t>((top + r) * sheet.width + left + c)] =
                    on ? 2 : 0;
            }
    };
    for (int code = 0; code < 256; ++code)
        cell(1 + 10 * (code % 16), 1 + 10 * (code / 16), glyph(code), 8);
    // Small glyphs at their advance of 6: the cell's columns 6 and 7 are blank.
    const std::string small = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ -'";
    for (std::size_t i = 0; i < small.size(); ++i)
        cell(static_cast<int>(1 + 6 * i), 16 * 10 + 1, small_glyph(small[i]), SMALL_FONT_ROWS);
    const std::string path = std::string(SUITE_BINARY_DIR) + "/halvorin_font_sheet.png";
    std::string error;
    ASSERT_TRUE(host_write_png(sheet, path, error)) << error;
    host_frame back;
    ASSERT_TRUE(host_read_png(path, back, error)) << error;
    EXPECT_EQ(back.pixels, sheet.pixels);
}

}  // namespace
