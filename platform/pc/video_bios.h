// Video BIOS (interrupt 10h), answering as the configured adapter does.
//
// Modes: 03h 80x25 colour text, 07h 80x25 mono text, 06h CGA 640x200x2,
// 0Dh-0Eh not provided, 10h EGA 640x350x16 (pages 0 and 1), 12h VGA
// 640x480x16, 13h 320x200x256, 6Ah 800x600x16, 62h/63h/64h 256-colour SVGA
// (640x480, 800x600, 1024x768). Hercules graphics has no BIOS mode: it is set
// through its ports (the graphics kit does so). A mode the adapter lacks is
// ignored, as the BIOS does.
#pragma once

#include <cstddef>
#include <cstdint>

// AH=00h: set mode (bit 7 of mode: keep video memory). Resets the sequencer,
// graphics controller, attribute palette, DAC and CRTC start as the BIOS does.
void bios_set_video_mode(std::uint8_t mode);

// AH=05h: select the active display page (mode 10h: page 1 starts at A800h).
void bios_select_page(std::uint8_t page);

// AH=0Fh: current mode, text columns, active page.
struct bios_video_state {
    std::uint8_t mode;
    std::uint8_t columns;
    std::uint8_t page;
};
bios_video_state bios_get_video_mode();

// AX=1000h: one attribute palette register. AX=1002h: 16 registers then the
// overscan register (17 bytes).
void bios_set_palette_register(std::uint8_t reg, std::uint8_t value);
void bios_set_all_palette_registers(const std::uint8_t regs[17]);

// AX=1012h: count DAC registers from first, three 6-bit levels (R, G, B) each.
// An EGA has no DAC and ignores it.
void bios_set_dac_block(std::uint16_t first, std::uint16_t count, const std::uint8_t* rgb);

// AX=1A00h: read display combination. A VGA BIOS answers AL=1Ah with the
// active display in BL (8 colour, 7 monochrome); others leave AL=00h.
struct bios_display_combination {
    std::uint8_t al;
    std::uint8_t bl;  // active display code
    std::uint8_t bh;  // alternate display code
};
bios_display_combination bios_read_display_combination();

// AH=12h BL=10h: EGA information. An EGA or VGA answers its memory size in
// BL and fills BH, CX; other adapters leave BL at 10h.
struct bios_ega_info {
    std::uint8_t bh;  // 0 colour, 1 monochrome
    std::uint8_t bl;  // memory: 0 64K ... 3 256K; 10h when unsupported
    std::uint8_t ch;  // feature bits
    std::uint8_t cl;  // switch settings
};
bios_ega_info bios_get_ega_info();

// AH=0Eh: teletype output of one character at the cursor of the active page
// (graphics modes draw it in colour).
void bios_write_tty(std::uint8_t character, std::uint8_t colour);

// One pixel of the current graphics mode (off the mode: nothing); planar
// modes count from planar_start, a page's start in plane memory. The caller
// marks the display changed.
void put_mode_pixel(int x, int y, std::uint8_t colour, std::size_t planar_start = 0);
