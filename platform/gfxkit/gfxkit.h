// The graphics kit: video modes by the kit's numbers on the emulated PC,
// SVGA chipset detection, palette, Caps Lock, and PCX/GIF picture display.
//
// Kit modes:
//    3  80x25 colour text          7  80x25 monochrome text
//    6  CGA 640x200, 2 colours    11  Hercules 720x348, 2 colours
//   16  EGA 640x350, 16 colours   18  VGA 640x480, 16 colours
//   19  320x200, 256 colours      20  320x200, 256 colours (unchained)
//   25  640x480, 256 colours      26  800x600, 256 colours
//   27  1024x768, 256 colours     28  800x600, 16 colours
//   29  1024x768, 16 colours
// Which exist depends on the adapter (PCHOST_ADAPTER): 25-29 need an SVGA
// with a chipset found by gfx_init_svga.
#pragma once

#include <cstdint>

// Chipset number of the SVGA (PCHOST_CHIPSET), 0 when there is none. The
// argument is the kit's option word (0: detect).
int gfx_init_svga(int options);
// Non-zero when the mode exists with that many video pages.
int gfx_test_mode(int mode, int pages);

int gfx_get_caps_lock();  // the BIOS Caps Lock state, 0 or 1
void gfx_set_caps_lock(int state);

int gfx_get_mode();           // kit number of the current mode
void gfx_set_mode(int mode);  // a mode that does not exist is ignored

// One palette register from red, green and blue 0-3 (EGA form); in the
// 16-colour VGA modes it sets the DAC entry the register shows.
void gfx_set_rgb(int reg, int red, int green, int blue);

// The work buffer for picture decoding (size 0: the kit's own again). The
// kit overwrites the buffer while it shows a picture.
void gfx_set_image_buffer(std::uint8_t* buffer, unsigned size);

// Reads the 128-byte PCX header into header. 0 read, 1 cannot open,
// 2 not a PCX file (header left zeroed).
int gfx_read_pcx_header(const char* path, std::uint8_t header[128]);

// Decode a picture file and show it at the top left of the current mode,
// clipped to the screen, loading its colours into the palette. 0 shown,
// 1 cannot open, 2 not a picture of that kind; a damaged file shows what
// could be decoded.
int gfx_show_pcx(const char* path, int options);
int gfx_show_gif(const char* path, int options);
