// The explorer's star field for all 7780 stars: one update and projection,
// and one whole frame (update, projection, near and special stars,
// plotting and presentation on the emulated VGA), each against a bare
// double-precision perspective projection of the same stars. The counter
// vs_bare_projection is the ratio of the two times.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "explorer/frame.h"
#include "explorer/star_catalogue.h"
#include "explorer/star_field.h"
#include "explorer/startup.h"
#include "explorer/state.h"
#include "explorer/video.h"
#include "platform/host/host.h"
#include "platform/pc/pc.h"

namespace {

struct pixel {
    std::int16_t x, y;
};

// Catalogue positions in light years, as a plain program would hold them.
struct plain_star {
    double x, y, z;
};

const std::vector<plain_star>& plain_catalogue()
{
    static const std::vector<plain_star> stars = [] {
        std::vector<plain_star> s;
        for (int i = 0; i < catalogue_stars; ++i)
            s.push_back({star_catalogue.x[i] / 256.0, star_catalogue.y[i] / 256.0,
                         star_catalogue.z[i] / 256.0});
        return s;
    }();
    return stars;
}

// Each star relative to the viewer, divided by its depth, onto the screen.
int bare_projection(double viewer_y, std::vector<pixel>& out)
{
    int shown = 0;
    for (const plain_star& s : plain_catalogue()) {
        const double dx = s.x, dy = s.y - viewer_y, dz = s.z;
        if (dy <= 0)
            continue;
        const double x = 320 + 480 * dx / dy, y = 240 - 480 * dz / dy;
        if (x < 0 || x >= 640 || y < 0 || y >= 480)
            continue;
        out[shown++] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    }
    return shown;
}

double bare_seconds_per_pass()
{
    std::vector<pixel> out(catalogue_stars);
    constexpr int passes = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < passes; ++i) {
        benchmark::DoNotOptimize(bare_projection(-5000.0 + (i & 1) * 0.01, out));
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / passes;
}

void set_up_machine()
{
    host_options o;
    o.backend = "headless";
    o.adapter = "vga";
    pc_reset(o);
    reset_explorer_state();
    allocate_work_memory();
    setup_vga();
}

// The viewer steps a hundredth of a light year to and fro, so that every
// pass updates every star.
void step_viewer(int i) { viewer.viewer_position.y = -start_distance + (i & 1) * hundredth_ly; }

void report_ratio(benchmark::State& state, std::chrono::steady_clock::duration spent)
{
    const double per_pass =
        std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
    state.counters["vs_bare_projection"] = per_pass / bare_seconds_per_pass();
}

void BM_BareProjection(benchmark::State& state)
{
    std::vector<pixel> out(catalogue_stars);
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(bare_projection(-5000.0 + (++i & 1) * 0.01, out));
}
BENCHMARK(BM_BareProjection);

// Runs one pass per iteration from the start position and reports its
// time against the bare loop's.
void run_passes(benchmark::State& state, void (*pass)())
{
    set_up_machine();
    int i = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        step_viewer(++i);
        pass();
        benchmark::ClobberMemory();
    }
    report_ratio(state, std::chrono::steady_clock::now() - start);
}

void update_and_project_pass()
{
    update_after_move();
    project_stars();
}

void BM_StarFieldUpdateAndProject(benchmark::State& state)
{
    run_passes(state, update_and_project_pass);
}
BENCHMARK(BM_StarFieldUpdateAndProject);

void BM_StarFieldFrame(benchmark::State& state) { run_passes(state, frame_update_draw); }
BENCHMARK(BM_StarFieldFrame);

}  // namespace

BENCHMARK_MAIN();
