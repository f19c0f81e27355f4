// The display modes, the BIOS-style mode switch and the scan-out of every
// mode to an indexed frame with its palette.
#include <algorithm>
#include <cstring>

#include "platform/pc/machine.h"
#include "platform/pc/pc.h"

namespace pc {

namespace {

constexpr mode_info modes[] = {
    {0x03, mode_layout::text, 640, 400, 160, 16},
    {0x07, mode_layout::text, 640, 400, 160, 16},
    {0x06, mode_layout::cga2, 640, 200, 80, 8},
    {0x10, mode_layout::planar16, 640, 350, 80, 14},
    {0x12, mode_layout::planar16, 640, 480, 80, 16},
    {0x13, mode_layout::linear256, 320, 200, 320, 8},
    {0x6A, mode_layout::planar16, 800, 600, 100, 16},
    {0x62, mode_layout::linear256, 640, 480, 640, 16},
    {0x63, mode_layout::linear256, 800, 600, 800, 16},
    {0x64, mode_layout::linear256, 1024, 768, 1024, 16},
    {0x6C, mode_layout::planar16, 1024, 768, 128, 16},
};
constexpr mode_info hercules{0xFF, mode_layout::hercules, 720, 348, 90, 14};

// CGA's sixteen colours as EGA palette values.
constexpr std::uint8_t cga_to_ega[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                         0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

bool is_svga_mode(const mode_info& mode)
{
    return mode.bios == 0x6A || mode.bios == 0x6C || (mode.bios >= 0x62 && mode.bios <= 0x64);
}

// The page the CRTC shows, for drawing the mouse pointer on the right one.
std::uint16_t shown_page()
{
    const machine& m = the();
    if (m.mode->bios != 0x10)
        return 0;
    const unsigned start = static_cast<unsigned>(m.vga.crtc[0x0C]) << 8 | m.vga.crtc[0x0D];
    return static_cast<std::uint16_t>(start / 0x8000);
}

void two_colour_frame(host_frame& frame, std::uint32_t ink)
{
    std::fill(std::begin(frame.palette), std::end(frame.palette), 0u);
    frame.palette[1] = ink;
}

}  // namespace

const mode_info* find_mode(std::uint8_t bios_mode)
{
    for (const mode_info& m : modes)
        if (m.bios == (bios_mode & 0x7F))
            return &m;
    return nullptr;
}

const mode_info& hercules_mode() { return hercules; }

bool adapter_has_mode(adapter_kind adapter, const mode_info& mode)
{
    const bool vga = adapter == adapter_kind::vga || adapter == adapter_kind::svga;
    switch (mode.layout) {
        case mode_layout::hercules:
            return adapter == adapter_kind::hercules;
        case mode_layout::text:
            if (mode.bios == 0x07)
                return adapter != adapter_kind::cga;
            return adapter != adapter_kind::hercules;
        case mode_layout::cga2:
            return adapter != adapter_kind::hercules;
        default:
            break;
    }
    if (is_svga_mode(mode))
        return adapter == adapter_kind::svga && the().options.chipset != 0;
    if (mode.bios == 0x10)
        return vga || adapter == adapter_kind::ega;
    return vga;
}

int screen_width() { return the().mode->width; }
int screen_height() { return the().mode->layout == mode_layout::text ? 200 : the().mode->height; }

void set_mode(const mode_info& mode, bool clear)
{
    machine& m = the();
    m.mode = &mode;
    m.page = 0;
    m.cursor_col.fill(0);
    m.cursor_row.fill(0);
    vga_mode_registers(mode);
    vga_default_dac(mode);
    m.legacy.herc_mode =
        mode.layout == mode_layout::hercules ? 0x0A : (mode.bios == 0x07 ? 0x08 : 0x00);
    m.legacy.herc_config = mode.layout == mode_layout::hercules ? 0x03 : 0x00;
    m.legacy.cga_mode = mode.layout == mode_layout::cga2 ? 0x1E : 0x29;
    m.legacy.cga_colour = mode.layout == mode_layout::cga2 ? 0x0F : 0x30;
    if (clear) {
        for (auto& plane : m.vga.planes)
            std::fill(plane.begin(), plane.end(), 0);
        std::fill(m.vga.linear.begin(), m.vga.linear.end(), 0);
        auto& ram = m.legacy.ram;
        if (mode.layout == mode_layout::text) {
            const std::size_t base = mode.bios == 0x07 ? 0 : 0x8000;
            for (std::size_t i = 0; i < 0x8000; i += 2) {
                ram[base + i] = 0x20;
                ram[base + i + 1] = 0x07;
            }
        } else if (mode.layout == mode_layout::cga2) {
            std::fill(ram.begin() + 0x8000, ram.end(), 0);
        } else if (mode.layout == mode_layout::hercules) {
            std::fill(ram.begin(), ram.end(), 0);
        }
    }
    m.dirty = true;
}

}  // namespace pc

using namespace pc;

namespace {

void scan_mode(host_frame& frame);

// A monochrome monitor shows the brightness of each colour, as the VGA BIOS
// sums colours to greys for one.
void to_greys(host_frame& frame)
{
    for (std::uint32_t& c : frame.palette) {
        const std::uint32_t r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
        const std::uint32_t y = (30 * r + 59 * g + 11 * b + 50) / 100;
        c = y << 16 | y << 8 | y;
    }
}

}  // namespace

void pc_scanout(host_frame& frame)
{
    scan_mode(frame);
    if (the().options.mono)
        to_greys(frame);
}

namespace {

void scan_mode(host_frame& frame)
{
    machine& m = the();
    const mode_info& mode = *m.mode;
    if (mode.layout == mode_layout::text) {
        text_scanout(frame);
        return;
    }
    const int w = mode.width, h = mode.height;
    frame.width = w;
    frame.height = h;
    frame.pixels.assign(static_cast<std::size_t>(w) * h, 0);
    auto& px = frame.pixels;
    const bool pointer =
        m.mouse.installed && m.mouse.show_counter >= 0 && m.mouse.crt_page == shown_page();

    switch (mode.layout) {
        case mode_layout::cga2: {
            const auto& ram = m.legacy.ram;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::size_t at = 0x8000 + (y & 1) * 0x2000 + 80 * (y / 2) + x / 8;
                    px[static_cast<std::size_t>(y) * w + x] = (ram[at] >> (7 - (x & 7))) & 1;
                }
            if (pointer)
                mouse_overlay(px, w, h, 1);
            two_colour_frame(frame, ega_rgb(cga_to_ega[m.legacy.cga_colour & 0x0F]));
            return;
        }
        case mode_layout::hercules: {
            const auto& ram = m.legacy.ram;
            const std::size_t base = (m.legacy.herc_mode & 0x80) ? 0x8000 : 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::size_t at = base + 0x2000 * (y & 3) + 90 * (y / 4) + x / 8;
                    px[static_cast<std::size_t>(y) * w + x] = (ram[at] >> (7 - (x & 7))) & 1;
                }
            if (pointer)
                mouse_overlay(px, w, h, 1);
            two_colour_frame(frame, (m.legacy.herc_mode & 0x08) ? 0xE8E8E8u : 0u);
            return;
        }
        case mode_layout::planar16: {
            const vga_core& v = m.vga;
            const std::size_t start = static_cast<std::size_t>(v.crtc[0x0C]) << 8 | v.crtc[0x0D];
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::size_t at =
                        (start + static_cast<std::size_t>(y) * mode.row_bytes + x / 8) %
                        plane_bytes;
                    const int bit = 7 - (x & 7);
                    std::uint8_t c = 0;
                    for (int p = 0; p < 4; ++p)
                        c |= static_cast<std::uint8_t>(((v.planes[p][at] >> bit) & 1) << p);
                    px[static_cast<std::size_t>(y) * w + x] = c & v.attr[0x12];
                }
            if (pointer)
                mouse_overlay(px, w, h, 0x0F);
            const bool dac = m.adapter == adapter_kind::vga || m.adapter == adapter_kind::svga;
            const std::uint8_t high = static_cast<std::uint8_t>((v.attr[0x14] & 0x0C) << 4);
            for (auto& p : px) {
                const std::uint8_t reg = v.attr[p & 0x0F] & 0x3F;
                p = dac ? static_cast<std::uint8_t>(reg | high) : reg;
            }
            for (int i = 0; i < 256; ++i)
                frame.palette[i] = dac ? palette_rgb(v.dac[i][0], v.dac[i][1], v.dac[i][2])
                                       : (i < 64 ? ega_rgb(static_cast<std::uint8_t>(i)) : 0u);
            return;
        }
        case mode_layout::linear256: {
            const vga_core& v = m.vga;
            std::copy_n(v.linear.begin(), px.size(), px.begin());
            if (pointer)
                mouse_overlay(px, w, h, 0xFF);
            for (int i = 0; i < 256; ++i)
                frame.palette[i] = palette_rgb(v.dac[i][0], v.dac[i][1], v.dac[i][2]);
            return;
        }
        default:
            return;
    }
}

}  // namespace
