// The display modes and the BIOS-style mode switch.
#include <algorithm>
#include <cstring>

#include "platform/pc/machine.h"
#include "platform/pc/pc.h"

namespace pc {

namespace {

// Fields are BIOS number, layout, width, height, bytes per row and character height. A row is two
// bytes a cell in text, a byte a pixel in the linear modes and width / 8 in the rest: 800 / 8 =
// 100 for 6Ah.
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
// Outside the table: find_mode compares seven bits only, so FFh could not match and this entry is
// reached through hercules_mode.
constexpr mode_info hercules{0xFF, mode_layout::hercules, 720, 348, 90, 14};

bool is_svga_mode(const mode_info& mode)
{
    return mode.bios == 0x6A || mode.bios == 0x6C || (mode.bios >= 0x62 && mode.bios <= 0x64);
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
    // This has to come before the plain VGA answers below, or a VGA would accept 6Ah and the large
    // 256-colour modes. A zero chipset option refuses them on an SVGA too.
    if (is_svga_mode(mode))
        return adapter == adapter_kind::svga && the().options.chipset != 0;
    // Of the remaining modes an EGA has 10h alone; 12h and 13h need a VGA.
    if (mode.bios == 0x10)
        return vga || adapter == adapter_kind::ega;
    return vga;
}

int screen_width() { return the().mode->width; }
// Text modes report 200 lines although their table height is 400, while the width stays 640.
int screen_height() { return the().mode->layout == mode_layout::text ? 200 : the().mode->height; }

void set_mode(const mode_info& mode, bool clear)
{
    machine& m = the();
    // Keeps the address, so the entry must outlive the switch, as the constant table entries do.
    // Nothing here asks whether the adapter has the mode; bios_set_video_mode checks that first.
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
            // Fills 0x8000 bytes with grey-on-black blanks: 16384 cells, or eight pages of 4096
            // bytes.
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
    display_changed();
}

}  // namespace pc
