// The planetarium's star layer at star level 80 (257530 stars, pages from
// all three catalogue files) against a loop that only projects the same
// points, and the ratio of the two.
#include "planetarium/data/builtin_stars.h"
#include "planetarium/program/state.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/projection.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/stars/star_pages.h"
#include "planetarium/stars/stars.h"
#include "planetarium/tests/support/views.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> bitmap_block(COLOUR_BLOCK_SVGA);
std::vector<std::vector<std::uint8_t>> cache(26, std::vector<std::uint8_t>(6000));
std::vector<star_point> all_points;  // the same stars, decoded once

std::FILE* open_share(const char* name)
{
    return std::fopen((std::string(SUITE_SOURCE_DIR) + "/share/halvorin/" + name).c_str(), "rb");
}

// A view toward the centre of the Milky Way, where the stars are densest.
void set_up()
{
    reset_state();
    disp.screen_kind = SCREEN_SVGA;
    set_display_geometry();
    place_planes(bitmap_block.data(), true);
    prog.data_file = open_share("halvorin.dat");
    prog.dt1_file = open_share("halvorin.dt1");
    prog.dt2_file = open_share("halvorin.dt2");
    if (!prog.data_file || !prog.dt1_file || !prog.dt2_file) {
        std::fprintf(stderr, "catalogue files not found under %s/share/halvorin\n",
                     SUITE_SOURCE_DIR);
        std::exit(1);
    }
    for (int p = 0; p < 26; ++p) {
        std::fseek(prog.data_file, 6000L * p, SEEK_SET);
        if (std::fread(cache[p].data(), 1, 6000, prog.data_file) != 6000)
            std::exit(1);
        buffers.page_cache[p] = cache[p].data();
    }
    vs.star_level = 80;
    vs.star_brightness = 6;
    vs.zoom = 12.5f;
    run.stars_shown = star_count_table[80];
    run.zoom_scale = 1.25f;
    projection_inputs in;
    in.zoom = vs.zoom;
    in.zoom_scale = run.zoom_scale;
    in.screen_kind = SCREEN_SVGA;
    aim_projection_at(star_point_from_ra_dec_deg(266.4, -29.0), in);

    all_points.assign(builtin_stars, builtin_stars + builtin_star_count);
    for (std::int32_t first = 0; first < run.stars_shown - builtin_star_count;
         first += STARS_PER_PAGE) {
        load_star_page(static_cast<std::int16_t>(first / STARS_PER_PAGE));
        const std::int32_t n_here =
            std::min<std::int32_t>(STARS_PER_PAGE, run.stars_shown - builtin_star_count - first);
        all_points.insert(all_points.end(), star_page.buffer, star_page.buffer + n_here);
    }
    reset_star_pages();
}

void full_star_redraw(benchmark::State& state)
{
    for (auto _ : state) {
        clear_bitmap();
        reset_star_pages();  // every page read again, as after another view
        draw_stars();
        benchmark::DoNotOptimize(disp.plane_a[BITMAP_ROW_BYTES * 312 + 52]);
    }
    state.SetItemsProcessed(state.iterations() * run.stars_shown);
}
BENCHMARK(full_star_redraw)->Unit(benchmark::kMillisecond);

void bare_projection(benchmark::State& state)
{
    const projector p = current_projector(false);
    for (auto _ : state) {
        std::int32_t kept = 0;
        for (const star_point& s : all_points)
            kept += project(p, projection_kind::window, s).y != REJECTED;
        benchmark::DoNotOptimize(kept);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(all_points.size()));
}
BENCHMARK(bare_projection)->Unit(benchmark::kMillisecond);

class keep_times : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> real_time;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Single runs, or the median when repetitions are asked for.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                real_time[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    set_up();
    benchmark::Initialize(&argc, argv);
    keep_times reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double redraw = reporter.real_time["full_star_redraw"];
    const double bare = reporter.real_time["bare_projection"];
    if (redraw > 0 && bare > 0)
        std::printf("star redraw / bare projection of the same %zu points: %.2f\n",
                    all_points.size(), redraw / bare);
    benchmark::Shutdown();
    return 0;
}
