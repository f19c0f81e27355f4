// The off-screen bitmap: four bit planes of 832 x 624 pixels addressed from
// their own starts, the geometry of the visible window on each screen kind,
// clearing, and the eight-row text band where lines of text are composed.
#pragma once

#include "planetarium/state/state.h"

#include <cstdint>

// Bytes between the starts of two planes, and the block that holds all four
// (one block in far memory, plus up to 15 bytes of alignment).
constexpr std::uint32_t PLANE_STEP_SVGA = 4056u * 16u;   // 624 rows
constexpr std::uint32_t PLANE_STEP_OTHER = 3588u * 16u;  // 552 rows, margins shared
constexpr std::uint32_t COLOUR_BLOCK_SVGA = 259616;
constexpr std::uint32_t COLOUR_BLOCK_OTHER = 237616;
constexpr std::uint32_t MONO_BLOCK = 64928;
constexpr std::uint32_t TEXT_BAND_BYTES = 8 * BITMAP_ROW_BYTES;

// The geometry of one screen kind, as set_display_geometry copies it.
struct display_geometry {
    std::uint16_t screen_row_bytes, screen_row_words, screen_rows, buffer_row_skip;
    std::int16_t window_x, window_y;
    std::uint16_t window_start;
    std::int16_t centre_x, centre_y, screen_centre_x, screen_centre_y, bottom_text_y;
    std::uint16_t text_band_offset, plane_clear_start, plane_clear_words;
};
const display_geometry& geometry_of(std::uint8_t screen_kind);
void set_display_geometry();  // every geometry field of disp for disp.screen_kind

// Screen size in pixels of a kind.
int screen_width(std::uint8_t screen_kind);
int screen_height(std::uint8_t screen_kind);

// First and last bitmap rows the layers draw in: 0-623 on SVGA, 36-587 else.
int drawing_top(std::uint8_t screen_kind);
int drawing_bottom(std::uint8_t screen_kind);

// Points plane_a..plane_d into a block: plane A on the block's first 16-byte
// boundary, B, C, D one, two and three plane steps after it; in mono all
// four are the one plane; the colour is white until set. The block must be
// at least the size above.
void place_planes(std::uint8_t* block, bool colour);

void clear_plane(std::uint8_t* plane);  // the kind's clear range of one plane
void clear_bitmap();                    // plane A, and B, C, D unless mono
void clear_text_band_plane(std::uint8_t* plane);
void clear_text_band();  // planes A, B, C, D in turn

// Copies the first `width` bytes of the eight band rows into the visible
// window at byte `column` and window row `row` of every plane, then clears
// the band.
void copy_text_band(int column, int row, int width);
