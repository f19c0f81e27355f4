// The display on the emulated adapters: detection through the video BIOS,
// the graphics kit's modes, the DAC palette, and the copies to video memory.
#include "planetarium/render/display.h"

#include "planetarium/render/bitmap.h"
#include "planetarium/state/state.h"

#include "platform/gfxkit/gfxkit.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"
#include "platform/pc/video_bios.h"

namespace {

// The sequencer and graphics controller each have an index port here and their data port one
// address higher.
constexpr std::uint16_t SEQUENCER = 0x3C4;
constexpr std::uint16_t GRAPHICS = 0x3CE;

// A 16-bit write loads both ports at once: the low byte selects the register and the high byte is
// its value. sequencer(2, 0x0F) sends 0x0F02, which enables all four planes in the map mask.
void sequencer(std::uint8_t index, std::uint8_t value)
{
    port_out16(SEQUENCER, static_cast<std::uint16_t>(value << 8 | index));
}

void graphics(std::uint8_t index, std::uint8_t value)
{
    port_out16(GRAPHICS, static_cast<std::uint16_t>(value << 8 | index));
}

// Replace mode: CPU data straight to the planes the map mask enables.
void plain_writes()
{
    // Set/reset has to be off here, because the blits leave it enabled for all planes. While it is
    // enabled, the planes take the set/reset value and ignore the bytes the CPU copies.
    graphics(1, 0x00);
    graphics(8, 0xFF);
    graphics(3, 0x00);
}

// Palette 0; palette p adds p to every component of the greys 6, 8-12.
constexpr std::uint8_t palette_0[48] = {
    0,  0,  0,  35, 0,  0,  0,  0,  10, 43, 0,  43, 0,  0,  15, 42, 0,  0,  13, 13, 13, 50, 0,  0,
    18, 18, 18, 29, 29, 29, 37, 37, 37, 45, 45, 45, 53, 53, 53, 10, 35, 10, 63, 63, 63, 53, 53, 25,
};

// EGA palette registers 1-15 as red, green, blue 0-3 (register 0 stays).
constexpr std::uint8_t ega_palette[15][3] = {
    {2, 0, 0}, {0, 0, 1}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}, {1, 1, 1}, {2, 0, 0}, {1, 1, 1},
    {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {3, 3, 3}, {1, 2, 1}, {3, 3, 3}, {3, 3, 1},
};

}  // namespace

void detect_video_adapter()
{
    const bool mono_text = bios_get_video_mode().mode == 7;
    // For VGA and EGA this value stands; the CGA and Hercules path overrides it below.
    disp.mono = mono_text ? 1 : 0;
    disp.screen_kind = SCREEN_VGA;
    // A BIOS that supports the display combination call returns the function number 0x1A in AL;
    // older ones do not.
    if (bios_read_display_combination().al == 0x1A)
        return;
    disp.screen_kind = SCREEN_EGA;
    // BL goes in as 0x10 for this call, and an EGA BIOS replaces it with the memory size. Finding
    // it unchanged means no EGA answered.
    if (bios_get_ega_info().bl != 0x10)
        return;
    disp.mono = 1;
    disp.screen_kind = mono_text ? SCREEN_HERCULES : SCREEN_CGA;
}

int kit_mode_of(std::uint8_t screen_kind)
{
    // Indexed by screen kind; a kind of 5 or more falls back to entry 0, mode 18.
    static const int modes[5] = {18, 28, 16, 6, 11};
    return modes[screen_kind < 5 ? screen_kind : 0];
}

void set_video_mode(int kit_mode)
{
    disp.current_video_mode = static_cast<std::int16_t>(kit_mode);
    gfx_set_mode(kit_mode);
    // For this chip value, kit modes 25 to 27 are followed by BIOS modes 0x62 to 0x64, so 26 ends
    // in 0x63. The BIOS call comes second so that its mode is the one left active.
    if (prog.svga_chip == 6 && kit_mode >= 25 && kit_mode <= 27)
        bios_set_video_mode(static_cast<std::uint8_t>(0x62 + kit_mode - 25));
}

dac_palette build_palette(int palette, int sky_level, int background, int milky_way_level,
                          int milky_way_step, int milky_way_style)
{
    dac_palette p;
    for (int i = 0; i < 48; ++i)
        p[i] = palette_0[i];
    // With palette at most 7 the brightest of these greys reaches 53 + 7 = 60, still within the
    // six-bit maximum of 63.
    for (int grey : {6, 8, 9, 10, 11, 12})
        for (int c = 0; c < 3; ++c)
            p[3 * grey + c] = static_cast<std::uint8_t>(p[3 * grey + c] + palette);
    p[0] = p[1] = p[2] = static_cast<std::uint8_t>(sky_level);
    // Only blue is raised, so a background of 1 adds 16 to the sky's blue level.
    if (background != 0)
        p[2] = static_cast<std::uint8_t>(p[2] + 2 * background + 14);
    // Colours 2 and 4 (offsets 6 and 12) are the Milky Way shades and replace the table's entries.
    // Level 3 with step 2 gives 13 for colour 2 and 15 for colour 4.
    const int first = 2 * milky_way_level + 7;
    for (int c = 0; c < 3; ++c) {
        p[6 + c] = static_cast<std::uint8_t>(first);
        p[12 + c] = static_cast<std::uint8_t>(first + milky_way_step);
    }
    // These two styles clear red and green, so just the blue components p[8] and p[14] remain.
    if (milky_way_style == 0 || milky_way_style == 3)
        p[6] = p[7] = p[12] = p[13] = 0;
    return p;
}

void set_palette()
{
    if (disp.mono || disp.screen_kind > SCREEN_SVGA)
        return;
    // Colour index i is shown with DAC register i.
    std::uint8_t identity[17];
    for (int i = 0; i < 16; ++i)
        identity[i] = static_cast<std::uint8_t>(i);
    // The 17th byte is the overscan register; 0 gives the border the same colour as the sky.
    identity[16] = 0;
    bios_set_all_palette_registers(identity);
    const dac_palette p = build_palette(vs.star_palette & 7, run.sky_level, vs.Background,
                                        vs.milky_way_level, vs.milky_way_step, vs.milky_way_style);
    bios_set_dac_block(0, 16, p.data());
}

void set_ega_palette()
{
    for (int reg = 1; reg <= 15; ++reg)
        gfx_set_rgb(reg, ega_palette[reg - 1][0], ega_palette[reg - 1][1], ega_palette[reg - 1][2]);
}

void restore_graphics_mode(int kit_mode)
{
    set_video_mode(kit_mode);
    set_palette();
    if (disp.screen_kind == SCREEN_EGA)
        set_ega_palette();
}

void blit_planar()
{
    plain_writes();
    // Video plane 0 shows colour bit 1 (plane D) ... plane 3 bit 8 (plane A).
    const struct {
        std::uint8_t mask;
        std::uint8_t* plane;
    } order[4] = {{2, disp.plane_c}, {4, disp.plane_b}, {8, disp.plane_a}, {1, disp.plane_d}};
    // Each row goes out in two halves, and a half is written to all four planes at the same
    // address before moving on. The row length must be even, or its last byte would be left out.
    const unsigned half = disp.screen_row_bytes / 2u;
    std::uint32_t source = disp.window_start;
    std::uint16_t dest = 0;
    for (unsigned row = 0; row < disp.screen_rows; ++row) {
        for (int h = 0; h < 2; ++h) {
            for (const auto& o : order) {
                sequencer(2, o.mask);
                mem_copy_to(0xA000, dest, o.plane + source, half);
            }
            source += half;
            dest = static_cast<std::uint16_t>(dest + half);
        }
        // The source has already advanced by one screen row; the skip passes the hidden rest of
        // the bitmap row.
        source += disp.buffer_row_skip;
    }
    sequencer(2, 0x0F);
    graphics(1, 0x0F);
}

void blit_single_plane()
{
    const unsigned row_bytes = 2u * disp.screen_row_words;
    std::uint32_t source = disp.window_start;
    std::uint16_t dest = 0;
    // Only the A000h adapters need the plane registers set up; CGA and Hercules memory is written
    // directly.
    std::uint16_t segment = 0xA000;
    if (disp.screen_kind == SCREEN_CGA)
        segment = 0xB800;
    else if (disp.screen_kind == SCREEN_HERCULES)
        segment = 0xB000;
    else
        plain_writes();
    for (unsigned row = 0; row < disp.screen_rows; ++row) {
        mem_copy_to(segment, dest, disp.plane_a + source, row_bytes);
        source += row_bytes + disp.buffer_row_skip;
        dest = static_cast<std::uint16_t>(dest + row_bytes);
        // The banks of interleaved memory, with 16-bit wrap-around: CGA
        // alternates between the even and odd bank, Hercules steps through
        // four banks and back to the next row of the first.
        if (disp.screen_kind == SCREEN_CGA) {
            // With 80-byte rows, row 0 ends at 80 and 80 + 8112 = 0x2000, the odd bank. Row 1 ends
            // at 0x2050, and adding 0xE000 wraps to 80, the second row of the even bank.
            dest = static_cast<std::uint16_t>(dest + (row % 2 == 0 ? 8112 : 0xE000));
        } else if (disp.screen_kind == SCREEN_HERCULES) {
            // With 90-byte rows, 90 + 8102 = 0x2000, the next bank. After the fourth bank dest is
            // 0x8000, and adding 0x805A wraps to 90.
            dest = static_cast<std::uint16_t>(dest + 8102);
            if (dest >= 0x8000)
                dest = static_cast<std::uint16_t>(dest + 0x805A);
        }
    }
}

void blit_text_band(int x, int y, int width)
{
    const unsigned bytes = 2u * static_cast<unsigned>(width / 2);
    const unsigned column = static_cast<unsigned>(x) / 8;
    std::uint32_t source = disp.text_band_offset;
    if (disp.screen_kind == SCREEN_CGA || disp.screen_kind == SCREEN_HERCULES) {
        const bool cga = disp.screen_kind == SCREEN_CGA;
        const unsigned row_bytes = cga ? 80 : 90;
        const unsigned limit = cga ? 0x4000 : 0x8000;
        // As y is a multiple of 8, the band starts in the first bank: y = 8 gives byte 320 on CGA
        // (bank row 4) and 180 on Hercules (bank row 2).
        unsigned dest = cga ? 40u * y + column : 90u * (y / 4) + column;
        for (int r = 0; r < 8; ++r) {
            mem_copy_to(cga ? 0xB800 : 0xB000, static_cast<std::uint16_t>(dest),
                        disp.plane_d + source, bytes);
            source += BITMAP_ROW_BYTES;
            // The net step is 0x2000, one bank. On CGA, 320 goes to 8512 and then 16704; that
            // passes the limit, so it is masked back to 320 and moved one row on to 400.
            dest += row_bytes + 0x2000 - row_bytes;
            if (dest >= limit)
                dest = (dest & (limit - 1)) + row_bytes;
        }
    } else {
        plain_writes();
        std::uint32_t dest = static_cast<std::uint32_t>(y) * disp.screen_row_bytes + column;
        const struct {
            std::uint8_t mask;
            std::uint8_t* plane;
        } order[4] = {{1, disp.plane_d}, {2, disp.plane_c}, {4, disp.plane_b}, {8, disp.plane_a}};
        for (int r = 0; r < 8; ++r) {
            for (const auto& o : order) {
                sequencer(2, o.mask);
                mem_copy_to(0xA000, static_cast<std::uint16_t>(dest), o.plane + source, bytes);
            }
            source += BITMAP_ROW_BYTES;
            dest += disp.screen_row_bytes;
        }
        sequencer(2, 0x0F);
        graphics(1, 0x0F);
    }
    clear_text_band();
}
