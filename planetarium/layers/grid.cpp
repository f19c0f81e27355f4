// The grid layer: the coarse and fine right-ascension and declination lines
// in the equator of the date, then the ecliptic in the catalogue frame.
#include "planetarium/layers/grid.h"

#include "planetarium/base/star_point.h"
#include "planetarium/devices/pointer.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/projection.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/stars/grid_blocks.h"
#include "planetarium/state/state.h"
#include "planetarium/view/sky_state.h"

// Unpacks the grid blocks into star points and draws their lines through one of four routines,
// picked by two independent choices: dotted or solid, polyline or segments. The polyline choice is
// made once per redraw and handed down to the helpers. Blocks 0 and 3 give the coarse grid, blocks
// 1, 2 and 4 the fine one, and the two sets have separate allocation flags. draw_grid puts the
// catalogue projection back even when no grid is drawn, since the ecliptic depends on it.
bool grid_in_polylines(std::uint8_t screen_kind, float zoom)
{
    return screen_kind == SCREEN_SVGA || zoom > 38.0f;
}

namespace {

// One line of a block: the steps + 1 points from point `first` on.
void draw_block_line(const std::uint8_t* block, int first, int steps, bool polylines)
{
    // The buffer is fixed, so steps must stay below PARALLEL_POINTS: steps + 1 points are copied.
    star_point points[PARALLEL_POINTS];
    // `first` counts points, not bytes; point 10 starts at byte 60.
    for (int j = 0; j <= steps; ++j)
        points[j] = star_point_from_bytes(block + 6 * (first + j));
    if (polylines)
        (vs.ra_dec_dotted ? draw_polyline_dotted : draw_polyline)(points, steps);
    else
        (vs.ra_dec_dotted ? draw_segments_dotted : draw_segments)(points, steps);
}

void draw_meridian(int block, int i, bool polylines)
{
    // The stride between meridians and the steps drawn are separate constants; the stride must
    // match how the block was filled.
    draw_block_line(buffers.grid_blocks[block], MERIDIAN_SLOTS * i, MERIDIAN_STEPS, polylines);
}

void draw_parallels(int block, bool polylines)
{
    for (int i = 0; i < grid_block_layouts[block].lines; ++i)
        draw_block_line(buffers.grid_blocks[block], PARALLEL_POINTS * i, PARALLEL_STEPS, polylines);
}

}  // namespace

void draw_grid()
{
    // The blocks hold right ascension and declination of the date.
    set_projection(frames.view_left_of_date, frames.view_up_of_date, frames.view_centre_of_date);
    const bool polylines = grid_in_polylines(disp.screen_kind, vs.zoom);
    // A non-zero ra_dec_fine turns the coarse lines to colour 8, so that the fine ones in colour 6
    // stand out.
    set_colour(vs.ra_dec_fine ? 8 : 6);
    if (vs.ra_dec_on && buffers.grids_allocated[0]) {
        if (vs.cursor_mode)
            move_mouse_cursor();
        for (int i = 0; i < MERIDIANS; ++i)
            draw_meridian(0, i, polylines);
        draw_parallels(3, polylines);
    }
    if (vs.ra_dec_on && buffers.grids_allocated[1] && vs.ra_dec_fine == 1) {
        set_colour(6);
        for (int i = 0; i < MERIDIANS; ++i) {
            draw_meridian(1, i, polylines);
            draw_meridian(2, i, polylines);
        }
        draw_parallels(4, polylines);
    }
    set_projection(frames.view_left, frames.view_up, frames.view_centre);
    if (vs.ecliptic_on && buffers.ecliptic_ring) {
        set_colour(1);
        (vs.ecliptic_dotted ? draw_polyline_dotted : draw_polyline)(buffers.ecliptic_ring,
                                                                    ECLIPTIC_POINTS - 1);
    }
}
