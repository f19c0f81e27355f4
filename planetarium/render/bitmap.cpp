// The off-screen bitmap's memory: geometry, plane placement, clears and the
// text band's copy into the visible window.
#include "planetarium/render/bitmap.h"

#include "planetarium/render/colours.h"

#include <cstring>

namespace {

// Columns VGA, SVGA, EGA, CGA, Hercules. The drawing centre is the window's
// centre except on Hercules, two rows above it there.
constexpr display_geometry geometries[5] = {
    {80, 40, 480, 24, 96, 72, 7500, 416, 312, 320, 240, 456, 64064, 3744, 28704},
    {100, 50, 600, 4, 16, 12, 1250, 416, 312, 400, 300, 576, 64064, 0, 32448},
    {80, 40, 350, 24, 96, 137, 14260, 416, 312, 320, 175, 326, 64064, 3744, 28704},
    {80, 40, 200, 24, 96, 72, 7500, 416, 172, 320, 100, 176, 64064, 3744, 28704},
    {90, 45, 348, 14, 56, 72, 7495, 416, 244, 360, 174, 324, 64064, 3744, 28704},
};

}  // namespace

// The rows follow the screen kind numbers 0 to 4; a larger number gets the VGA row. The reference
// is to a constant table and stays valid.
const display_geometry& geometry_of(std::uint8_t screen_kind)
{
    return geometries[screen_kind < 5 ? screen_kind : 0];
}

// Call again whenever disp.screen_kind changes, because clearing and text copying read these
// copies and not the table.
void set_display_geometry()
{
    const display_geometry& g = geometry_of(disp.screen_kind);
    disp.screen_row_bytes = g.screen_row_bytes;
    disp.screen_row_words = g.screen_row_words;
    disp.screen_rows = g.screen_rows;
    disp.buffer_row_skip = g.buffer_row_skip;
    disp.window_x = g.window_x;
    disp.window_y = g.window_y;
    // Byte offset of the window's top left pixel: on VGA 72 rows of 104 bytes plus 96 / 8 gives
    // 7500.
    disp.window_start = g.window_start;
    disp.centre_x = g.centre_x;
    disp.centre_y = g.centre_y;
    disp.screen_centre_x = g.screen_centre_x;
    disp.screen_centre_y = g.screen_centre_y;
    disp.bottom_text_y = g.bottom_text_y;
    disp.text_band_offset = g.text_band_offset;
    // Except on SVGA the clear starts at 3744, which is row 36, and runs 28704 words, or 552 rows,
    // matching drawing_top and drawing_bottom.
    disp.plane_clear_start = g.plane_clear_start;
    disp.plane_clear_words = g.plane_clear_words;
}

int screen_width(std::uint8_t screen_kind) { return geometry_of(screen_kind).screen_row_bytes * 8; }

int screen_height(std::uint8_t screen_kind) { return geometry_of(screen_kind).screen_rows; }

int drawing_top(std::uint8_t screen_kind) { return screen_kind == SCREEN_SVGA ? 0 : 36; }

int drawing_bottom(std::uint8_t screen_kind) { return screen_kind == SCREEN_SVGA ? 623 : 587; }

void place_planes(std::uint8_t* block, bool colour)
{
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    // The outer remainder keeps an aligned block where it is: an address ending in 5 moves up 11
    // bytes, one ending in 0 moves none.
    std::uint8_t* a = block + ((16 - at % 16) % 16);
    // Off SVGA the planes are 552 rows apart, so row 36 of plane B directly follows row 587 of
    // plane A and the drawn rows never overlap.
    const std::uint32_t step = disp.screen_kind == SCREEN_SVGA ? PLANE_STEP_SVGA : PLANE_STEP_OTHER;
    disp.plane_a = a;
    disp.plane_b = colour ? a + step : a;
    disp.plane_c = colour ? a + 2 * step : a;
    disp.plane_d = colour ? a + 3 * step : a;
    // White until a layer chooses a colour: a prompt drawn first must not
    // write through slots that name no plane.
    set_colour(15);
}

void clear_plane(std::uint8_t* plane)
{
    // The size is kept in 16-bit words, hence the doubling.
    std::memset(plane + disp.plane_clear_start, 0, 2u * disp.plane_clear_words);
}

void clear_bitmap()
{
    clear_plane(disp.plane_a);
    if (!disp.mono) {
        clear_plane(disp.plane_b);
        clear_plane(disp.plane_c);
        clear_plane(disp.plane_d);
    }
}

void clear_text_band_plane(std::uint8_t* plane)
{
    // The band is rows 616 to 623. Off SVGA these bytes are also rows 64 to 71 of the next plane,
    // above its visible window.
    std::memset(plane + disp.text_band_offset, 0, TEXT_BAND_BYTES);
}

void clear_text_band()
{
    for (std::uint8_t* p : {disp.plane_a, disp.plane_b, disp.plane_c, disp.plane_d})
        clear_text_band_plane(p);
}

// A position or width out of range copies nothing, yet the band is still cleared, so the next text
// starts on empty rows.
void copy_text_band(int column, int row, int width)
{
    if (width > 0 && column >= 0 && row >= 0 && column + width <= BITMAP_ROW_BYTES) {
        const std::uint32_t dest = disp.window_start + column + BITMAP_ROW_BYTES * row;
        // 64896 is 624 rows of 104 bytes; band rows that would pass the plane's end are dropped.
        for (int r = 0; r < 8 && dest + BITMAP_ROW_BYTES * r + width <= 64896u; ++r) {
            // In mono the four pointers are equal and the same copy is repeated. memmove allows
            // for a destination low in the bitmap that overlaps the band.
            for (std::uint8_t* p : {disp.plane_a, disp.plane_b, disp.plane_c, disp.plane_d})
                std::memmove(p + dest + BITMAP_ROW_BYTES * r,
                             p + disp.text_band_offset + BITMAP_ROW_BYTES * r, width);
        }
    }
    clear_text_band();
}
