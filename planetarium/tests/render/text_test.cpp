// Text into the bitmap: glyph clipping and advance, opaque, transparent
// and inverted cells, strings, numbers and the magnitude text.
#include "planetarium/render/text.h"

#include "planetarium/render/colours.h"
#include "planetarium/render/fonts.h"
#include "planetarium/tests/support/bitmap_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class text_output : public testing::Test {
protected:
    test_bitmap bm{SCREEN_SVGA};
    void SetUp() override
    {
        glyphs.opaque = 1;
        glyphs.xor_mask = 0;
        set_colour(15);
    }
    // The glyph settings are shared by the whole program, so an inverted or transparent setting
    // would otherwise carry over into later tests.
    void TearDown() override
    {
        glyphs.opaque = 1;
        glyphs.xor_mask = 0;
    }
    // Reading plane A is enough because colour 15 has ink in it.
    static std::set<std::pair<int, int>> ink() { return test_bitmap::pixels(disp.plane_a, 0, 623); }
    // The pixels one drawing leaves, from a cleared bitmap.
    std::set<std::pair<int, int>> drawn_by(const std::function<void()>& draw)
    {
        // Each call starts from an empty bitmap with the default glyph settings, so a drawing that
        // needs others must set them itself. text_cursor is not put back afterwards, and the tests
        // read it to learn where the drawing ended.
        bm = test_bitmap(SCREEN_SVGA);
        SetUp();
        draw();
        return ink();
    }
};

TEST_F(text_output, CellsPastTheEdgeAreSkippedButTheCursorAdvances)
{
    // A cell is drawn whole or not at all. At column 824 it ends on 831, the last column, and at
    // 825 it would pass it; at row 616 it ends on row 623.
    struct clip_case {
        int x, y;
        bool drawn;
    } cases[] = {{824, 100, true}, {825, 100, false}, {100, 616, true}, {100, 617, false},
                 {-1, 100, false}, {100, -1, false},  {0, 0, true}};
    for (const auto& c : cases) {
        const auto pixels = drawn_by([&] {
            text_cursor = {static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y)};
            draw_glyph('M');
        });
        EXPECT_EQ(!pixels.empty(), c.drawn) << c.x << "," << c.y;
        EXPECT_EQ(text_cursor.x, c.x + 8);
        EXPECT_EQ(text_cursor.y, c.y);
        drawn_by([&] {
            text_cursor = {static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y)};
            draw_small_glyph('M');
        });
        // Only the advance is checked for the small glyph: 6 columns, whether or not the cell was
        // drawn.
        EXPECT_EQ(text_cursor.x, c.x + 6);
    }
    // A string near the right edge loses its characters cell by cell.
    const auto tail = drawn_by([] {
        // The cells start at 816, 824 and 832. The third is skipped but still counted, so the
        // cursor ends at 840 while the ink equals that of two letters.
        text_cursor = {816, 50};
        draw_text("MMM");
    });
    EXPECT_EQ(text_cursor.x, 840);
    const auto two = drawn_by([] {
        text_cursor = {816, 50};
        draw_text("MM");
    });
    EXPECT_EQ(tail, two);
}

TEST_F(text_output, AGlyphLandsTheSameAtEveryBitOffset)
{
    const auto at_zero = drawn_by([] {
        text_cursor = {80, 40};
        draw_glyph('&');
    });
    ASSERT_FALSE(at_zero.empty());
    // From column 81 on the cell straddles two bytes, so these seven offsets check that both parts
    // of a glyph row land in the right place.
    for (int k = 1; k < 8; ++k) {
        std::set<std::pair<int, int>> shifted;
        for (auto [x, y] : at_zero)
            shifted.insert({x + k, y});
        EXPECT_EQ(drawn_by([k] {
                      text_cursor = {static_cast<std::int16_t>(80 + k), 40};
                      draw_glyph('&');
                  }),
                  shifted)
            << k;
    }
}

TEST_F(text_output, OpaqueCellsClearExactlyTheirEightByEightPixels)
{
    // Column 40 starts on a byte and column 43 does not. The painted block is one pixel larger
    // than the cell on every side, so clearing whole bytes instead of the cell's own bits would
    // show up at column 43.
    for (int x0 : {40, 43}) {
        bm = test_bitmap(SCREEN_SVGA);
        SetUp();
        for (int y = 99; y <= 108; ++y)
            for (int x = x0 - 1; x <= x0 + 8; ++x)
                test_bitmap::paint(x, y, 5);
        text_cursor = {static_cast<std::int16_t>(x0), 100};
        draw_glyph(' ');
        for (int y = 99; y <= 108; ++y)
            for (int x = x0 - 1; x <= x0 + 8; ++x) {
                const bool in_cell = x >= x0 && x < x0 + 8 && y >= 100 && y < 108;
                EXPECT_EQ(test_bitmap::colour_at(x, y), in_cell ? 0 : 5)
                    << x0 << ": " << x << "," << y;
            }
        // Transparent: the space changes nothing.
        glyphs.opaque = 0;
        test_bitmap::paint(x0 + 2, 102, 5);
        text_cursor = {static_cast<std::int16_t>(x0), 100};
        draw_glyph(' ');
        EXPECT_EQ(test_bitmap::colour_at(x0 + 2, 102), 5);
    }
}

TEST_F(text_output, InvertedOpaqueCellsAreColouredWithTheCharacterDark)
{
    // The mask flips all eight bits of a glyph row, so the character's pixels become 0 and the
    // rest of the cell takes colour 15.
    glyphs.xor_mask = 255;
    text_cursor = {64, 64};
    draw_glyph('T');
    const std::uint8_t* rows = &big_font[8 * 'T'];
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(test_bitmap::colour_at(64 + c, 64 + r), (rows[r] & (0x80 >> c)) ? 0 : 15)
                << r << "," << c;
}

TEST_F(text_output, PositionedAndPaddedStrings)
{
    disp.window_x = 16;
    disp.window_y = 12;
    text_cursor = {5, 5};
    // A start left of window_x or above window_y draws nothing and leaves the cursor alone, unlike
    // a cell past the bitmap's edge, which still advances it. Here 15 is below 16, and 11 is below
    // 12.
    draw_text_at(15, 40, "X");
    draw_text_at(40, 11, "X");
    EXPECT_TRUE(ink().empty());
    EXPECT_EQ(text_cursor.x, 5);
    EXPECT_EQ(text_cursor.y, 5);
    // An empty string still places the cursor, so this call can be used to position later output.
    draw_text_at_cell(2, 3, "");
    EXPECT_EQ(text_cursor.x, 32);
    EXPECT_EQ(text_cursor.y, 36);

    EXPECT_EQ(drawn_by([] { draw_text_padded(100, 100, "HELLO", 3); }),
              drawn_by([] { draw_text_at(100, 100, "HEL"); }));
    // Longer text is cut to the given count: three characters of 8 columns end at 100 + 24.
    EXPECT_EQ(text_cursor.x, 124);

    // Letters advance by 6 but each missing character is filled with 8: "OR" in three places takes
    // 6 + 6 + 8 = 20, wider than the 18 of "ORI". Texts of different lengths therefore do not end
    // at the same column.
    struct width_case {
        const char* s;
        int n, width;
    } widths[] = {{"ORI", 3, 18}, {"OR", 3, 20}, {"", 2, 16}, {"ORION", 3, 18}};
    for (const auto& w : widths) {
        draw_small_text_padded(200, 100, w.s, w.n);
        EXPECT_EQ(text_cursor.x, 200 + w.width) << w.s;
    }
    EXPECT_EQ(drawn_by([] { draw_small_text_at(10, 10, "alp cma'.-"); }),
              drawn_by([] { draw_small_text_at(10, 10, "ALP CMA'.-"); }));
}

TEST_F(text_output, NumbersDrawTheirDecimalText)
{
    // Each number must leave the same pixels and the same cursor as its text drawn as a string.
    // -32768 is included because its positive value does not fit in 16 bits; -3 shows that the
    // sign comes in addition to the two digits.
    struct number_case {
        std::function<void()> draw;
        std::string text;
        bool small;
    } cases[] = {
        {[] { draw_int(0); }, "0", false},
        {[] { draw_int(-7); }, "-7", false},
        {[] { draw_int(10000); }, "10000", false},
        {[] { draw_int(-32768); }, "-32768", false},
        {[] { draw_two_digits(-3); }, "-03", false},
        {[] { draw_two_digits(5); }, "05", false},
        {[] { draw_two_digits(99); }, "99", false},
        {[] { draw_int_small(0); }, "0", true},
        {[] { draw_int_small(9999); }, "9999", true},
        {[] { draw_int_small(407); }, "407", true},
    };
    for (const auto& c : cases) {
        const auto got = drawn_by([&] {
            text_cursor = {30, 30};
            c.draw();
        });
        // The cursor has to be saved here, since drawing the expected text moves it again.
        const int end = text_cursor.x;
        const auto want = drawn_by([&] {
            if (c.small)
                draw_small_text_at(30, 30, c.text.c_str());
            else
                draw_text_at(30, 30, c.text.c_str());
        });
        EXPECT_EQ(got, want) << c.text;
        EXPECT_EQ(end, text_cursor.x) << c.text;
    }
}

TEST(MagnitudeLimit, TextPerCount)
{
    // The text does not rise steadily with the count: 41 gives 2.6, but 53 and 54 give 2.1. Up to
    // 13 a value that is not negative has a leading space, and from 14 on it has none. A count of
    // 0 reads like 1, and very large counts stay at 9.9.
    struct magnitude_case {
        std::int32_t count;
        const char* text;
    } cases[] = {
        {1, "-1.5"},    {2, "-0.5"},     {3, " 0.0"},     {5, " 0.0"},   {6, " 0.1"},
        {13, " 0.9"},   {14, "0.9"},     {27, "1.8"},     {31, "2.2"},   {41, "2.6"},
        {53, "2.1"},    {54, "2.1"},     {55, "2.2"},     {3216, "5.6"}, {3217, "5.7"},
        {88217, "8.5"}, {253027, "9.9"}, {257530, "9.9"}, {0, "-1.5"},   {300000, "9.9"},
    };
    for (const auto& c : cases) {
        // The longest text, such as "-1.5", has four characters, and the fifth place holds the
        // terminating zero.
        char text[5];
        format_magnitude_limit(c.count, text);
        EXPECT_STREQ(text, c.text) << c.count;
    }
}

}  // namespace
