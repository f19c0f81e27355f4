// Text console and console output: cells, cursor, wrapping and scrolling,
// teletype in graphics modes, and the text font's sheet.
#include <gtest/gtest.h>

#include "platform/pc/console.h"
#include "platform/pc/dos.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"
#include "platform/pc/video_bios.h"
#include "platform/tests/pc_support.h"

namespace {

using namespace pc_test;

std::uint8_t char_at(int column, int row)
{
    return mem_read8(0xB800, static_cast<std::uint16_t>(2 * (80 * (row - 1) + column - 1)));
}
std::uint8_t attr_at(int column, int row)
{
    return mem_read8(0xB800, static_cast<std::uint16_t>(2 * (80 * (row - 1) + column - 1) + 1));
}

unsigned crtc_cursor()
{
    port_out8(0x3D4, 0x0E);
    const unsigned high = port_in8(0x3D5);
    port_out8(0x3D4, 0x0F);
    return high << 8 | port_in8(0x3D5);
}

TEST_F(PcTest, ConsoleWritesCellsWithTheAttribute)
{
    start(options());
    con_set_attr(0x1E);
    con_clear();
    EXPECT_EQ(attr_at(80, 25), 0x1E);
    con_goto_xy(24, 3);
    con_write("Day");
    EXPECT_EQ(char_at(24, 3), 'D');
    EXPECT_EQ(char_at(26, 3), 'y');
    EXPECT_EQ(con_where_x(), 27);
    EXPECT_EQ(con_where_y(), 3);
    EXPECT_EQ(crtc_cursor(), 2u * 80 + 26);
    con_write("\b!");
    EXPECT_EQ(char_at(26, 3), '!');
    con_goto_xy(81, 1);  // off the screen: ignored
    EXPECT_EQ(con_where_x(), 27);
}

TEST_F(PcTest, ConsoleWrapsAndScrolls)
{
    start(options());
    con_clear();
    con_goto_xy(1, 25);
    con_write("last");
    con_goto_xy(79, 25);
    con_write("abc");
    // 'c' went past column 80: the screen moved up a row.
    EXPECT_EQ(char_at(1, 24), 'l');
    EXPECT_EQ(char_at(79, 24), 'a');
    EXPECT_EQ(char_at(80, 24), 'b');
    EXPECT_EQ(char_at(1, 25), 'c');
    EXPECT_EQ(char_at(2, 25), ' ');
}

TEST_F(PcTest, DosOutputReachesTheScreenAndStdout)
{
    start(options());
    testing::internal::CaptureStdout();
    dos_write("one\ntwo");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "one\ntwo");
    EXPECT_EQ(char_at(1, 1), 'o');
    EXPECT_EQ(char_at(1, 2), 't');
    EXPECT_EQ(bios_get_video_mode().mode, 3);
}

TEST_F(PcTest, TeletypeDrawsOnTheGraphicsScreen)
{
    start(options());
    bios_set_video_mode(0x12);
    testing::internal::CaptureStdout();
    dos_write("\xDB");  // full block: the whole 8x16 cell
    testing::internal::GetCapturedStdout();
    const host_frame f = scan();
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(rgb_at(f, x, y), standard_colours[7]) << x << "," << y;
        EXPECT_EQ(rgb_at(f, 8, y), 0u);
    }
    EXPECT_EQ(rgb_at(f, 0, 16), 0u);
}

// Every character of the font on the text screen, written out as a sheet to
// look at; and checks of shapes whose form is fixed.
TEST_F(PcTest, FontSheet)
{
    start(options());
    con_set_attr(0x07);
    con_clear();
    for (int c = 0; c < 256; ++c)
        mem_write16(0xB800,
                    static_cast<std::uint16_t>(2 * (80 * (1 + c / 32 * 2) + 4 + (c % 32) * 2)),
                    static_cast<std::uint16_t>(0x0700 | c));
    const host_frame f = scan();
    std::string error;
    EXPECT_TRUE(host_write_png(f, std::string(SUITE_BINARY_DIR) + "/text_font_sheet.png", error))
        << error;
    auto ink = [&](int c, int x, int y) {
        const int col = 4 + (c % 32) * 2, row = 1 + c / 32 * 2;
        return rgb_at(f, col * 8 + x, row * 16 + y) != 0;
    };
    auto count = [&](int c) {
        int n = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                n += ink(c, x, y);
        return n;
    };
    EXPECT_EQ(count(' '), 0);
    EXPECT_EQ(count(219), 128);  // full block
    EXPECT_EQ(count(220), 64);   // lower half
    for (int c = '!'; c <= '~'; ++c)
        EXPECT_GT(count(c), 1) << char(c);
    for (int c = 176; c <= 223; ++c)
        EXPECT_GT(count(c), 4) << c;  // shades and box drawing
    for (int x = 0; x < 8; ++x)
        EXPECT_TRUE(ink(196, x, 8) || ink(196, x, 7)) << x;  // horizontal line
    EXPECT_NE(count('l'), count('I'));
}

// Attribute bytes as a colour and a monochrome screen show them.
TEST_F(PcTest, TextAttributesAsTheMonitorShowsThem)
{
    struct {
        int text_mode;
        std::uint8_t attr;
        std::uint32_t ink, paper;
    } cases[] = {
        {3, 0x1E, 0xFFFF55, 0x0000AA},                                 // yellow on blue
        {3, 0x4F, 0xFFFFFF, 0xAA0000}, {7, 0x07, 0xAAAAAA, 0x000000},  // normal
        {7, 0x0F, 0xFFFFFF, 0x000000},                                 // bright
        {7, 0x70, 0x000000, 0xAAAAAA},                                 // reverse
    };
    for (const auto& c : cases) {
        host_options o = options();
        o.text_mode = c.text_mode;
        start(o);
        const std::uint16_t segment = c.text_mode == 7 ? 0xB000 : 0xB800;
        mem_write16(segment, 0,
                    static_cast<std::uint16_t>(c.attr << 8 | 0xDC));  // lower half block
        const host_frame f = scan();
        EXPECT_EQ(rgb_at(f, 3, 2), c.paper) << int(c.attr);
        EXPECT_EQ(rgb_at(f, 3, 12), c.ink) << int(c.attr);
        host_stop();
    }
}

}  // namespace
