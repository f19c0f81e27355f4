// The display: adapter detection, video modes, the 16-colour palette, and the
// copies of the off-screen bitmap and its text band to video memory.
#pragma once

#include <array>
#include <cstdint>

// Sets disp.screen_kind and disp.mono from the video BIOS's answers. A
// start-up text mode of 7 marks a monochrome monitor; with neither VGA nor
// EGA answering, mode 7 means Hercules and anything else CGA.
void detect_video_adapter();

// The graphics kit's mode of a screen kind: 18, 28, 16, 6, 11.
int kit_mode_of(std::uint8_t screen_kind);

// Every mode change goes through here (kit mode numbers).
void set_video_mode(int kit_mode);

// The 16 DAC colours of the stored palette `palette` (0-7), with the sky,
// background and Milky Way entries filled in: 48 six-bit levels R, G, B.
using dac_palette = std::array<std::uint8_t, 48>;
dac_palette build_palette(int palette, int sky_level, int background, int milky_way_level,
                          int milky_way_step, int milky_way_style);
// Loads it for the current state (VGA and SVGA in colour only).
void set_palette();
// The EGA colours, set once after the EGA mode.
void set_ega_palette();
// The sky's graphics mode again after a text screen or a picture, with its
// colours (a mode set brings back the adapter's default EGA colours).
void restore_graphics_mode(int kit_mode);

void blit_planar();        // the visible window of the four planes to A000h
void blit_single_plane();  // the visible window of plane A to one-plane memory

// Copies the first `width` bytes (even) of the text band rows to the screen
// at screen pixel x and row y (a multiple of 8), then clears the band.
void blit_text_band(int x, int y, int width);
