// The emulated PC's per-frame video work: a four-plane copy of a 640x480
// screen through the map mask, and the scan-out of 640x480 and 800x600
// sixteen-colour frames. Both run once per presented frame (20 a second).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/pc/memory.h"
#include "platform/pc/pc.h"
#include "platform/pc/ports.h"
#include "platform/pc/video_bios.h"

namespace {

void reset_vga(std::uint8_t mode)
{
    host_options o;
    o.backend = "headless";
    pc_reset(o);
    bios_set_video_mode(mode);
}

void BM_PlanarBlit640x480(benchmark::State& state)
{
    reset_vga(0x12);
    std::vector<std::uint8_t> plane(80 * 480, 0x5A);
    for (auto _ : state) {
        for (int p = 0; p < 4; ++p) {
            port_out16(0x3C4, static_cast<std::uint16_t>((1 << p) << 8 | 2));
            for (int row = 0; row < 480; ++row)
                mem_copy_to(0xA000, static_cast<std::uint16_t>(row * 80), plane.data() + row * 80,
                            80);
        }
    }
}
BENCHMARK(BM_PlanarBlit640x480);

void BM_Scanout(benchmark::State& state)
{
    reset_vga(static_cast<std::uint8_t>(state.range(0)));
    host_frame frame;
    for (auto _ : state) {
        pc_scanout(frame);
        benchmark::DoNotOptimize(frame.pixels.data());
    }
}
BENCHMARK(BM_Scanout)->Arg(0x12)->Arg(0x6A);

}  // namespace

BENCHMARK_MAIN();
