// The bitmap on the emulated screen: markers drawn at the visible window's
// corners and centre appear at the screen's corners and centre on every
// screen kind, in the colours of the palettes; the text band copies and the
// plane clears.
#include "planetarium/render/display.h"

#include "planetarium/program/program.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/raster.h"
#include "planetarium/render/text.h"
#include "planetarium/state/state.h"
#include "planetarium/tests/support/machine_fixture.h"

#include "platform/pc/dos.h"
#include "platform/pc/pc.h"
#include "platform/pc/video_bios.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// One screen to try: adapter is what the emulated machine has, while kind, mono and kit_mode go to
// enter_graphics. Width and height are the size the scanned-out frame must have.
struct screen_case {
    const char* adapter;
    std::uint8_t kind;
    bool mono;
    int kit_mode;
    int width, height;
};

// Tests below pick rows by index (2 is colour EGA, 5 mono VGA, 7 mono EGA), so a new row belongs
// at the end.
const screen_case screen_cases[] = {
    {"vga", SCREEN_VGA, false, 18, 640, 480},          {"svga", SCREEN_SVGA, false, 28, 800, 600},
    {"ega", SCREEN_EGA, false, 16, 640, 350},          {"cga", SCREEN_CGA, true, 6, 640, 200},
    {"hercules", SCREEN_HERCULES, true, 11, 720, 348}, {"vga", SCREEN_VGA, true, 18, 640, 480},
    {"svga", SCREEN_SVGA, true, 28, 800, 600},         {"ega", SCREEN_EGA, true, 16, 640, 350},
};

// The machine in graphics mode with a bitmap in far memory, as start-up
// leaves it.
void set_up_screen(const screen_case& c)
{
    host_options options;
    options.backend = "headless";
    options.adapter = c.adapter;
    pc_reset(options);
    // reset_state puts the screen kind back to VGA and the current mode to 255, so it has to run
    // before the graphics mode is entered.
    reset_state();
    enter_graphics(c.kind, c.mono, c.kit_mode);
    if (c.kind == SCREEN_EGA)
        set_ega_palette();
    set_palette();
    clear_bitmap();
}

// Widens six-bit palette levels to eight bits by repeating the top two bits at the bottom, so the
// ends of the range are kept: 0 stays 0, 35 becomes 142 and 63 becomes 255.
std::uint32_t rgb6(int r, int g, int b)
{
    auto up = [](int v) { return static_cast<std::uint32_t>((v << 2) | (v >> 4)); };
    return up(r) << 16 | up(g) << 8 | up(b);
}

// EGA levels of the two-bit components 0-3.
std::uint32_t rgb2(int r, int g, int b)
{
    // Multiplying by 0x55 spreads the four levels evenly: 0, 85, 170 and 255.
    return static_cast<std::uint32_t>(r * 0x55) << 16 | static_cast<std::uint32_t>(g * 0x55) << 8 |
           static_cast<std::uint32_t>(b * 0x55);
}

}  // namespace

TEST(Display, WindowCornersAndCentreReachTheScreen)
{
    for (const screen_case& c : screen_cases) {
        SCOPED_TRACE(testing::Message() << c.adapter << (c.mono ? " mono" : ""));
        set_up_screen(c);
        // Drawing uses bitmap coordinates, and the visible window starts at window_x, window_y
        // within the bitmap. Screen pixel (0, 0) is therefore bitmap pixel (x0, y0).
        const int x0 = disp.window_x, y0 = disp.window_y;
        const int w = c.width, h = c.height;
        struct marker {
            int x, y, colour;
        } markers[] = {
            {0, 0, 14}, {w - 1, 0, 1}, {0, h - 1, 13}, {w - 1, h - 1, 9}, {w / 2, h / 2, 15}};
        for (const marker& m : markers) {
            set_colour(m.colour);
            set_pixel(x0 + m.x, y0 + m.y);
        }
        show_bitmap();
        host_frame frame;
        pc_scanout(frame);
        ASSERT_EQ(frame.width, w);
        ASSERT_EQ(frame.height, h);

        // Pixel 0 carries the top-left marker, so its right-hand neighbour supplies the
        // background.
        const std::uint32_t background = frame.palette[frame.pixels[1]];
        int lit = 0;
        for (std::uint8_t p : frame.pixels)
            lit += frame.palette[p] != background;
        // Exactly five lit pixels means that no marker was lost, doubled or smeared on the way to
        // the screen, which the checks at the marker positions alone would not show.
        EXPECT_EQ(lit, 5);
        for (const marker& m : markers) {
            const std::uint32_t shown =
                frame.palette[frame.pixels[static_cast<std::size_t>(m.y) * w + m.x]];
            // With one plane the colour number cannot survive, so here a marker only has to differ
            // from the background.
            if (c.mono || c.kind >= SCREEN_CGA) {
                EXPECT_NE(shown, background) << m.x << "," << m.y;
                continue;
            }
            if (c.kind == SCREEN_EGA) {
                // Red, green and blue in two-bit levels for each colour number. Colour 1, for
                // example, is {2, 0, 0} and must come out as 0xAA0000.
                const int ega[16][3] = {{0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {2, 0, 2},
                                        {0, 0, 2}, {2, 0, 0}, {1, 1, 1}, {2, 0, 0},
                                        {1, 1, 1}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2},
                                        {3, 3, 3}, {1, 2, 1}, {3, 3, 3}, {3, 3, 1}};
                EXPECT_EQ(shown, rgb2(ega[m.colour][0], ega[m.colour][1], ega[m.colour][2]))
                    << "colour " << m.colour;
                continue;
            }
            // These arguments have to match what set_palette uses straight after reset_state.
            // Colour 13 then has levels 10, 35, 10, which rgb6 turns into 0x288E28.
            const dac_palette p = build_palette(6, 0, 0, 2, 3, 3);
            EXPECT_EQ(shown, rgb6(p[3 * m.colour], p[3 * m.colour + 1], p[3 * m.colour + 2]))
                << "colour " << m.colour;
        }
        // The bitmap is cleared for the next view.
        EXPECT_EQ(disp.plane_a[disp.window_start], 0);
    }
}

TEST(Display, PaletteTable)
{
    // Palette 6 as start-up loads it, with the Milky Way at level 2, step 3.
    const dac_palette p = build_palette(6, 0, 0, 2, 3, 3);
    // Sixteen colours of three bytes each, in red, green, blue order, so colour n starts at byte 3
    // * n. The rows here hold 16 bytes and do not line up with the colours.
    const std::uint8_t expected[48] = {
        0,  0,  0,  35, 0,  0,  0,  0,  11, 43, 0,  43, 0,  0,  14, 42,
        0,  0,  19, 19, 19, 50, 0,  0,  24, 24, 24, 35, 35, 35, 43, 43,
        43, 51, 51, 51, 59, 59, 59, 10, 35, 10, 63, 63, 63, 53, 53, 25,
    };
    EXPECT_EQ(std::memcmp(p.data(), expected, 48), 0);

    const dac_palette seven = build_palette(7, 0, 0, 0, 0, 1);
    const int greys[6][2] = {{6, 20}, {8, 25}, {9, 36}, {10, 44}, {11, 52}, {12, 60}};
    // Only the red byte of each grey is compared.
    for (auto [entry, level] : greys)
        EXPECT_EQ(seven[3 * entry], level) << entry;
    // Style 1 keeps grey Milky Way shades: level 0 gives 7, step 0 the same.
    EXPECT_EQ(seven[6], 7);
    // Bytes 6 and 7 are red and green of colour 2, and byte 12 is red of colour 4.
    EXPECT_EQ(seven[7], 7);
    EXPECT_EQ(seven[12], 7);

    // With 0 as the second argument the background, colour 0, has no red and its blue comes from
    // the third: 7 gives 28 here. Bytes 6 and 12 are the red of colours 2 and 4.
    const dac_palette dark_blue = build_palette(0, 0, 7, 5, 5, 2);
    EXPECT_EQ(dark_blue[0], 0);
    EXPECT_EQ(dark_blue[2], 28);
    EXPECT_EQ(dark_blue[6], 17);
    EXPECT_EQ(dark_blue[12], 22);

    // A second argument of 20 appears unchanged as the background's red, with blue at 40.
    const dac_palette twilight = build_palette(0, 20, 3, 0, 0, 0);
    EXPECT_EQ(twilight[0], 20);
    EXPECT_EQ(twilight[2], 40);
}

// Takes a frame, changes the palette settings, calls set_palette again and takes a second frame.
// Background and a drawn pixel must keep their RGB values on colour EGA and on mono VGA.
TEST(Display, SetPaletteLeavesEgaAndMonoAlone)
{
    for (const screen_case& c : {screen_cases[2], screen_cases[5]}) {
        set_up_screen(c);
        host_frame before, after;
        set_colour(6);
        set_pixel(disp.window_x + 5, disp.window_y + 5);
        show_bitmap();
        pc_scanout(before);
        vs.Background = 7;
        vs.star_palette = 0;
        set_palette();
        // The same pixel is drawn again because show_bitmap cleared the bitmap after the first
        // frame.
        set_colour(6);
        set_pixel(disp.window_x + 5, disp.window_y + 5);
        show_bitmap();
        pc_scanout(after);
        EXPECT_EQ(before.palette[before.pixels[0]], after.palette[after.pixels[0]]);
        EXPECT_EQ(before.palette[before.pixels[5 * before.width + 5]],
                  after.palette[after.pixels[5 * after.width + 5]]);
    }
}

TEST(Display, TextBandReachesTheScreenAtItsByteColumn)
{
    // Covers the one-plane kinds and the planar VGA and SVGA; the last entry is EGA with a mono
    // bitmap.
    const screen_case kinds[] = {screen_cases[0], screen_cases[1], screen_cases[3], screen_cases[4],
                                 screen_cases[7]};
    for (const screen_case& c : kinds) {
        SCOPED_TRACE(c.adapter);
        set_up_screen(c);
        // A diagonal of band row r at bit r of byte 0, in plane D only, so
        // the one-plane kinds and the planar ones show it alike.
        for (int r = 0; r < 8; ++r)
            disp.plane_d[disp.text_band_offset + BITMAP_ROW_BYTES * r] =
                static_cast<std::uint8_t>(0x80 >> r);
        const int y = 40;
        // x is rounded down to a whole byte: 180 / 8 is 22, so the band lands at x 176 and row r
        // of the diagonal shows at (176 + r, y + r).
        blit_text_band(180, y, 38);
        host_frame frame;
        pc_scanout(frame);
        int lit = 0;
        const std::uint32_t background = frame.palette[frame.pixels[0]];
        for (std::uint8_t p : frame.pixels)
            lit += frame.palette[p] != background;
        EXPECT_EQ(lit, 8);
        for (int r = 0; r < 8; ++r)
            EXPECT_NE(
                frame
                    .palette[frame.pixels[static_cast<std::size_t>(y + r) * frame.width + 176 + r]],
                background)
                << r;
        // The blit also empties the band, so the next text does not start on top of this one.
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(disp.plane_d[disp.text_band_offset + BITMAP_ROW_BYTES * r], 0);
    }
}

// A prompt shown before any layer chose a colour (the solar-system view
// draws none without its bodies) goes in white, not through unset planes.
TEST(Display, MessageBeforeAnyColourIsWhite)
{
    for (const screen_case& c : screen_cases) {
        SCOPED_TRACE(c.adapter);
        // Each call rebuilds the machine and the state, so the run without set_colour really has
        // no colour chosen, and nothing carries over from the other run. The frame is returned as
        // RGB values, which makes the two comparable pixel by pixel.
        auto shown = [&c](bool choose_white) {
            set_up_screen(c);
            if (choose_white)
                set_colour(15);
            show_message(180, 40, "TURBO", 5);
            host_frame frame;
            pc_scanout(frame);
            std::vector<std::uint32_t> colours;
            for (std::uint8_t p : frame.pixels)
                colours.push_back(frame.palette[p]);
            return colours;
        };
        const std::vector<std::uint32_t> unset = shown(false);
        EXPECT_EQ(unset, shown(true));
        // Two blank frames would also be equal, so the text must be seen to light some pixels. The
        // top-left corner, well away from the message at (180, 40), stands for the background.
        const auto lit = std::count_if(unset.begin(), unset.end(),
                                       [&unset](std::uint32_t p) { return p != unset[0]; });
        EXPECT_GT(lit, 20);
    }
}

TEST(Bitmap, CopyTextBandIntoTheWindow)
{
    set_up_screen(screen_cases[0]);
    // Each band row gets its own byte, 0x11 for row 0 up to 0x88 for row 7, so rows copied in the
    // wrong order would show. Four bytes are filled although two are copied.
    for (std::uint8_t* p : {disp.plane_a, disp.plane_b, disp.plane_c, disp.plane_d})
        for (int r = 0; r < 8; ++r)
            std::memset(p + disp.text_band_offset + BITMAP_ROW_BYTES * r, 0x11 * (r + 1), 4);
    // The arguments are byte column 3, window row 10 and a width of 2 bytes. The third byte
    // checked below must stay 0, which proves that the copy stops at its width.
    copy_text_band(3, 10, 2);
    for (std::uint8_t* p : {disp.plane_a, disp.plane_d}) {
        for (int r = 0; r < 8; ++r) {
            const std::uint8_t* row = p + disp.window_start + 3 + BITMAP_ROW_BYTES * (10 + r);
            EXPECT_EQ(row[0], 0x11 * (r + 1));
            EXPECT_EQ(row[1], 0x11 * (r + 1));
            EXPECT_EQ(row[2], 0);
            // The copy clears the source band as it goes, just as the blit to the screen does.
            EXPECT_EQ(p[disp.text_band_offset + BITMAP_ROW_BYTES * r], 0);
        }
    }
}

// The planes overlap inside one colour block, so the whole stretch from plane A on is filled with
// 0xFF and only plane B is cleared. The bytes that turn to 0 show which range the clear covers on
// each kind.
TEST(Bitmap, ClearPlaneRangePerKind)
{
    for (const screen_case& c : {screen_cases[0], screen_cases[1]}) {
        set_up_screen(c);
        std::uint8_t* const start = disp.plane_a;
        const std::size_t size =
            (c.kind == SCREEN_SVGA ? COLOUR_BLOCK_SVGA : COLOUR_BLOCK_OTHER) - 16;
        std::memset(start, 0xFF, size);
        clear_plane(disp.plane_b);
        const bool svga = c.kind == SCREEN_SVGA;
        // Below SVGA plane B's clear reaches plane A's text band (its own rows
        // 64-71 lie under it) but not its own.
        EXPECT_EQ(disp.plane_a[disp.text_band_offset], svga ? 0xFF : 0x00);
        EXPECT_EQ(disp.plane_b[disp.text_band_offset], svga ? 0x00 : 0xFF);
        EXPECT_EQ(disp.plane_b[BITMAP_ROW_BYTES * (svga ? 0 : 36)], 0x00);
        // Below SVGA the clear begins exactly at row 36, so the byte just before that row keeps
        // 0xFF. On SVGA it begins at row 0, and the offset stays 0 here so as not to read in front
        // of the plane.
        EXPECT_EQ(disp.plane_b[BITMAP_ROW_BYTES * (svga ? 0 : 36) - (svga ? 0 : 1)],
                  svga ? 0x00 : 0xFF);
        // Row 588 is still inside the cleared range on SVGA but beyond it on VGA.
        EXPECT_EQ(disp.plane_b[BITMAP_ROW_BYTES * 588], svga ? 0x00 : 0xFF);
    }
}

// Detection reports an SVGA adapter as plain VGA. CGA counts as mono even without a mono monitor,
// while a VGA becomes mono in text mode 7 with such a monitor.
TEST(Display, AdapterDetection)
{
    struct detect_case {
        const char* adapter;
        int text_mode;
        bool mono_monitor;
        std::uint8_t kind;
        bool mono;
    } cases[] = {
        {"svga", 3, false, SCREEN_VGA, false}, {"vga", 3, false, SCREEN_VGA, false},
        {"vga", 7, true, SCREEN_VGA, true},    {"ega", 3, false, SCREEN_EGA, false},
        {"cga", 3, false, SCREEN_CGA, true},   {"hercules", 7, true, SCREEN_HERCULES, true},
    };
    for (const detect_case& c : cases) {
        host_options options;
        options.backend = "headless";
        options.adapter = c.adapter;
        options.text_mode = c.text_mode;
        options.mono = c.mono_monitor;
        pc_reset(options);
        reset_state();
        detect_video_adapter();
        EXPECT_EQ(disp.screen_kind, c.kind) << c.adapter << " " << c.text_mode;
        EXPECT_EQ(disp.mono, c.mono) << c.adapter << " " << c.text_mode;
    }
}

// The program keeps its own mode number in current_video_mode while the BIOS holds another: 25
// goes with 0x62. For mode 18 the two agree, since 0x12 is 18.
TEST(Display, ChipsetSixAlsoSetsTheBiosModesOfThePictureModes)
{
    struct mode_case {
        int chipset, kit_mode, bios_mode;
    } cases[] = {{6, 25, 0x62}, {6, 26, 0x63}, {6, 27, 0x64}, {6, 18, 0x12}};
    for (const mode_case& c : cases) {
        host_options options;
        options.backend = "headless";
        options.chipset = c.chipset;
        pc_reset(options);
        reset_state();
        // Set after reset_state, which would put the initial value back, and equal to the chipset
        // given to the emulated machine.
        prog.svga_chip = static_cast<std::int16_t>(c.chipset);
        set_video_mode(c.kit_mode);
        EXPECT_EQ(disp.current_video_mode, c.kit_mode);
        EXPECT_EQ(bios_get_video_mode().mode, c.bios_mode) << c.kit_mode;
    }
}
