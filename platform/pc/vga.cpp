// EGA/VGA core: four 128 KiB planes with latches, the sequencer, graphics
// controller, attribute controller, DAC and CRTC; plus the CGA and Hercules
// control ports. Ports are reached through port_out8/port_out16/port_in8.
//
// Not emulated: timing (the status ports toggle on every read), split screen,
// panning, odd/even addressing of the text modes (text lives at B000h/B800h).
#include <algorithm>

#include "platform/pc/machine.h"
#include "platform/pc/ports.h"

namespace pc {

namespace {

// Gates the DAC ports 3C6h to 3C9h: on other adapters writes there are dropped and reads answer
// FFh.
bool has_dac()
{
    const adapter_kind a = the().adapter;
    return a == adapter_kind::vga || a == adapter_kind::svga;
}

// Gates the attribute, sequencer and graphics controller ports. The CRTC, CGA and Hercules ports
// are not tested against it and work on every adapter.
bool has_ega_registers() { return has_dac() || the().adapter == adapter_kind::ega; }

std::uint8_t rotate_right(std::uint8_t v, int n)
{
    n &= 7;
    // The shifts run on promoted ints and the cast drops what passes bit 7: 81h rotated by 1 is
    // 40h or 80h, so C0h.
    return static_cast<std::uint8_t>((v >> n) | (v << ((8 - n) & 7)));
}

// Combines a plane's new byte with its latch. The function comes from bits 3 and 4 of gc[3]; 0
// passes the data through.
std::uint8_t alu(std::uint8_t data, std::uint8_t latch, int function)
{
    switch (function) {
        case 1:
            return data & latch;
        case 2:
            return data | latch;
        case 3:
            return data ^ latch;
        default:
            return data;
    }
}

// A write to a register the picture depends on: the program drew (a frame is
// due); the picture changed only if the value did.
void set_shown(std::uint8_t& reg, std::uint8_t value)
{
    machine& m = the();
    // Set even for an equal value: scanout_changes then runs, and with no rows marked and the
    // pointer unmoved it reports the picture as it was.
    m.dirty = true;
    if (reg != value) {
        reg = value;
        m.changed.all();
    }
}

// Makes the machine's mode follow bit 1 of herc_mode. The mode pointer is replaced only when the
// layout disagrees with that bit, so repeated writes of the same setting leave it alone.
void set_hercules_display()
{
    machine& m = the();
    if (m.adapter != adapter_kind::hercules)
        return;
    const bool graphics = (m.legacy.herc_mode & 0x02) != 0;
    if (graphics && m.mode->layout != mode_layout::hercules)
        m.mode = &hercules_mode();
    if (!graphics && m.mode->layout == mode_layout::hercules)
        m.mode = find_mode(0x07);
}

}  // namespace

// Every read loads all four latches, whichever plane is answered. vga_write takes its unmasked
// bits from them, so a program reads an address before changing only some of its pixels.
std::uint8_t vga_read(std::uint32_t address)
{
    vga_core& v = the().vga;
    address %= plane_bytes;
    for (int p = 0; p < 4; ++p)
        v.latch[p] = v.planes[p][address];
    if (v.gc[5] & 0x08) {
        // Read mode 1: a 1 for every pixel whose colour matches the compare
        // value in the planes that colour don't care selects.
        std::uint8_t result = 0xFF;
        for (int p = 0; p < 4; ++p) {
            if (!(v.gc[7] >> p & 1))
                continue;
            const std::uint8_t want = (v.gc[2] >> p & 1) ? 0xFF : 0x00;
            // The exclusive or leaves a 1 where a pixel's bit differs from the wanted one, so the
            // inverse keeps matches. With gc[2] = 5 and gc[7] = 0Fh, a pixel answers 1 only if
            // planes 0 and 2 hold 1 and planes 1 and 3 hold 0. With gc[7] = 0 no plane is compared
            // and the answer is FFh.
            result &= static_cast<std::uint8_t>(~(v.latch[p] ^ want));
        }
        return result;
    }
    return v.latch[v.gc[4] & 3];
}

void vga_write(std::uint32_t address, std::uint8_t value)
{
    machine& m = the();
    vga_core& v = m.vga;
    address %= plane_bytes;
    const int write_mode = v.gc[5] & 3;
    const int function = (v.gc[3] >> 3) & 3;
    const std::uint8_t rotated = rotate_right(value, v.gc[3] & 7);
    std::uint8_t mask = v.gc[8];
    // In mode 3 the program's byte chooses pixels and the colour comes from set/reset. With no
    // rotation and gc[8] = FFh, a value of 0Fh recolours the right four pixels and leaves the left
    // four to the latches.
    if (write_mode == 3)
        mask &= rotated;
    // Only a changed byte changes the picture: text rewritten in place each
    // idle pass must not make the host present a new frame.
    bool changed = false;
    for (int p = 0; p < 4; ++p) {
        if (!(v.seq[2] >> p & 1))
            continue;
        const std::uint8_t latch = v.latch[p];
        const std::uint8_t set_reset = (v.gc[0] >> p & 1) ? 0xFF : 0x00;
        std::uint8_t data;
        switch (write_mode) {
            case 0:
                // Set/reset replaces the program's byte only in the planes gc[1] enables; the
                // others take the rotated byte.
                data = (v.gc[1] >> p & 1) ? set_reset : rotated;
                break;
            case 1:
                // Mode 1 stores the latches directly, skipping the function and the bit mask, so
                // one read and one write copy eight pixels in all enabled planes.
                changed |= v.planes[p][address] != latch;
                v.planes[p][address] = latch;
                continue;
            case 2:
                // Mode 2 takes the value as a colour number: 5 fills planes 0 and 2 with ones and
                // planes 1 and 3 with zeros, before the function and mask apply.
                data = (value >> p & 1) ? 0xFF : 0x00;
                break;
            default:
                data = set_reset;
                break;
        }
        data = alu(data, latch, function);
        // Bits outside the mask come from the latch, not from the byte now in the plane, so they
        // belong to the address last read. Data FFh, latch 0Fh and mask 80h give 8Fh.
        const auto written = static_cast<std::uint8_t>((data & mask) | (latch & ~mask));
        changed |= v.planes[p][address] != written;
        v.planes[p][address] = written;
    }
    if (changed) {
        m.dirty = true;
        plane_bytes_changed(address, 1);
    }
}

// Clears registers and port state only; the planes, linear memory and DAC colours keep their
// contents.
void vga_reset_core()
{
    vga_core& v = the().vga;
    v.seq.fill(0);
    v.gc.fill(0);
    v.attr.fill(0);
    v.crtc.fill(0);
    v.latch.fill(0);
    v.seq_index = v.gc_index = v.attr_index = v.crtc_index = 0;
    v.attr_flip = false;
    v.dac_write = v.dac_read = v.dac_phase_w = v.dac_phase_r = 0;
    v.pel_mask = 0xFF;
}

void vga_mode_registers(const mode_info& mode)
{
    // Must come first, since it zeroes the registers set below. It also leaves the display start
    // at 0.
    vga_reset_core();
    vga_core& v = the().vga;
    const bool chained = mode.layout == mode_layout::linear256;
    // All planes enabled here and a full bit mask in gc[8] let a plain write reach every pixel
    // bit.
    v.seq[2] = 0x0F;
    v.seq[4] = chained ? 0x0E : 0x06;
    v.gc[5] = chained ? 0x40 : 0x00;
    v.gc[6] = 0x05;
    v.gc[7] = 0x0F;
    v.gc[8] = 0xFF;
    static constexpr std::uint8_t ega_palette[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05,
                                                     0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B,
                                                     0x3C, 0x3D, 0x3E, 0x3F};
    for (int i = 0; i < 16; ++i)
        v.attr[i] = chained ? static_cast<std::uint8_t>(i) : ega_palette[i];
    v.attr[0x10] = mode.layout == mode_layout::text ? 0x0C : (chained ? 0x41 : 0x01);
    // scan_planar_rows masks colour numbers with this plane enable; left at 0, every pixel would
    // show colour 0.
    v.attr[0x12] = 0x0F;
    v.crtc[0x0A] = 0x0E;  // cursor: the two bottom scan lines of the cell
    v.crtc[0x0B] = 0x0F;
}

std::uint32_t palette_rgb(std::uint8_t r6, std::uint8_t g6, std::uint8_t b6)
{
    auto up = [](std::uint8_t c) {
        c &= 0x3F;
        // Repeating the top two bits at the bottom stretches six bits to the full eight: 63
        // becomes 255 and 42 becomes 170.
        return static_cast<std::uint32_t>((c << 2) | (c >> 4));
    };
    return up(r6) << 16 | up(g6) << 8 | up(b6);
}

// EGA palette value rgbRGB: primary bits give 2/3 of full level, secondary 1/3.
std::uint32_t ega_rgb(std::uint8_t value)
{
    auto level = [&](int primary, int secondary) {
        return static_cast<std::uint8_t>(((value >> primary & 1) ? 42 : 0) +
                                         ((value >> secondary & 1) ? 21 : 0));
    };
    // For 14h, red has its primary bit (42) and green only its secondary (21), which gives
    // AA5500h, brown.
    return palette_rgb(level(2, 5), level(1, 4), level(0, 3));
}

void vga_default_dac(const mode_info& mode)
{
    vga_core& v = the().vga;
    for (auto& e : v.dac)
        e = {0, 0, 0};
    auto set_from_ega = [&](int index, std::uint8_t ega) {
        const std::uint32_t rgb = ega_rgb(ega);
        // Takes the top six bits of each 8-bit level, which undoes palette_rgb exactly: AAh goes
        // back to 42.
        v.dac[index] = {static_cast<std::uint8_t>((rgb >> 18) & 0x3F),
                        static_cast<std::uint8_t>((rgb >> 10) & 0x3F),
                        static_cast<std::uint8_t>((rgb >> 2) & 0x3F)};
    };
    // 256-colour modes get sixteen CGA colours and sixteen greys; entries 32 to 255 stay black
    // until the program loads them.
    if (mode.layout == mode_layout::linear256) {
        static constexpr std::uint8_t cga_as_ega[16] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05,
                                                        0x14, 0x07, 0x38, 0x39, 0x3A, 0x3B,
                                                        0x3C, 0x3D, 0x3E, 0x3F};
        for (int i = 0; i < 16; ++i)
            set_from_ega(i, cga_as_ega[i]);
        static constexpr std::uint8_t grey[16] = {0,  5,  8,  11, 14, 17, 20, 24,
                                                  28, 32, 36, 40, 45, 50, 56, 63};
        for (int i = 0; i < 16; ++i)
            v.dac[16 + i] = {grey[i], grey[i], grey[i]};
    } else {
        // Entry i holds EGA colour i, so the palette values vga_mode_registers puts in the
        // attribute registers select the right DAC entries: colour 6 goes through 14h to brown.
        for (int i = 0; i < 64; ++i)
            set_from_ega(i, static_cast<std::uint8_t>(i));
    }
}

}  // namespace pc

using namespace pc;

void port_out8(std::uint16_t port, std::uint8_t value)
{
    machine& m = the();
    vga_core& v = m.vga;
    const bool ega = has_ega_registers();
    switch (port) {
        case 0x3C0:
            if (!ega)
                return;
            // One port takes index and data in turn. Reading 3DAh makes the next write an index
            // again; a program that skips that read may have its index taken as data.
            if (!v.attr_flip) {
                v.attr_index = value & 0x3F;
            } else if ((v.attr_index & 0x1F) < v.attr.size()) {
                // An index past the register array drops the data, but the flip-flop still turns,
                // so the next write is an index.
                set_shown(v.attr[v.attr_index & 0x1F], value);
            }
            v.attr_flip = !v.attr_flip;
            return;
        case 0x3C4:
            if (ega)
                v.seq_index = value & 7;
            return;
        // Stored without marking the picture changed: the map mask only steers later writes by
        // vga_write.
        case 0x3C5:
            if (ega)
                v.seq[v.seq_index] = value;
            return;
        case 0x3C6:
            if (has_dac())
                set_shown(v.pel_mask, value);
            return;
        case 0x3C7:
            if (has_dac()) {
                v.dac_read = value;
                v.dac_phase_r = 0;
            }
            return;
        case 0x3C8:
            if (has_dac()) {
                v.dac_write = value;
                v.dac_phase_w = 0;
            }
            return;
        case 0x3C9:
            if (!has_dac())
                return;
            // Masked to six bits before the comparison, so a value differing only in its top two
            // bits does not count as a change.
            set_shown(v.dac[v.dac_write][v.dac_phase_w], static_cast<std::uint8_t>(value & 0x3F));
            // After blue the index moves on, so one index write can load a run: index 16 and then
            // six bytes set entries 16 and 17.
            if (++v.dac_phase_w == 3) {
                v.dac_phase_w = 0;
                ++v.dac_write;
            }
            return;
        case 0x3CE:
            if (ega)
                v.gc_index = value & 0x0F;
            return;
        case 0x3CF:
            if (ega)
                v.gc[v.gc_index] = value;
            return;
        case 0x3B4:
        case 0x3D4:
            v.crtc_index = value & 0x1F;
            return;
        case 0x3B5:
        case 0x3D5:
            set_shown(v.crtc[v.crtc_index], value);
            return;
        case 0x3D8:
            set_shown(m.legacy.cga_mode, value);
            return;
        case 0x3D9:
            set_shown(m.legacy.cga_colour, value);
            return;
        case 0x3BF:
            m.legacy.herc_config = value;
            return;
        case 0x3B8: {
            std::uint8_t mode = value;
            // The configuration switch must allow graphics (bit 0) and the upper page (bit 1), or
            // those mode bits are cleared. With configuration 1, a write of 8Ah is kept as 0Ah:
            // graphics at the lower page. The switch is consulted only here, so changing it later
            // does not alter a mode already set.
            if (!(m.legacy.herc_config & 1))
                mode &= static_cast<std::uint8_t>(~0x02);
            if (!(m.legacy.herc_config & 2))
                mode &= static_cast<std::uint8_t>(~0x80);
            set_shown(m.legacy.herc_mode, mode);
            // Must follow the store above, because it reads the new herc_mode.
            set_hercules_display();
            return;
        }
        default:
            return;
    }
}

void port_out16(std::uint16_t port, std::uint16_t value)
{
    // The low byte goes first so that the index is in place when the data arrives: 0F02h to 3C4h
    // selects sequencer register 2 and writes 0Fh to it.
    port_out8(port, static_cast<std::uint8_t>(value & 0xFF));
    port_out8(static_cast<std::uint16_t>(port + 1), static_cast<std::uint8_t>(value >> 8));
}

// Some reads change state: 3C9h steps through the DAC, and the two status ports turn the retrace
// flag.
std::uint8_t port_in8(std::uint16_t port)
{
    machine& m = the();
    vga_core& v = m.vga;
    const bool ega = has_ega_registers();
    switch (port) {
        case 0x3C1:
            return ega && (v.attr_index & 0x1F) < v.attr.size() ? v.attr[v.attr_index & 0x1F]
                                                                : 0xFF;
        case 0x3C4:
            return ega ? v.seq_index : 0xFF;
        case 0x3C5:
            return ega ? v.seq[v.seq_index] : 0xFF;
        case 0x3C6:
            return has_dac() ? v.pel_mask : 0xFF;
        case 0x3C8:
            return has_dac() ? v.dac_write : 0xFF;
        case 0x3C9: {
            if (!has_dac())
                return 0xFF;
            const std::uint8_t c = v.dac[v.dac_read][v.dac_phase_r];
            // Reading has its own index and phase, so it does not disturb a palette load in
            // progress through 3C8h.
            if (++v.dac_phase_r == 3) {
                v.dac_phase_r = 0;
                ++v.dac_read;
            }
            return c;
        }
        case 0x3CE:
            return ega ? v.gc_index : 0xFF;
        case 0x3CF:
            return ega ? v.gc[v.gc_index] : 0xFF;
        case 0x3B4:
        case 0x3D4:
            return v.crtc_index;
        case 0x3B5:
        case 0x3D5:
            return v.crtc[v.crtc_index];
        case 0x3DA:
            // Vertical retrace and display enable toggle so wait loops end.
            v.attr_flip = false;
            // Successive reads alternate, so a loop waiting for either level ends within two
            // reads.
            v.retrace = !v.retrace;
            return v.retrace ? 0x09 : 0x00;
        // Shares the retrace flag with 3DAh but answers bit 7 when the flag is off, and leaves the
        // attribute flip-flop alone.
        case 0x3BA:
            v.retrace = !v.retrace;
            return v.retrace ? 0x00 : 0x80;
        default:
            return 0xFF;
    }
}
