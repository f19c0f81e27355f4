// The graphics kit's modes, chipset answer, palette and Caps Lock on the
// emulated PC.
#include "platform/gfxkit/gfxkit.h"

#include "platform/gfxkit/kit_state.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"
#include "platform/pc/video_bios.h"

namespace {

using namespace pc;

struct kit_mode {
    int number;
    std::uint8_t bios;  // 0xFF: Hercules graphics, set through its ports
    int pages;
};

constexpr kit_mode kit_modes[] = {
    {3, 0x03, 8},  {7, 0x07, 8},  {6, 0x06, 1},  {11, 0xFF, 2}, {16, 0x10, 2},
    {18, 0x12, 1}, {19, 0x13, 1}, {20, 0x13, 1}, {25, 0x62, 1}, {26, 0x63, 1},
    {27, 0x64, 1}, {28, 0x6A, 1}, {29, 0x6C, 1},
};

int current_kit_mode = -1;  // the number last set, while the machine is still in it

const kit_mode* find_kit_mode(int number)
{
    for (const kit_mode& k : kit_modes)
        if (k.number == number)
            return &k;
    return nullptr;
}

bool mode_exists(const kit_mode& k)
{
    const mode_info* info = k.bios == 0xFF ? &hercules_mode() : find_mode(k.bios);
    return info && adapter_has_mode(the().adapter, *info);
}

bool dac_present()
{
    return the().adapter == adapter_kind::vga || the().adapter == adapter_kind::svga;
}

// Hercules graphics through the card's ports: allow graphics and page 1,
// program the CRTC for 720x348, switch graphics on and clear both pages.
void set_hercules_graphics()
{
    bios_set_video_mode(0x07);
    static constexpr std::uint8_t crtc[12] = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02,
                                              0x57, 0x57, 0x02, 0x03, 0x00, 0x00};
    port_out8(0x3BF, 0x03);
    for (int i = 0; i < 12; ++i)
        port_out16(0x3B4, static_cast<std::uint16_t>(crtc[i] << 8 | i));
    port_out8(0x3B8, 0x0A);
    mem_fill16(0xB000, 0, 0, 0x8000);
}

// In its 16-colour VGA modes the kit shows colour i with DAC register i.
void identity_palette()
{
    machine& m = the();
    for (int i = 0; i < 16; ++i) {
        const std::uint8_t ega = m.vga.attr[i];
        m.vga.dac[i] = m.vga.dac[ega];
    }
    std::uint8_t regs[17];
    for (int i = 0; i < 16; ++i)
        regs[i] = static_cast<std::uint8_t>(i);
    regs[16] = 0;
    bios_set_all_palette_registers(regs);
}

}  // namespace

int gfx_init_svga(int /*options*/)
{
    const machine& m = the();
    return m.adapter == adapter_kind::svga ? m.options.chipset : 0;
}

int gfx_test_mode(int mode, int pages)
{
    const kit_mode* k = find_kit_mode(mode);
    if (!k || pages < 1 || pages > k->pages || !mode_exists(*k))
        return 0;
    // 25-29 need the chipset the kit found.
    if (mode >= 25 && gfx_init_svga(0) == 0)
        return 0;
    return 1;
}

int gfx_get_caps_lock() { return kbd_caps_lock() ? 1 : 0; }

void gfx_set_caps_lock(int state) { kbd_set_caps_lock(state != 0); }

int gfx_get_mode()
{
    const machine& m = the();
    if (m.mode->layout == mode_layout::hercules)
        return 11;
    if (const kit_mode* k = find_kit_mode(current_kit_mode); k && k->bios == m.mode->bios)
        return k->number;
    for (const kit_mode& k : kit_modes)
        if (k.bios == m.mode->bios)
            return k.number;
    return 3;
}

void gfx_set_mode(int mode)
{
    const kit_mode* k = find_kit_mode(mode);
    if (!k || !gfx_test_mode(mode, 1))
        return;
    if (k->bios == 0xFF) {
        set_hercules_graphics();
    } else {
        bios_set_video_mode(k->bios);
        if ((mode == 18 || mode == 28 || mode == 29) && dac_present())
            identity_palette();
    }
    current_kit_mode = mode;
}

void gfx_set_rgb(int reg, int red, int green, int blue)
{
    if (reg < 0 || reg > 255)
        return;
    auto two_bits = [](int c) { return c < 0 ? 0 : (c > 3 ? 3 : c); };
    red = two_bits(red);
    green = two_bits(green);
    blue = two_bits(blue);
    const int mode = gfx_get_mode();
    const bool through_dac =
        dac_present() && mode != 16 && mode != 6 && mode != 11 && mode != 3 && mode != 7;
    if (through_dac) {
        const std::uint8_t rgb[3] = {static_cast<std::uint8_t>(red * 21),
                                     static_cast<std::uint8_t>(green * 21),
                                     static_cast<std::uint8_t>(blue * 21)};
        bios_set_dac_block(static_cast<std::uint16_t>(reg), 1, rgb);
        return;
    }
    if (reg > 15)
        return;
    // EGA palette value rgbRGB: the high bit of each component is the primary.
    const int value = (red & 2 ? 0x04 : 0) | (red & 1 ? 0x20 : 0) | (green & 2 ? 0x02 : 0) |
                      (green & 1 ? 0x10 : 0) | (blue & 2 ? 0x01 : 0) | (blue & 1 ? 0x08 : 0);
    bios_set_palette_register(static_cast<std::uint8_t>(reg), static_cast<std::uint8_t>(value));
}

void gfx_set_image_buffer(std::uint8_t* buffer, unsigned size)
{
    gfxkit::work_buffer = size ? buffer : nullptr;
    gfxkit::work_size = buffer ? size : 0;
}
