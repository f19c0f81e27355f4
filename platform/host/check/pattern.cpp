// host_pattern: shows a known 640x350 picture through the host and prints
// every input event, one a line. Esc or closing the window ends it; so does
// a 20 s limit, with status 1, so a check never hangs.
#include <cstdio>

#include "platform/host/host.h"

namespace {

constexpr std::uint32_t ega_colours[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Sixteen bars 40 pixels wide; the lower half runs backwards.
void draw(host_frame& f, bool& dirty)
{
    f.width = 640;
    f.height = 350;
    f.pixels.resize(640 * 350);
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) {
            int bar = x / 40;
            f.pixels[static_cast<std::size_t>(y) * 640 + x] =
                static_cast<std::uint8_t>(y < 175 ? bar : 15 - bar);
        }
    for (int i = 0; i < 16; ++i)
        f.palette[i] = ega_colours[i];
    dirty = true;
}

}  // namespace

int main()
{
    host_options options;
    std::string error;
    if (!host_read_options(options, error) || !host_start(options, error)) {
        std::fprintf(stderr, "host_pattern: %s\n", error.c_str());
        return 2;
    }
    host_set_scanout(draw);
    bool shown = false;  // tells the check the window is up and drawn
    host_set_frame_hook([&shown](const host_frame& f) {
        if (shown)
            return;
        shown = true;
        std::printf("shown %dx%d\n", f.width, f.height);
        std::fflush(stdout);
    });
    int status = 1;
    while (status == 1 && host_now_ms() < 20000) {
        host_present();
        for (const auto& e : host_pump()) {
            switch (e.kind) {
                case host_event_kind::key:
                    std::printf("key %d %d\n", e.scan, e.mods);
                    if (e.scan == 0x01)
                        status = 0;
                    break;
                case host_event_kind::text:
                    std::printf("text %d\n", e.character);
                    break;
                case host_event_kind::mouse_move:
                    std::printf("move %d %d\n", e.x, e.y);
                    break;
                case host_event_kind::mouse_button:
                    std::printf("%s %d %d %d\n", e.down ? "down" : "up", e.button, e.x, e.y);
                    break;
                case host_event_kind::break_key:
                    std::printf("break\n");
                    break;
                case host_event_kind::close:
                    std::printf("close\n");
                    status = 0;
                    break;
                case host_event_kind::modifiers:
                    std::printf("mods %d\n", e.mods);
                    break;
            }
            std::fflush(stdout);
        }
        host_idle();
    }
    if (!host_stop() && status == 0)
        status = 2;
    return status;
}
