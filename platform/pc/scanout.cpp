// The scan-out: every mode to an indexed frame with its palette, the mouse
// pointer drawn on top; and the change tracking that lets an unchanged
// display cost nothing and a changed one only its changed rows.
#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/pc/machine.h"
#include "platform/pc/pc.h"

namespace pc {

namespace {

// CGA's sixteen colours as EGA palette values.
constexpr std::uint8_t cga_to_ega[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x14, 0x07,
                                         0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F};

// The eight bits of a video byte as eight pixels of 0 or 1, leftmost pixel
// (bit 7) first in memory, so four planes combine into eight pixels with
// three shifts and ors.
struct bit_spread {
    std::uint64_t lanes[256];
    constexpr bit_spread() : lanes{}
    {
        for (int b = 0; b < 256; ++b) {
            std::uint64_t v = 0;
            for (int i = 0; i < 8; ++i)
                if (b >> (7 - i) & 1)
                    v |= std::uint64_t{1} << (8 * i);
            lanes[b] = v;
        }
    }
};
constexpr bit_spread spread_le{};

// The same, in this machine's byte order.
std::uint64_t spread(std::uint8_t b)
{
    if constexpr (std::endian::native == std::endian::little)
        return spread_le.lanes[b];
    else
        return __builtin_bswap64(spread_le.lanes[b]);
}

void store8(std::uint8_t* at, std::uint64_t v) { std::memcpy(at, &v, 8); }

// The page the CRTC shows, for drawing the mouse pointer on the right one.
std::uint16_t shown_page()
{
    const machine& m = the();
    if (m.mode->bios != 0x10)
        return 0;
    const unsigned start = static_cast<unsigned>(m.vga.crtc[0x0C]) << 8 | m.vga.crtc[0x0D];
    return static_cast<std::uint16_t>(start / 0x8000);
}

std::size_t display_start()
{
    const vga_core& v = the().vga;
    return static_cast<std::size_t>(v.crtc[0x0C]) << 8 | v.crtc[0x0D];
}

bool pointer_on_screen()
{
    const machine& m = the();
    return m.mouse.installed && m.mouse.show_counter >= 0 &&
           (m.mode->layout == mode_layout::text || m.mouse.crt_page == shown_page());
}

pointer_look current_pointer()
{
    const mouse_driver& d = the().mouse;
    pointer_look look;
    if (!pointer_on_screen())
        return look;
    look = {true, d.x, d.y, d.hot_x, d.hot_y, d.masks};
    return look;
}

void add_pointer_rows(const pointer_look& p)
{
    if (p.shown)
        the().changed.add(p.y - p.hot_y, p.y - p.hot_y + 16);
}

void two_colour_frame(host_frame& frame, std::uint32_t ink)
{
    std::fill(std::begin(frame.palette), std::end(frame.palette), 0u);
    frame.palette[1] = ink;
}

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

// One-bit modes: `bank_rows` interleaved banks of 2000h bytes from `base`.
void scan_one_bit(host_frame& frame, std::size_t base, int bank_rows, int row_bytes)
{
    const auto& ram = the().legacy.ram;
    for (int y = 0; y < frame.height; ++y) {
        std::uint8_t* out = frame.pixels.data() + static_cast<std::size_t>(y) * frame.width;
        const std::size_t at = base + 0x2000 * static_cast<std::size_t>(y % bank_rows) +
                               static_cast<std::size_t>(row_bytes) * (y / bank_rows);
        for (int b = 0; b < frame.width / 8; ++b)
            store8(out + 8 * b, spread(ram[at + b]));
        if (pointer_on_screen())
            mouse_overlay_row(out, y, frame.width, 1);
    }
}

// Sixteen-colour rows [top, bottom): four planes to colour numbers, eight
// pixels at a time, through the plane enable; the pointer over them; then the
// attribute controller's palette registers to DAC (or EGA) colours.
void scan_planar_rows(host_frame& frame, int top, int bottom)
{
    const machine& m = the();
    const vga_core& v = m.vga;
    const int row_bytes = m.mode->row_bytes;
    const bool dac = m.adapter == adapter_kind::vga || m.adapter == adapter_kind::svga;
    const std::uint8_t high = static_cast<std::uint8_t>((v.attr[0x14] & 0x0C) << 4);
    std::uint8_t colour_of[16];
    for (int c = 0; c < 16; ++c) {
        const std::uint8_t reg = v.attr[c] & 0x3F;
        colour_of[c] = dac ? static_cast<std::uint8_t>(reg | high) : reg;
    }
    const std::uint64_t enabled = 0x0101010101010101ull * (v.attr[0x12] & 0x0F);
    const std::uint8_t* planes[4] = {v.planes[0].data(), v.planes[1].data(), v.planes[2].data(),
                                     v.planes[3].data()};
    const int pointer_top = pointer_on_screen() ? m.mouse.y - m.mouse.hot_y : -16;
    const std::size_t start = display_start();
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* out = frame.pixels.data() + static_cast<std::size_t>(y) * frame.width;
        const std::size_t row_at = (start + static_cast<std::size_t>(y) * row_bytes) % plane_bytes;
        // The pointer is drawn over colour numbers, so its rows are mapped
        // after it; the others as they are converted.
        const bool pointer_row = y >= pointer_top && y < pointer_top + 16;
        for (int b = 0; b < row_bytes; ++b) {
            const std::size_t at = (row_at + b) % plane_bytes;
            const std::uint64_t c = (spread(planes[0][at]) | spread(planes[1][at]) << 1 |
                                     spread(planes[2][at]) << 2 | spread(planes[3][at]) << 3) &
                                    enabled;
            if (pointer_row) {
                store8(out + 8 * b, c);
                continue;
            }
            std::uint8_t colours[8];
            std::memcpy(colours, &c, 8);
            for (int i = 0; i < 8; ++i)
                out[8 * b + i] = colour_of[colours[i]];
        }
        if (pointer_row) {
            mouse_overlay_row(out, y, frame.width, 0x0F);
            for (int x = 0; x < frame.width; ++x)
                out[x] = colour_of[out[x] & 0x0F];
        }
    }
    for (int i = 0; i < 256; ++i)
        frame.palette[i] = dac ? palette_rgb(v.dac[i][0], v.dac[i][1], v.dac[i][2])
                               : (i < 64 ? ega_rgb(static_cast<std::uint8_t>(i)) : 0u);
}

void scan_linear_rows(host_frame& frame, int top, int bottom)
{
    const vga_core& v = the().vga;
    const bool pointer = pointer_on_screen();
    for (int y = top; y < bottom; ++y) {
        const std::size_t at = static_cast<std::size_t>(y) * frame.width;
        std::copy_n(v.linear.begin() + static_cast<std::ptrdiff_t>(at), frame.width,
                    frame.pixels.begin() + static_cast<std::ptrdiff_t>(at));
        if (pointer)
            mouse_overlay_row(frame.pixels.data() + at, y, frame.width, 0xFF);
    }
    for (int i = 0; i < 256; ++i)
        frame.palette[i] = palette_rgb(v.dac[i][0], v.dac[i][1], v.dac[i][2]);
}

bool rows_scannable(const mode_info& mode)
{
    return mode.layout == mode_layout::planar16 || mode.layout == mode_layout::linear256;
}

void scan_rows(host_frame& frame, int top, int bottom)
{
    if (the().mode->layout == mode_layout::planar16)
        scan_planar_rows(frame, top, bottom);
    else
        scan_linear_rows(frame, top, bottom);
    if (the().options.mono)
        to_greys(frame);
}

void scan_mode(host_frame& frame)
{
    machine& m = the();
    const mode_info& mode = *m.mode;
    if (mode.layout == mode_layout::text) {
        text_scanout(frame);
        return;
    }
    frame.width = mode.width;
    frame.height = mode.height;
    frame.pixels.resize(static_cast<std::size_t>(mode.width) * mode.height);
    switch (mode.layout) {
        case mode_layout::cga2:
            scan_one_bit(frame, 0x8000, 2, 80);
            two_colour_frame(frame, ega_rgb(cga_to_ega[m.legacy.cga_colour & 0x0F]));
            return;
        case mode_layout::hercules:
            scan_one_bit(frame, (m.legacy.herc_mode & 0x80) ? 0x8000 : 0, 4, 90);
            two_colour_frame(frame, (m.legacy.herc_mode & 0x08) ? 0xE8E8E8u : 0u);
            return;
        case mode_layout::planar16:
            scan_planar_rows(frame, 0, frame.height);
            return;
        case mode_layout::linear256:
            scan_linear_rows(frame, 0, frame.height);
            return;
        default:
            return;
    }
}

}  // namespace

void changed_rows::add(int first, int end)
{
    if (first >= end)
        return;
    if (empty()) {
        top = first;
        bottom = end;
        return;
    }
    top = std::min(top, first);
    bottom = std::max(bottom, end);
}

void display_changed()
{
    machine& m = the();
    m.dirty = true;
    m.changed.all();
}

namespace {

// Bytes [from, from + count) of the shown rows, counted from the first.
void shown_bytes_changed(std::size_t from, std::size_t count)
{
    machine& m = the();
    const auto row_bytes = static_cast<std::size_t>(m.mode->row_bytes);
    const auto height = static_cast<std::size_t>(m.mode->height);
    const std::size_t first = from / row_bytes, last = (from + count - 1) / row_bytes;
    if (first < height)
        m.changed.add(static_cast<int>(first), static_cast<int>(std::min(last + 1, height)));
}

}  // namespace

void plane_bytes_changed(std::uint32_t address, std::size_t count)
{
    machine& m = the();
    if (m.mode->layout != mode_layout::planar16 || count == 0)
        return;
    // Offsets from the display start, which may wrap round the plane.
    const std::size_t from = (address + plane_bytes - display_start() % plane_bytes) % plane_bytes;
    if (from + count > plane_bytes)
        m.changed.all();
    else
        shown_bytes_changed(from, count);
}

void linear_bytes_changed(std::uint32_t address, std::size_t count)
{
    if (the().mode->layout == mode_layout::linear256 && count > 0)
        shown_bytes_changed(address, count);
}

void legacy_bytes_changed()
{
    machine& m = the();
    const mode_layout layout = m.mode->layout;
    if (layout == mode_layout::text || layout == mode_layout::cga2 ||
        layout == mode_layout::hercules)
        m.changed.all();
}

void scanout_changes(host_frame& frame, bool& dirty)
{
    machine& m = the();
    dirty = m.dirty || frame.pixels.empty();
    if (!dirty)
        return;
    m.dirty = false;
    const pointer_look pointer = current_pointer();
    if (!(pointer == m.scanned_pointer)) {
        add_pointer_rows(m.scanned_pointer);
        add_pointer_rows(pointer);
        if (m.mode->layout == mode_layout::text)
            m.changed.all();
        m.scanned_pointer = pointer;
    }
    const mode_info& mode = *m.mode;
    const int height = mode.layout == mode_layout::text ? 400 : mode.height;
    const bool same_shape = frame.width == mode.width && frame.height == height &&
                            frame.pixels.size() == static_cast<std::size_t>(mode.width) * height;
    const int top = std::max(0, m.changed.top), bottom = std::min(height, m.changed.bottom);
    m.changed.clear();
    if (same_shape && top >= bottom) {
        frame.all_changed = false;  // drawn, but the picture is as it was
        frame.changed.clear();
        return;
    }
    if (!same_shape || !rows_scannable(mode) || (top == 0 && bottom == height)) {
        pc_scanout(frame);
        return;
    }
    scan_rows(frame, top, bottom);
    frame.all_changed = false;
    frame.changed = {host_rect{0, top, frame.width, bottom - top}};
}

}  // namespace pc

void pc_scanout(host_frame& frame)
{
    pc::scan_mode(frame);
    if (pc::the().options.mono)
        pc::to_greys(frame);
    frame.all_changed = true;
    frame.changed.clear();
}
