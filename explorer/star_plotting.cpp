// Star plotting: one pixel a star in the colour of its class. The planes
// are filled from the highest star down and the EGA page from star 0 up, so
// on a shared pixel VGA shows the lower star number and EGA the higher.
#include "explorer/star_plotting.h"

#include <cstring>

#include "explorer/state.h"
#include "explorer/video.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"

namespace {

constexpr int row_bytes = 80;
constexpr std::uint16_t gc_port = 0x3CE;

// The near class 255 and anything else outside the map is colour 0.
std::uint8_t colour_of(std::uint8_t brightness)
{
    return brightness < 16 ? disp.colour_map[brightness] : 0;
}

bool on_screen(std::int16_t x, std::int16_t y)
{
    return x >= 0 && x < disp.screen_width && y >= 0 && y < disp.screen_height;
}

void plot_into_planes()
{
    const int planes = prog.display_kind == 1 ? 4 : 3;
    for (int i = prog.star_count - 1; i >= 0; --i) {
        const std::uint8_t c = work.brightness_class[i];
        if (c == 0 || !on_screen(work.screen_x[i], work.screen_y[i]))
            continue;
        const std::uint8_t colour = colour_of(c);
        const int byte = work.screen_y[i] * row_bytes + (work.screen_x[i] >> 3);
        const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (work.screen_x[i] & 7));
        for (int p = 0; p < planes; ++p) {
            std::uint8_t& b = work.off_screen_planes[p][byte];
            b = static_cast<std::uint8_t>(b & ~bit);
            if (colour & (1 << p))
                b = static_cast<std::uint8_t>(b | bit);
        }
    }
}

// Write mode 2: the bit mask picks the pixel, the latches loaded by the read
// keep the other seven, and the written value is the colour on every plane.
void plot_into_page()
{
    port_out16(gc_port, 0x0205);
    for (int i = 0; i < prog.star_count; ++i) {
        const std::uint8_t c = work.brightness_class[i];
        if (c == 0 || !on_screen(work.screen_x[i], work.screen_y[i]))
            continue;
        const std::uint16_t segment = disp.shown_page == 1 ? ega_page1_segment : ega_page0_segment;
        const auto offset =
            static_cast<std::uint16_t>(work.screen_y[i] * row_bytes + (work.screen_x[i] >> 3));
        port_out16(gc_port,
                   static_cast<std::uint16_t>(0x08 | (0x80 >> (work.screen_x[i] & 7)) << 8));
        mem_read8(segment, offset);
        mem_write8(segment, offset, colour_of(c));
    }
}

void clear_planes_in_use()
{
    const int planes = prog.display_kind == 1 ? 4 : 3;
    for (int p = 0; p < planes; ++p)
        if (work.off_screen_planes[p])
            std::memset(work.off_screen_planes[p], 0, plane_bytes);
}

}  // namespace

void plot_stars_planes_386() { plot_into_planes(); }
void plot_stars_planes_8086() { plot_into_planes(); }
void plot_stars_direct_386() { plot_into_page(); }
void plot_stars_direct_8086() { plot_into_page(); }

void plot_stars_386()
{
    if (prog.display_kind == 0)
        plot_stars_direct_386();
    else
        plot_stars_planes_386();
}

void plot_stars_8086()
{
    if (prog.display_kind == 0)
        plot_stars_direct_8086();
    else
        plot_stars_planes_8086();
}

void clear_planes_386() { clear_planes_in_use(); }
void clear_planes_8086() { clear_planes_in_use(); }
