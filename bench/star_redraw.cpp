// The planetarium's star layer at star level 80 (257530 stars, pages from
// all three catalogue files) against a loop that only projects the same
// points, and the ratio of the two.
#include "bench/star_catalogue.h"

#include "planetarium/render/bitmap.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/stars/stars.h"
#include "planetarium/tests/support/views.h"

namespace {

std::vector<std::uint8_t> bitmap_block(COLOUR_BLOCK_SVGA);
std::vector<std::vector<std::uint8_t>> cache;
std::vector<star_point> all_points;  // the same stars, decoded once

// A view toward the centre of the Milky Way, where the stars are densest.
void set_up()
{
    bench_catalogue::set_up_svga_with_stars(bitmap_block, cache);
    vs.star_brightness = 6;
    vs.zoom = 12.5f;
    run.zoom_scale = 1.25f;
    projection_inputs in;
    in.zoom = vs.zoom;
    in.zoom_scale = run.zoom_scale;
    in.screen_kind = SCREEN_SVGA;
    aim_projection_at(star_point_from_ra_dec_deg(266.4, -29.0), in);
    all_points = bench_catalogue::shown_star_points();
}

}  // namespace

int main(int argc, char** argv)
{
    set_up();
    return bench_catalogue::run_redraw_against_projection(
        argc, argv, "full_star_redraw", draw_stars, all_points, "star redraw", "points");
}
