// Character cells drawn into the off-screen planes: clipping limits, cells
// that straddle two bytes, opaque backgrounds, the small font's rules, and
// the 8-colour plane sharing. Expected pixels come from the font bytes.
#include "explorer/characters.h"
#include "explorer/fonts.h"
#include "explorer/state.h"
#include "explorer/video.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::uint8_t prefill_colour = 5;

struct Planes {
    std::vector<std::uint8_t> plane[4];

    explicit Planes(int kind)
    {
        reset_explorer_state();
        prog.display_kind = static_cast<std::int16_t>(kind);
        const colour_map_row& map = kind == 1 ? colour_maps.vga16 : colour_maps.vga8;
        for (int i = 0; i < 16; ++i)
            disp.colour_map[i] = map[i];
        for (int p = 0; p < 4; ++p)
            plane[p].assign(plane_bytes, (prefill_colour >> p) & 1 ? 0xFF : 0x00);
        for (int p = 0; p < 3; ++p)
            work.off_screen_planes[p] = plane[p].data();
        work.off_screen_planes[3] = kind == 1 ? plane[3].data() : plane[0].data();
        chars.text_colour = 14;
        chars.text_background = 3;
    }
    ~Planes() { reset_explorer_state(); }

    int pixel(int x, int y) const
    {
        int c = 0;
        for (int p = 0; p < 4; ++p)
            if (plane[p][y * 80 + (x >> 3)] & (0x80 >> (x & 7)))
                c |= 1 << p;
        return c;
    }
};

// Checks every pixel in and around the cell against what the font says.
void expect_cell(const Planes& planes, const font_cell& glyph, int x, int y, int rows, bool drawn,
                 int fg, int bg)
{
    for (int py = std::max(0, y - 2); py < std::min(480, y + rows + 2); ++py) {
        for (int px = std::max(0, x - 9); px < std::min(640, x + 17); ++px) {
            const bool in_cell = drawn && px >= x && px < x + 8 && py >= y && py < y + rows;
            int want = prefill_colour;
            if (in_cell)
                want = (glyph[py - y] & (0x80 >> (px - x))) ? fg : bg;
            ASSERT_EQ(planes.pixel(px, py), want) << "pixel " << px << "," << py;
        }
    }
}

const font_cell& large(char c) { return font_8x8[c - font_first_code]; }
const font_cell& small(char c) { return font_5x6[c - font_first_code]; }

TEST(CharacterPlanes, AcceptsCellsOnlyInsideTheLimits)
{
    struct Case {
        int x, y;
        bool drawn;
    };
    const Case cases[] = {
        {0, 0, true},    {632, 0, true},  {633, 0, false},  {0, 472, true},   {0, 473, false},
        {-1, 10, false}, {10, -1, false}, {632, 472, true}, {100, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y);
        Planes planes(1);
        put_char_large('W', static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y));
        expect_cell(planes, large('W'), c.x, c.y, 8, c.drawn, 14, 3);
    }
}

TEST(CharacterPlanes, SplitCellCoversHalvesOfTwoBytes)
{
    Planes planes(1);
    put_char_large('A', 100, 40);  // x & 7 = 4: bytes 12 and 13 of each row
    expect_cell(planes, large('A'), 100, 40, 8, true, 14, 3);
    for (int r = 0; r < 8; ++r) {
        const int row = (40 + r) * 80;
        // Plane 2: set in the text colour 14 and the prefill 5, clear in
        // the background 3, so only the glyph shows inside the cell.
        const std::uint8_t g = large('A')[r];
        EXPECT_EQ(planes.plane[2][row + 12], 0xF0 | (g >> 4)) << r;
        EXPECT_EQ(planes.plane[2][row + 13], ((g << 4) & 0xF0) | 0x0F) << r;
    }
}

TEST(CharacterPlanes, SpaceIsAFullBackgroundCell)
{
    Planes planes(1);
    put_char_large(' ', 64, 64);
    expect_cell(planes, font_cell{}, 64, 64, 8, true, 14, 3);
    put_char_small(' ', 200, 64);
    expect_cell(planes, font_cell{}, 200, 64, 6, true, 14, 3);
}

TEST(CharacterPlanes, SmallFontDrawsSixRowsAndCapitalsForLowerCase)
{
    Planes a(1);
    put_char_small('a', 37, 100);
    expect_cell(a, small('A'), 37, 100, 6, true, 14, 3);
    Planes q(1);
    put_char_small('?', 37, 100);
    expect_cell(q, font_cell{}, 37, 100, 6, true, 14, 3);
}

TEST(CharacterPlanes, EightColoursLeavePlaneZeroWithBitZero)
{
    // Slot 3 is plane 0 on 8 colours: it is written with bit 3 first and then
    // again with bit 0, so plane 0 ends with bit 0 of the mapped colours.
    Planes planes(2);
    chars.text_colour = 9;       // maps to 5: bits 0 and 2
    chars.text_background = 12;  // maps to 4: bit 2 only
    put_char_large('H', 16, 16);
    for (int r = 0; r < 8; ++r) {
        const std::uint8_t g = large('H')[r];
        EXPECT_EQ(planes.plane[0][(16 + r) * 80 + 2], g) << r;
        EXPECT_EQ(planes.plane[2][(16 + r) * 80 + 2], 0xFF) << r;
        EXPECT_EQ(planes.plane[1][(16 + r) * 80 + 2], 0x00) << r;
    }
}

TEST(CharacterPlanes, CodesWithoutACellDrawABlankCell)
{
    for (int code : {0, 31, 124, 200, 255}) {
        SCOPED_TRACE(code);
        Planes planes(1);
        put_char_large(static_cast<std::uint8_t>(code), 8, 8);
        expect_cell(planes, font_cell{}, 8, 8, 8, true, 14, 3);
    }
}

TEST(CharacterPlanes, RowsBelowAShortScreenAreLeftOut)
{
    Planes planes(1);
    disp.screen_height = 350;
    put_char_large('M', 40, 346);
    expect_cell(planes, large('M'), 40, 346, 4, true, 14, 3);
    EXPECT_EQ(planes.pixel(40, 350), prefill_colour);
}

}  // namespace
