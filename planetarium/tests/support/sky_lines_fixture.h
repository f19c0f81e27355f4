// A bitmap with a view set up for the sky line layers: the frames of the
// catalogue and of the date both centred on one direction with north up,
// the grid blocks computed, the ecliptic ring computed, and helpers that
// read back what a layer drew.
#pragma once

#include "planetarium/base/star_point.h"
#include "planetarium/render/fonts.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/stars/grid_blocks.h"
#include "planetarium/state/state.h"
#include "planetarium/tests/support/bitmap_fixture.h"
#include "planetarium/view/sky_state.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

struct sky_lines_bitmap : test_bitmap {
    std::vector<std::vector<std::uint8_t>> blocks;

    explicit sky_lines_bitmap(std::uint8_t kind = SCREEN_VGA, float zoom = 10.0f, bool mono = false)
        : test_bitmap(kind, mono)
    {
        for (int i = 0; i < GRID_BLOCKS; ++i) {
            blocks.emplace_back(static_cast<std::size_t>(grid_block_layouts[i].bytes));
            compute_grid_block(i, blocks.back().data());
            buffers.grid_blocks[i] = blocks.back().data();
        }
        buffers.grids_allocated[0] = buffers.grids_allocated[1] = 1;
        prog.sin_obliquity = std::sin(23.445788 * 0.0174532925199);
        prog.cos_obliquity = std::cos(23.445788 * 0.0174532925199);
        load_ecliptic_and_names();
        set_zoom(zoom);
        // Every layer off and plain; a test switches on what it looks at.
        vs.milky_way_on = vs.ra_dec_on = vs.ecliptic_on = vs.guidelines_on = 0;
        vs.con_lines_on = vs.horizon_on = vs.circles_on = vs.outline_mode = 0;
        vs.ra_dec_dotted = vs.ecliptic_dotted = vs.guidelines_dotted = 0;
        vs.cursor_mode = 0;
    }

    static void set_zoom(float zoom)
    {
        vs.zoom = zoom;
        run.zoom_scale = static_cast<float>(zoom * 0.1);
    }

    // Both frames toward right ascension and declination (degrees), north up.
    static void aim_at(double ra_deg, double dec_deg)
    {
        const double r = ra_deg * 0.0174532925199, d = dec_deg * 0.0174532925199;
        const double c[3] = {std::cos(d) * std::cos(r), std::cos(d) * std::sin(r), std::sin(d)};
        const double u[3] = {-std::sin(d) * std::cos(r), -std::sin(d) * std::sin(r), std::cos(d)};
        const double l[3] = {u[1] * c[2] - u[2] * c[1], u[2] * c[0] - u[0] * c[2],
                             u[0] * c[1] - u[1] * c[0]};
        auto v = [](const double* a) {
            return vec3{static_cast<float>(a[0]), static_cast<float>(a[1]),
                        static_cast<float>(a[2])};
        };
        frames.view_left = frames.view_left_of_date = v(l);
        frames.view_up = frames.view_up_of_date = v(u);
        frames.view_centre = frames.view_centre_of_date = v(c);
        set_projection(frames.view_left, frames.view_up, frames.view_centre);
    }

    // The pixels of a plane in the rows the screen shows. Below SVGA a plane's
    // margin rows are its neighbour's, so only these rows are its own.
    static std::set<std::pair<int, int>> visible(const std::uint8_t* plane)
    {
        return pixels(plane, disp.window_y, disp.window_y + disp.screen_rows - 1);
    }

    // Every set pixel of the drawing rows with the colour it shows.
    static std::map<std::pair<int, int>, int> drawn()
    {
        std::map<std::pair<int, int>, int> out;
        for (int y = drawing_top(disp.screen_kind); y <= drawing_bottom(disp.screen_kind); ++y)
            for (int x = 0; x < BITMAP_WIDTH; ++x)
                if (const int c = colour_at(x, y))
                    out[{x, y}] = c;
        return out;
    }

    // The colours found within `r` pixels of (x, y).
    static std::map<int, int> colours_near(int x, int y, int r = 1)
    {
        std::map<int, int> out;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (x + dx >= 0 && x + dx < BITMAP_WIDTH && y + dy >= 0 && y + dy < BITMAP_ROWS)
                    if (const int c = colour_at(x + dx, y + dy))
                        ++out[c];
        return out;
    }
};

// Every ink pixel of the 8x8 text at (x, y) is set: the words and symbols
// the layers write (they draw transparently, so other lines may cross).
inline bool shows_text(int x, int y, const char* s)
{
    for (int i = 0; s[i]; ++i)
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if (big_font[static_cast<std::size_t>(8 * static_cast<unsigned char>(s[i]) + r)] &
                    (0x80 >> c))
                    if (!test_bitmap::colour_at(x + 8 * i + c, y + r))
                        return false;
    return true;
}

// Distance from a point to the segment a-b, pixels.
inline double segment_distance(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}
