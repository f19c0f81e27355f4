// What the planetarium benchmarks share: the three shipped catalogue files
// opened with the first 26 pages cached and star level 80 (257530 stars),
// the points of those stars decoded once, the bare projection loop over
// them, and a reporter that keeps each benchmark's time for the ratios.
#pragma once

#include "planetarium/base/star_levels.h"
#include "planetarium/data/builtin_stars.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/projection.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/stars/star_pages.h"
#include "planetarium/state/state.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace bench_catalogue {

inline std::FILE* open_share(const char* name)
{
    return std::fopen((std::string(SUITE_SOURCE_DIR) + "/share/halvorin/" + name).c_str(), "rb");
}

// Opens the files into prog, caches pages 0-25 in `cache` and shows level 80.
inline void open_star_files(std::vector<std::vector<std::uint8_t>>& cache)
{
    prog.data_file = open_share("halvorin.dat");
    prog.dt1_file = open_share("halvorin.dt1");
    prog.dt2_file = open_share("halvorin.dt2");
    if (!prog.data_file || !prog.dt1_file || !prog.dt2_file) {
        std::fprintf(stderr, "catalogue files not found under %s/share/halvorin\n",
                     SUITE_SOURCE_DIR);
        std::exit(1);
    }
    cache.assign(26, std::vector<std::uint8_t>(6000));
    for (int p = 0; p < 26; ++p) {
        std::fseek(prog.data_file, 6000L * p, SEEK_SET);
        if (std::fread(cache[p].data(), 1, 6000, prog.data_file) != 6000)
            std::exit(1);
        buffers.page_cache[p] = cache[p].data();
    }
    vs.star_level = 80;
    run.stars_shown = star_count_table[80];
}

// A fresh state on an SVGA screen drawing into `bitmap`, with the files open
// as open_star_files leaves them.
inline void set_up_svga_with_stars(std::vector<std::uint8_t>& bitmap,
                                   std::vector<std::vector<std::uint8_t>>& cache)
{
    reset_state();
    disp.screen_kind = SCREEN_SVGA;
    set_display_geometry();
    place_planes(bitmap.data(), true);
    open_star_files(cache);
}

// The points of the stars shown, built-in table first, then the pages.
inline std::vector<star_point> shown_star_points()
{
    std::vector<star_point> all(builtin_stars, builtin_stars + builtin_star_count);
    for (std::int32_t first = 0; first < run.stars_shown - builtin_star_count;
         first += STARS_PER_PAGE) {
        load_star_page(static_cast<std::int16_t>(first / STARS_PER_PAGE));
        const std::int32_t n_here =
            std::min<std::int32_t>(STARS_PER_PAGE, run.stars_shown - builtin_star_count - first);
        all.insert(all.end(), star_page.buffer, star_page.buffer + n_here);
    }
    reset_star_pages();
    return all;
}

// Redraws from a clear bitmap with every page read again, as after another
// view.
template <typename draw_fn>
void redraw_loop(benchmark::State& state, draw_fn draw)
{
    for (auto _ : state) {
        clear_bitmap();
        reset_star_pages();
        draw();
        benchmark::DoNotOptimize(disp.plane_b[BITMAP_ROW_BYTES * 312 + 52]);
    }
    state.SetItemsProcessed(state.iterations() * run.stars_shown);
}

// Only the window projection of every point, with the current view.
inline void bare_projection_loop(benchmark::State& state, const std::vector<star_point>& points)
{
    const projector p = current_projector(false);
    for (auto _ : state) {
        std::int32_t kept = 0;
        for (const star_point& s : points)
            kept += project(p, projection_kind::window, s).y != REJECTED;
        benchmark::DoNotOptimize(kept);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}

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

// Runs the benchmarks and prints `what`: the first's time over the second's.
inline int run_and_report_ratio(int argc, char** argv, const char* first, const char* second,
                                const char* what)
{
    benchmark::Initialize(&argc, argv);
    keep_times reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double a = reporter.real_time[first], b = reporter.real_time[second];
    if (a > 0 && b > 0)
        std::printf("%s: %.2f\n", what, a / b);
    benchmark::Shutdown();
    return 0;
}

// Runs `name`, the redraw loop over `draw`, against the bare projection of
// `points`, and prints "`what` / bare projection of the same N `unit`".
template <typename draw_fn>
int run_redraw_against_projection(int argc, char** argv, const char* name, draw_fn draw,
                                  const std::vector<star_point>& points, const char* what,
                                  const char* unit)
{
    benchmark::RegisterBenchmark(name, [draw](benchmark::State& state) {
        redraw_loop(state, draw);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("bare_projection", [&points](benchmark::State& state) {
        bare_projection_loop(state, points);
    })->Unit(benchmark::kMillisecond);
    const std::string ratio = std::string(what) + " / bare projection of the same " +
                              std::to_string(points.size()) + " " + unit;
    return run_and_report_ratio(argc, argv, name, "bare_projection", ratio.c_str());
}

}  // namespace bench_catalogue
