// The planetarium's star layer at star level 80 (257530 stars, pages from
// all three catalogue files) against a loop that only projects the same
// points, and the ratio of the two.
#include "bench/star_catalogue.h"

#include "planetarium/render/bitmap.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/stars/stars.h"
#include "planetarium/tests/support/views.h"

#include <string>

namespace {

std::vector<std::uint8_t> bitmap_block(COLOUR_BLOCK_SVGA);
std::vector<std::vector<std::uint8_t>> cache;
std::vector<star_point> all_points;  // the same stars, decoded once

// A view toward the centre of the Milky Way, where the stars are densest.
void set_up()
{
    reset_state();
    disp.screen_kind = SCREEN_SVGA;
    set_display_geometry();
    place_planes(bitmap_block.data(), true);
    bench_catalogue::open_star_files(cache);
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

void full_star_redraw(benchmark::State& state) { bench_catalogue::redraw_loop(state, draw_stars); }
BENCHMARK(full_star_redraw)->Unit(benchmark::kMillisecond);

void bare_projection(benchmark::State& state)
{
    bench_catalogue::bare_projection_loop(state, all_points);
}
BENCHMARK(bare_projection)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    set_up();
    const std::string what = "star redraw / bare projection of the same " +
                             std::to_string(all_points.size()) + " points";
    return bench_catalogue::run_and_report_ratio(argc, argv, "full_star_redraw", "bare_projection",
                                                 what.c_str());
}
