// Video layer on the emulated EGA/VGA: BIOS calls for modes, pages and
// palettes, graphics controller and sequencer ports for the copies.
#include "explorer/video.h"

#include "explorer/state.h"
#include "platform/pc/memory.h"
#include "platform/pc/mouse.h"
#include "platform/pc/ports.h"
#include "platform/pc/video_bios.h"

namespace {

constexpr std::uint16_t gc_port = 0x3CE;
constexpr std::uint16_t sequencer_port = 0x3C4;

// Register index in the low byte, value in the high byte, as one OUT.
void gc_write(std::uint8_t index, std::uint8_t value)
{
    port_out16(gc_port, static_cast<std::uint16_t>(index | value << 8));
}
void sequencer_write(std::uint8_t index, std::uint8_t value)
{
    port_out16(sequencer_port, static_cast<std::uint16_t>(index | value << 8));
}

// 16-colour set: greys in entries 0-7, then eight colours shared by all.
constexpr std::uint8_t greys_16[palettes_per_set][8] = {
    {0, 11, 16, 23, 32, 42, 52, 63}, {0, 12, 17, 24, 34, 44, 53, 63},
    {0, 13, 18, 26, 36, 46, 55, 63}, {0, 14, 19, 28, 38, 48, 57, 63},
    {0, 16, 21, 30, 40, 50, 58, 63},
};
constexpr std::uint8_t colours_16[8][3] = {
    {0, 0, 13}, {15, 0, 0}, {0, 12, 0}, {20, 0, 20},
    {0, 0, 29}, {26, 0, 0}, {0, 16, 0}, {45, 45, 0},
};

// 8-colour set: two greys g1 g2, a colour level b, and the yellow level y.
struct levels_8 {
    std::uint8_t g1, g2, b, y;
};
constexpr levels_8 levels_8_colour[palettes_per_set] = {
    {11, 31, 28, 41}, {13, 33, 30, 43}, {15, 35, 32, 45}, {17, 37, 34, 47}, {19, 39, 36, 49},
};

constexpr std::array<dac_palette, palettes_per_set> build_16()
{
    std::array<dac_palette, palettes_per_set> set{};
    for (int p = 0; p < palettes_per_set; ++p) {
        for (int i = 0; i < 8; ++i)
            for (int c = 0; c < 3; ++c)
                set[p][i * 3 + c] = greys_16[p][i];
        for (int i = 0; i < 8; ++i)
            for (int c = 0; c < 3; ++c)
                set[p][(8 + i) * 3 + c] = colours_16[i][c];
    }
    return set;
}

constexpr std::array<dac_palette, palettes_per_set> build_8()
{
    std::array<dac_palette, palettes_per_set> set{};
    for (int p = 0; p < palettes_per_set; ++p) {
        const levels_8 l = levels_8_colour[p];
        const std::uint8_t entries[8][3] = {
            {0, 0, 0},   {l.g1, l.g1, l.g1}, {l.g2, l.g2, l.g2}, {63, 63, 63},
            {0, 0, l.b}, {l.b, 0, 0},        {0, l.b, 0},        {l.b, l.b, 0},
        };
        for (int i = 0; i < 8; ++i)
            for (int c = 0; c < 3; ++c)
                set[p][i * 3 + c] = entries[i][c];
        // Entries 8-14 stay black; 15 is the yellow of the text.
        set[p][15 * 3 + 0] = l.y;
        set[p][15 * 3 + 1] = l.y;
    }
    return set;
}

int palette_index(int number) { return (number >= 1 && number <= 4) ? number - 1 : 4; }

}  // namespace

const colour_map_set colour_maps = {
    .vga16 = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    .vga8 = {0, 1, 1, 2, 2, 2, 3, 3, 4, 5, 6, 7, 4, 5, 6, 7},
    .ega = {0, 8, 8, 7, 7, 7, 15, 15, 1, 4, 2, 5, 9, 13, 3, 6},
};

const std::uint8_t ega_palette_registers[17] = {0, 1,  2,  3,  4,  5,  6,  7, 8,
                                                9, 10, 11, 12, 13, 14, 15, 0};

const dac_palette_sets dac_palettes = {.colours_16 = build_16(), .colours_8 = build_8()};

const dac_palette& dac_palette_16(int number)
{
    return dac_palettes.colours_16[palette_index(number)];
}
const dac_palette& dac_palette_8(int number)
{
    return dac_palettes.colours_8[palette_index(number)];
}

static void set_geometry(std::int16_t height, std::int16_t scale_y)
{
    disp.projection_centre_x = 320;
    disp.projection_centre_y = static_cast<std::int16_t>(height / 2);
    disp.screen_width = 640;
    disp.screen_height = height;
    disp.projection_scale_x = 7680;
    disp.projection_scale_y = scale_y;
}

void use_vga_geometry() { set_geometry(480, 7680); }
void use_ega_geometry() { set_geometry(350, 5600); }

static void set_colour_map(const colour_map_row& row)
{
    for (int i = 0; i < 16; ++i)
        disp.colour_map[i] = row[i];
}

std::int16_t detect_adapter()
{
    const bios_display_combination dc = bios_read_display_combination();  // AX=1A00h
    if (dc.al == 0x1A && (dc.bl == 8 || dc.bl == 7))
        return 1;
    const bios_ega_info info = bios_get_ega_info();  // AH=12h BL=10h
    return info.bl == 0x10 ? -1 : 0;
}

void setup_vga()
{
    set_colour_map(prog.display_kind == 1 ? colour_maps.vga16 : colour_maps.vga8);
    disp.draw_page_segment = 0xA000;
    bios_set_video_mode(0x12);
    load_dac_palette();
    bios_set_all_palette_registers(ega_palette_registers);
    use_vga_geometry();
}

void setup_ega()
{
    // Set before the mode, which loads the BIOS default palette over them.
    bios_set_palette_register(1, 8);
    bios_set_palette_register(9, 1);
    set_colour_map(colour_maps.ega);
    bios_set_video_mode(0x10);
    gc_write(5, 2);  // write mode 2 for the direct star plotter
    use_ega_geometry();
}

void load_dac_palette()
{
    const dac_palette& p = prog.display_kind == 2 ? dac_palette_8(disp.palette_number)
                                                  : dac_palette_16(disp.palette_number);
    bios_set_dac_block(0, 16, p.data());
}

void show_ega_page()
{
    disp.draw_page_segment = disp.shown_page == 1 ? ega_page0_segment : ega_page1_segment;
    bios_select_page(static_cast<std::uint8_t>(disp.shown_page));
    mouse_set_crt_page(static_cast<std::uint16_t>(disp.shown_page));
}

void clear_ega_page(std::int16_t selector)
{
    gc_write(5, 0);                            // write mode 0
    gc_write(8, 0xFF);                         // every bit
    gc_write(0, 0);                            // set/reset colour 0 ...
    gc_write(1, 0x0F);                         // ... on all planes, whatever the data
    constexpr std::size_t page_words = 14000;  // 350 rows of 80 bytes
    mem_fill16(selector != 0 ? ega_page0_segment : ega_page1_segment, 0, 0, page_words);
    gc_write(1, 0);
    gc_write(5, 2);  // write mode 2 again for the direct star plotter
}

void blit_planes()
{
    gc_write(5, 0);
    gc_write(8, 0xFF);
    const int planes = prog.display_kind == 1 ? 4 : 3;
    // The whole plane at once: every row of a plane lands at the same
    // offset it would one row at a time.
    for (int p = 0; p < planes; ++p) {
        sequencer_write(2, static_cast<std::uint8_t>(1u << p));
        if (work.off_screen_planes[p])
            mem_copy_to(0xA000, 0, work.off_screen_planes[p], plane_bytes);
    }
    sequencer_write(2, 0x0F);
}

void set_text_mode() { bios_set_video_mode(0x03); }
