// The video layer on the emulated adapters: detection, palettes and colour
// maps per display kind, EGA pages, clearing, the plane copy, and direct
// character cells. Register and memory contents are read back through the
// adapter's own ports.
#include "explorer/characters.h"
#include "explorer/fonts.h"
#include "explorer/state.h"
#include "explorer/video.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"
#include "platform/pc/video_bios.h"

#include "test_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The adapter is powered on before the program's state is reset. Tests that loop over cases call
// this again for each case, so that one case does not build on the registers of the last.
void power_on(const std::string& adapter, bool mono = false)
{
    test_power_on(adapter.c_str(), mono);
    reset_explorer_state();
}

// Graphics controller registers sit behind an index port and a data port. On a real EGA they are
// write-only; the EGA tests rely on the emulated adapter answering.
std::uint8_t gc_read(std::uint8_t index)
{
    port_out8(0x3CE, index);
    return port_in8(0x3CF);
}
std::uint8_t sequencer_read(std::uint8_t index)
{
    port_out8(0x3C4, index);
    return port_in8(0x3C5);
}

// One plane's byte, read through read mode 0 and the read map.
std::uint8_t plane_byte(std::uint16_t segment, std::uint16_t offset, int plane)
{
    // Both registers are put back at the end, because tests read register 5 after looking at
    // pixels and must find what the tested code left there.
    const std::uint8_t mode = gc_read(5), map = gc_read(4);
    // In read mode 1 a read would return a colour comparison instead of the plane's own bits.
    port_out16(0x3CE, 0x0005);
    // A word sent to the index port carries the index in its low byte and the value in its high
    // byte: plane 2 gives 0x0204.
    port_out16(0x3CE, static_cast<std::uint16_t>(0x04 | plane << 8));
    const std::uint8_t v = mem_read8(segment, offset);
    port_out16(0x3CE, static_cast<std::uint16_t>(0x05 | mode << 8));
    port_out16(0x3CE, static_cast<std::uint16_t>(0x04 | map << 8));
    return v;
}

int pixel_colour(std::uint16_t segment, int x, int y)
{
    int c = 0;
    // A line takes 80 bytes of eight pixels, leftmost in the top bit. Pixel (100, 20) is in byte
    // 20*80 + 12 = 1612 under mask 0x08, and plane p supplies bit p of the colour.
    const std::uint16_t offset = static_cast<std::uint16_t>(y * 80 + (x >> 3));
    for (int p = 0; p < 4; ++p)
        if (plane_byte(segment, offset, p) & (0x80 >> (x & 7)))
            c |= 1 << p;
    return c;
}

// Fills one page with a colour through set/reset, leaving write mode 0.
void fill_page(std::uint16_t segment, std::uint8_t colour)
{
    port_out16(0x3CE, 0x0005);
    port_out16(0x3CE, 0xFF08);
    port_out16(0x3CE, static_cast<std::uint16_t>(0x00 | colour << 8));
    // With set/reset enabled on all four planes the colour comes from register 0, and the zeros
    // written by the fill are ignored.
    port_out16(0x3CE, 0x0F01);
    // 14000 words are 28000 bytes, the 350 lines of 80 bytes that make an EGA page.
    mem_fill16(segment, 0, 0, 14000);
    // Set/reset has to go off again, or later writes in mode 0 would still draw this colour
    // whatever their data.
    port_out16(0x3CE, 0x0001);
}

struct Rgb {
    int r, g, b;
};
Rgb dac_entry(int i)
{
    port_out8(0x3C7, static_cast<std::uint8_t>(i));
    // The data port hands out red, green and blue in turn, so these three reads must stay in this
    // order.
    Rgb c;
    c.r = port_in8(0x3C9);
    c.g = port_in8(0x3C9);
    c.b = port_in8(0x3C9);
    return c;
}

// The answer is 1 for a VGA, with a mono display too, 0 for an EGA and -1 for anything less.
TEST(DetectAdapter, AnswersPerAdapterKind)
{
    struct Case {
        const char* adapter;
        bool mono;
        int expected;
    };
    const Case cases[] = {
        {"vga", false, 1}, {"svga", false, 1}, {"vga", true, 1},
        {"ega", false, 0}, {"cga", false, -1}, {"hercules", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.adapter << (c.mono ? " mono" : ""));
        power_on(c.adapter, c.mono);
        EXPECT_EQ(detect_adapter(), c.expected);
    }
}

TEST(SetupVga, LoadsThePaletteOfTheKindsSet)
{
    struct Case {
        int kind, palette;
        std::vector<int> greys;
        Rgb colour4, colour15;
    };
    const Case cases[] = {
        {1, 1, {0, 11, 16, 23, 32, 42, 52, 63}, {0, 0, 13}, {45, 45, 0}},
        {1, 5, {0, 16, 21, 30, 40, 50, 58, 63}, {0, 0, 13}, {45, 45, 0}},
        {1, 0, {0, 16, 21, 30, 40, 50, 58, 63}, {0, 0, 13}, {45, 45, 0}},  // out of range: 5
        {2, 1, {0, 11, 31, 63}, {0, 0, 28}, {41, 41, 0}},
        {2, 4, {0, 17, 37, 63}, {0, 0, 34}, {47, 47, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " palette " << c.palette);
        power_on("vga");
        // Kind and palette number must be in place before setup_vga, which chooses the palette by
        // them.
        prog.display_kind = static_cast<std::int16_t>(c.kind);
        disp.palette_number = static_cast<std::uint8_t>(c.palette);
        setup_vga();
        for (std::size_t i = 0; i < c.greys.size(); ++i) {
            const Rgb e = dac_entry(static_cast<int>(i));
            EXPECT_EQ(e.r, c.greys[i]) << i;
            EXPECT_EQ(e.g, c.greys[i]) << i;
            EXPECT_EQ(e.b, c.greys[i]) << i;
        }
        // Kind 1 has eight greys in entries 0 to 7, so its colours start at 8; kind 2 has four
        // greys, so they start at 4.
        const int entry4 = c.kind == 1 ? 8 : 4;  // the first colour after the greys
        EXPECT_EQ(dac_entry(entry4).b, c.colour4.b);
        EXPECT_EQ(dac_entry(15).r, c.colour15.r);
        EXPECT_EQ(dac_entry(15).b, 0);
        EXPECT_EQ(bios_get_video_mode().mode, 0x12);
    }
}

TEST(SetupVga, EightColourPaletteLeavesUnusedEntriesBlack)
{
    power_on("vga");
    prog.display_kind = 2;
    disp.palette_number = 3;
    setup_vga();
    // Stops at 14 because entry 15 holds a colour in this kind as well: the table above expects a
    // red of 41 there for palette 1.
    for (int i = 8; i < 15; ++i) {
        const Rgb e = dac_entry(i);
        EXPECT_EQ(e.r + e.g + e.b, 0) << i;
    }
    EXPECT_EQ(dac_entry(5).r, 32);
    EXPECT_EQ(dac_entry(6).g, 32);
}

TEST(ColourMaps, BrightnessClassesAndTextColoursPerKind)
{
    struct Case {
        const char* name;
        int kind;
        std::vector<int> expected;
    };
    // With 8 colours the classes 0 to 7 fold onto the four greys, and 8 to 15 run through colours
    // 4 to 7 twice.
    const Case cases[] = {
        {"VGA 16", 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"VGA 8", 2, {0, 1, 1, 2, 2, 2, 3, 3, 4, 5, 6, 7, 4, 5, 6, 7}},
        {"EGA", 0, {0, 8, 8, 7, 7, 7, 15, 15, 1, 4, 2, 5, 9, 13, 3, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A VGA can also run the EGA's mode, so one adapter serves all three kinds.
        power_on("vga");
        prog.display_kind = static_cast<std::int16_t>(c.kind);
        if (c.kind == 0)
            setup_ega();
        else
            setup_vga();
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(disp.colour_map[i], c.expected[i]) << i;
    }
}

TEST(SetupVga, ColourNumbersReachTheirOwnDacEntries)
{
    // The palette registers are set to 0-15: a pixel of colour 9 is shown
    // with DAC entry 9, the red (15, 0, 0) of every 16-colour palette.
    power_on("vga");
    // The BIOS default palette would send colour 9 to DAC entry 0x39, so this fails if setup_vga
    // leaves the palette registers alone.
    setup_vga();
    port_out16(0x3CE, 0x0205);  // write mode 2
    port_out16(0x3CE, 0x8008);  // leftmost pixel only
    // The read fills the latches, from which the seven masked pixels of the byte are written back
    // unchanged; pixel 1 is checked for that below.
    mem_read8(0xA000, 0);
    mem_write8(0xA000, 0, 9);
    const host_frame frame = test_scanout();
    ASSERT_EQ(frame.width, 640);
    ASSERT_EQ(frame.height, 480);
    const std::uint32_t rgb = frame.palette[frame.pixels[0]];
    EXPECT_GT(rgb >> 16, 0u);
    EXPECT_EQ(rgb & 0xFFFF, 0u);
    EXPECT_EQ(frame.palette[frame.pixels[1]], 0u);
}

TEST(SetupEga, ModeGeometryAndWriteMode)
{
    power_on("ega");
    setup_ega();
    EXPECT_EQ(bios_get_video_mode().mode, 0x10);
    // Write mode 2, in which the byte written is itself the colour, is the state drawing on the
    // EGA starts from.
    EXPECT_EQ(gc_read(5), 2);
    EXPECT_EQ(disp.projection_centre_x, 320);
    EXPECT_EQ(disp.projection_centre_y, 175);
    EXPECT_EQ(disp.screen_height, 350);
    EXPECT_EQ(disp.projection_scale_y, 5600);
}

TEST(EgaPages, ShowingAPageDrawsOnTheOtherThroughTheStartAddress)
{
    power_on("ega");
    setup_ega();
    // Black on page 0 and white on page 1 let the scanned-out picture tell which page is shown.
    fill_page(ega_page0_segment, 0);
    fill_page(ega_page1_segment, 15);
    struct Case {
        int page;
        std::uint16_t drawn_on;
        std::uint16_t start;
        int shown_colour;
    };
    // Segment 0xA800 begins (0xA800 - 0xA000) * 16 = 0x8000 bytes after 0xA000, which is the start
    // address that shows page 1.
    for (const Case& c : {Case{1, 0xA000, 0x8000, 15}, Case{0, 0xA800, 0x0000, 0}}) {
        SCOPED_TRACE(c.page);
        disp.shown_page = static_cast<std::int16_t>(c.page);
        show_ega_page();
        EXPECT_EQ(disp.draw_page_segment, c.drawn_on);
        port_out8(0x3D4, 0x0C);
        const int high = port_in8(0x3D5);
        port_out8(0x3D4, 0x0D);
        const int low = port_in8(0x3D5);
        EXPECT_EQ(high << 8 | low, c.start);
        const host_frame frame = test_scanout();
        ASSERT_EQ(frame.height, 350);
        const std::uint32_t rgb = frame.palette[frame.pixels[100 * 640 + 100]];
        EXPECT_EQ(rgb != 0, c.shown_colour != 0);
    }
}

TEST(EgaPages, ClearingOnePageLeavesTheOtherAndRestoresWriteMode2)
{
    for (int selector : {1, 0}) {
        SCOPED_TRACE(selector);
        power_on("ega");
        setup_ega();
        fill_page(ega_page0_segment, 9);
        fill_page(ega_page1_segment, 9);
        clear_ega_page(static_cast<std::int16_t>(selector));
        // The selector counts like shown_page: 1 clears page 0, the page drawn on while page 1 is
        // shown.
        const std::uint16_t cleared = selector ? ega_page0_segment : ega_page1_segment;
        const std::uint16_t kept = selector ? ega_page1_segment : ega_page0_segment;
        // Column 639 of row 349 lies in byte 349*80 + 79 = 27999, the last of the page, so a clear
        // that stops short is noticed.
        for (int y : {0, 175, 349}) {
            EXPECT_EQ(pixel_colour(cleared, 639, y), 0) << y;
            EXPECT_EQ(pixel_colour(kept, 639, y), 9) << y;
        }
        EXPECT_EQ(gc_read(5), 2);
        EXPECT_EQ(gc_read(1), 0);
    }
}

TEST(BlitPlanes, CopiesThePlanesOfTheKindAndLeavesTheRegistersReady)
{
    for (int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        power_on("vga");
        prog.display_kind = static_cast<std::int16_t>(kind);
        setup_vga();
        std::vector<std::uint8_t> planes[4];
        for (int p = 0; p < 4; ++p) {
            planes[p].resize(plane_bytes);
            // The factor differs per plane, so swapped planes show up: at offset 80 the four bytes
            // are 240, 65, 146 and 227 after wrapping at 256.
            for (int i = 0; i < plane_bytes; ++i)
                planes[p][i] = static_cast<std::uint8_t>(i * (p + 3) + p);
            work.off_screen_planes[p] = planes[p].data();
        }
        // With kind 2 the fourth pointer repeats plane 0, so copying it by mistake would put
        // non-zero bytes in plane 3, where 0 is expected.
        if (kind == 2)
            work.off_screen_planes[3] = planes[0].data();
        // Write mode 2 and a one-pixel bit mask would spoil a plain copy, so blit_planes has to
        // set both registers itself.
        port_out16(0x3CE, 0x0205);  // leave the controller as a plotter would
        port_out16(0x3CE, 0x1008);
        blit_planes();
        for (int offset : {0, 79, 80, 19200, plane_bytes - 1}) {
            const std::uint16_t o = static_cast<std::uint16_t>(offset);
            for (int p = 0; p < 3; ++p)
                EXPECT_EQ(plane_byte(0xA000, o, p), planes[p][offset]) << p;
            EXPECT_EQ(plane_byte(0xA000, o, 3), kind == 1 ? planes[3][offset] : 0) << offset;
        }
        EXPECT_EQ(sequencer_read(2), 0x0F);
        EXPECT_EQ(gc_read(5), 0);
        EXPECT_EQ(gc_read(8), 0xFF);
        // The plane buffers are freed when this pass ends, so the pointers to them must not be
        // used beyond it.
        reset_explorer_state();
    }
}

TEST(DirectCharacters, EgaDrawsOnTheDrawingPageOrOnTheShownPage)
{
    power_on("ega");
    prog.display_kind = 0;
    setup_ega();
    show_ega_page();  // page 0 shown, page 1 drawn
    fill_page(ega_page0_segment, 12);
    fill_page(ega_page1_segment, 12);
    // fill_page leaves write mode 0, so the mode that setup_ega had set is restored before
    // drawing.
    port_out16(0x3CE, 0x0205);
    const font_cell& glyph = font_8x8['R' - font_first_code];
    const int fg = colour_maps.ega[14], bg = colour_maps.ega[3];
    for (int on_screen : {0, 1}) {
        SCOPED_TRACE(on_screen);
        chars.draw_to_screen = static_cast<std::uint8_t>(on_screen);
        put_char_large('R', 100, 20);
        const std::uint16_t target = on_screen ? ega_page0_segment : ega_page1_segment;
        // The cell starts in the middle of byte 12 and ends in the middle of byte 13. The margin
        // takes in the other pixels of both bytes, which must keep colour 12.
        for (int y = 19; y < 29; ++y) {
            for (int x = 92; x < 112; ++x) {
                int want = 12;
                if (x >= 100 && x < 108 && y >= 20 && y < 28)
                    want = (glyph[y - 20] & (0x80 >> (x - 100))) ? fg : bg;
                ASSERT_EQ(pixel_colour(target, x, y), want) << x << "," << y;
            }
        }
        // Checked in the first pass only, since in the second page 0 is itself the target.
        if (!on_screen) {
            EXPECT_EQ(pixel_colour(ega_page0_segment, 100, 20), 12);
        }
        EXPECT_EQ(gc_read(5), 2);
        EXPECT_EQ(gc_read(7), 0x0F);
        EXPECT_EQ(gc_read(8), 0xFF);
    }
}

TEST(DirectCharacters, VgaOnScreenSmallCellLeavesReadMode1)
{
    power_on("vga");
    setup_vga();
    chars.draw_to_screen = 1;
    chars.text_colour = 8;
    chars.text_background = 0;
    put_char_small('7', 0, 0);
    const font_cell& glyph = font_5x6['7' - font_first_code];
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int want = y < 6 && (glyph[y] & (0x80 >> x)) ? 8 : 0;
            ASSERT_EQ(pixel_colour(0xA000, x, y), want) << x << "," << y;
        }
    // 0x0A is write mode 2 together with read mode 1; plane_byte switches to read mode 0 for its
    // own reads and then puts this value back.
    EXPECT_EQ(gc_read(5), 0x0A);
    EXPECT_EQ(gc_read(7), 0x0F);
    EXPECT_EQ(gc_read(8), 0xFF);
}

TEST(SetTextMode, ReturnsToMode3)
{
    power_on("vga");
    setup_vga();
    set_text_mode();
    EXPECT_EQ(bios_get_video_mode().mode, 3);
}

}  // namespace
