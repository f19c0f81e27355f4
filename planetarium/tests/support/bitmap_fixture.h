// A bitmap in ordinary memory for the drawing tests: the block that start-up
// would take from far memory, planes placed for one screen kind.
#pragma once

#include "planetarium/render/bitmap.h"
#include "planetarium/state/state.h"

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

struct test_bitmap {
    std::vector<std::uint8_t> block;

    explicit test_bitmap(std::uint8_t kind = SCREEN_VGA, bool mono = false)
    {
        reset_state();
        disp.screen_kind = kind;
        disp.mono = mono;
        set_display_geometry();
        block.assign(
            mono ? MONO_BLOCK : (kind == SCREEN_SVGA ? COLOUR_BLOCK_SVGA : COLOUR_BLOCK_OTHER), 0);
        place_planes(block.data(), !mono);
    }

    static int bit(const std::uint8_t* plane, int x, int y)
    {
        return (plane[BITMAP_ROW_BYTES * y + x / 8] >> (7 - x % 8)) & 1;
    }
    // The colour index a pixel shows: A 8, B 4, C 2, D 1.
    static int colour_at(int x, int y)
    {
        return 8 * bit(disp.plane_a, x, y) + 4 * bit(disp.plane_b, x, y) +
               2 * bit(disp.plane_c, x, y) + bit(disp.plane_d, x, y);
    }
    static void paint(int x, int y, int colour)
    {
        std::uint8_t* planes[4] = {disp.plane_a, disp.plane_b, disp.plane_c, disp.plane_d};
        const std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> (x % 8));
        for (int i = 0; i < 4; ++i) {
            std::uint8_t& b = planes[i][BITMAP_ROW_BYTES * y + x / 8];
            b = (colour & (8 >> i)) ? (b | mask) : (b & ~mask);
        }
    }
    // Every pixel of rows y0..y1 that is set in the plane; by default the
    // drawing rows (below SVGA the rows outside them are a neighbour's).
    static std::set<std::pair<int, int>> pixels(const std::uint8_t* plane, int y0 = -1, int y1 = -1)
    {
        if (y0 < 0) {
            y0 = drawing_top(disp.screen_kind);
            y1 = drawing_bottom(disp.screen_kind);
        }
        std::set<std::pair<int, int>> out;
        for (int y = y0; y <= y1; ++y)
            for (int x = 0; x < BITMAP_WIDTH; ++x)
                if (bit(plane, x, y))
                    out.insert({x, y});
        return out;
    }
};
