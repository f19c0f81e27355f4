// A full redraw of the planetarium's view at star level 80 with the Milky
// Way filled, the fine grid, the ecliptic, the guidelines, all eight
// constellation line groups, the horizon with its zenith symbol and ticks,
// the frame, the centre ellipse and the field circles, against a loop that
// only projects the same stars, and the ratio of the two.
#include "bench/star_catalogue.h"

#include "planetarium/program/program.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/stars/grid_blocks.h"
#include "planetarium/view/horizon_ring.h"
#include "planetarium/view/sky_state.h"

namespace {

std::vector<std::uint8_t> bitmap_block(COLOUR_BLOCK_SVGA);
std::vector<std::vector<std::uint8_t>> cache;
std::vector<std::vector<std::uint8_t>> grid_memory(GRID_BLOCKS);
std::vector<std::uint8_t> guideline_memory(9780);
std::vector<star_point> all_points;

// Seen from latitude -29 with the centre of the Milky Way at the zenith
// (sidereal angle 176.4 degrees), looking north 60 degrees up: the star
// clouds, the horizon and the ecliptic all in view.
void set_up()
{
    bench_catalogue::set_up_svga_with_stars(bitmap_block, cache);
    prog.sin_obliquity = std::sin(23.445788 * 0.0174532925199);
    prog.cos_obliquity = std::cos(23.445788 * 0.0174532925199);
    load_ecliptic_and_names();
    for (int i = 0; i < GRID_BLOCKS; ++i) {
        grid_memory[i].assign(static_cast<std::size_t>(grid_block_layouts[i].bytes), 0);
        buffers.grid_blocks[i] = grid_memory[i].data();
    }
    buffers.grids_allocated[0] = buffers.grids_allocated[1] = 1;
    load_grid_blocks();
    std::fseek(prog.data_file, 195848, SEEK_SET);
    if (std::fread(guideline_memory.data(), 1, guideline_memory.size(), prog.data_file) !=
        guideline_memory.size())
        std::exit(1);
    buffers.guideline_table = guideline_memory.data();

    vs.star_brightness = 6;
    vs.zoom = 12.5f;
    run.zoom_scale = 1.25f;
    vs.milky_way_on = 1, vs.milky_way_style = 3;
    vs.ra_dec_on = vs.ra_dec_fine = vs.ra_dec_dotted = 1;
    vs.ecliptic_on = vs.ecliptic_dotted = 1;
    vs.guidelines_on = 1;
    vs.con_lines_on = 1, vs.con_line_set = 8;
    vs.horizon_on = 1, vs.horizon_style = 3;
    vs.outline_mode = 3, vs.circles_on = 1, vs.circle_set = 7;
    // The layers of the other subsystems stay off.
    vs.con_labels_on = vs.star_labels_on = vs.planets_on = vs.messier_on = 0;
    vs.params_on = vs.help_on = vs.cursor_mode = 0;

    const horizon_frame h = horizon_frame_of_date(176.4 * 0.0174532925199, -29.0f);
    frames.zenith = frames.zenith_of_date = h.zenith;
    frames.north_point = frames.north_point_of_date = h.north_point;
    frames.east_point = frames.east_point_of_date = h.east_point;
    vs.direction = 0.0f;
    vs.elevation = 60.0f;
    const view_axes v = view_axes_for(h, vs.direction, vs.elevation, false, false);
    const view_axes d = view_axes_for(h, vs.direction, vs.elevation, false, true);
    frames.view_left = v.left, frames.view_up = v.up, frames.view_centre = v.centre;
    frames.view_heading = v.heading;
    frames.view_left_of_date = d.left, frames.view_up_of_date = d.up;
    frames.view_centre_of_date = d.centre, frames.view_heading_of_date = d.heading;
    set_projection(frames.view_left, frames.view_up, frames.view_centre);
    update_horizon_ring();
    all_points = bench_catalogue::shown_star_points();
}

}  // namespace

int main(int argc, char** argv)
{
    set_up();
    return bench_catalogue::run_redraw_against_projection(
        argc, argv, "full_redraw_with_sky_lines", redraw_sky, all_points,
        "full redraw with the sky lines", "stars");
}
