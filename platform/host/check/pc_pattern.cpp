// pc_pattern: the emulated VGA in mode 12h with a known picture drawn through
// its registers (write mode 2, one pixel at a time through the bit mask),
// shown by whichever host back end the options name. Esc ends it.
#include <cstdio>

#include "platform/host/host.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/memory.h"
#include "platform/pc/pc.h"
#include "platform/pc/ports.h"
#include "platform/pc/video_bios.h"

namespace {

int pattern_main(int, char**)
{
    bool shown = false;  // tells the check the picture is up
    host_set_frame_hook([&shown](const host_frame& f) {
        if (shown || f.width != 640 || f.height != 480)
            return;
        shown = true;
        std::printf("shown %dx%d\n", f.width, f.height);
        std::fflush(stdout);
    });
    bios_set_video_mode(0x12);
    port_out16(0x3CE, 0x0205);  // write mode 2
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const auto offset = static_cast<std::uint16_t>(y * 80 + x / 8);
            port_out16(0x3CE, static_cast<std::uint16_t>((0x80 >> (x & 7)) << 8 | 8));
            mem_read8(0xA000, offset);  // load the latches
            mem_write8(0xA000, offset, static_cast<std::uint8_t>((x + 3 * y) & 15));
        }
    port_out16(0x3CE, 0x0005);
    port_out16(0x3CE, 0xFF08);
    while ((kbd_read() >> 8) != 0x01) {
    }
    host_set_frame_hook(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return pc_run(argc, argv, pattern_main); }
