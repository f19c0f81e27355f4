// The explorer's video layer: finding the adapter, setting up EGA mode 10h
// (two pages, drawn directly) or VGA mode 12h (off-screen planes copied per
// frame), the colour maps and DAC palettes, presenting a frame, text mode.
#pragma once

#include <array>
#include <cstdint>

// Colour maps from brightness class (1-7) or text colour (8-15) to the
// colour number written to the hardware, one per display kind.
using colour_map_row = std::array<std::uint8_t, 16>;
struct colour_map_set {
    colour_map_row vga16, vga8, ega;
};
extern const colour_map_set colour_maps;

// Five palettes of 16 DAC entries (R, G, B, 6-bit levels) in each of the
// two sets, one for 16-colour and one for 8-colour VGA.
using dac_palette = std::array<std::uint8_t, 48>;
constexpr int palettes_per_set = 5;
struct dac_palette_sets {
    std::array<dac_palette, palettes_per_set> colours_16, colours_8;
};
extern const dac_palette_sets dac_palettes;
const dac_palette& dac_palette_16(int number);  // number 1-5
const dac_palette& dac_palette_8(int number);

// 0-15 and the overscan register 0: colour number i uses DAC register i.
extern const std::uint8_t ega_palette_registers[17];

constexpr std::uint16_t ega_page0_segment = 0xA000;
constexpr std::uint16_t ega_page1_segment = 0xA800;

// Screen size, projection centre and scales of each mode.
void use_vga_geometry();  // centre (320, 240), 640 x 480, scales 7680, 7680
void use_ega_geometry();  // centre (320, 175), 640 x 350, scales 7680, 5600

std::int16_t detect_adapter();  // 1 VGA, 0 EGA, -1 neither
void setup_vga();               // display_kind 1 or 2
void setup_ega();
void load_dac_palette();                     // palette palette_number of the kind's set
void show_ega_page();                        // shows page shown_page, draws on the other
void clear_ega_page(std::int16_t selector);  // non-zero: page 0, zero: page 1
void blit_planes();                          // off-screen planes to VGA memory
void set_text_mode();                        // BIOS mode 3
