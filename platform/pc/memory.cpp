// Video memory by segment:offset: the A000h window through the graphics
// logic, B000h-BFFFh as plain memory of the text, CGA and Hercules modes.
#include "platform/pc/memory.h"

#include <cstring>

#include "platform/pc/machine.h"

namespace {

using namespace pc;

// Turns segment:offset accesses into reads and writes of the emulated video memory. Each byte
// access asks locate for a region and an address within it, then goes to linear memory, the planar
// logic or the text and CGA memory. Word accesses and fills are built from byte accesses, and
// mem_copy_to is too unless it can store whole runs into the planes. Writes also record that a
// frame is due and which memory really changed, which the scan-out relies on.
enum class region { none, vga, legacy };

// Sets address only when it finds a region, or leaves it as it was. A hit always lies in 0 to
// FFFFh, which is why callers index the 64 KiB and larger buffers without a check.
region locate(std::uint16_t segment, std::uint16_t offset, std::uint32_t& address)
{
    // Addresses wrap at 1 MiB as on a 20-bit bus: FFFFh:0010h gives 100000h, which becomes 0.
    const std::uint32_t physical = ((static_cast<std::uint32_t>(segment) << 4) + offset) & 0xFFFFF;
    const adapter_kind a = the().adapter;
    if (physical >= 0xA0000 && physical < 0xB0000) {
        if (a == adapter_kind::cga || a == adapter_kind::hercules)
            return region::none;
        address = physical - 0xA0000;
        return region::vga;
    }
    if (physical >= 0xB0000 && physical < 0xC0000) {
        address = physical - 0xB0000;
        // The CGA has 16 KiB at B800h, repeated up to BFFFh, and nothing at B000h.
        if (a == adapter_kind::cga) {
            if (address < 0x8000)
                return region::none;
            // B800h:4000h is address C000h; its low 14 bits are 0, so it lands on 8000h, the same
            // byte as B800h:0000h.
            address = 0x8000 + (address & 0x3FFF);
        }
        return region::legacy;
    }
    return region::none;
}

// Needs a current mode, so pc_reset must have run before A000h is accessed.
bool linear_mode() { return the().mode->layout == mode_layout::linear256; }

}  // namespace

std::uint8_t mem_read8(std::uint16_t segment, std::uint16_t offset)
{
    std::uint32_t address = 0;
    switch (locate(segment, offset, address)) {
        case region::vga:
            return linear_mode() ? the().vga.linear[address] : vga_read(address);
        case region::legacy:
            return the().legacy.ram[address];
        default:
            return 0xFF;
    }
}

void mem_write8(std::uint16_t segment, std::uint16_t offset, std::uint8_t value)
{
    std::uint32_t address = 0;
    machine& m = the();
    switch (locate(segment, offset, address)) {
        case region::vga:
            if (linear_mode()) {
                // Set even when the value is already there, since a program that redraws the same
                // picture still expects its frame.
                m.dirty = true;
                if (m.vga.linear[address] != value) {
                    m.vga.linear[address] = value;
                    linear_bytes_changed(address, 1);
                }
            } else {
                vga_write(address, value);
            }
            return;
        case region::legacy:
            m.dirty = true;
            if (m.legacy.ram[address] != value) {
                m.legacy.ram[address] = value;
                legacy_bytes_changed();
            }
            return;
        default:
            return;
    }
}

std::uint16_t mem_read16(std::uint16_t segment, std::uint16_t offset)
{
    const std::uint8_t low = mem_read8(segment, offset);
    // The offset wraps within the segment: a word at FFFFh takes its high byte from offset 0 of
    // the same segment.
    const std::uint8_t high = mem_read8(segment, static_cast<std::uint16_t>(offset + 1));
    return static_cast<std::uint16_t>(high << 8 | low);
}

void mem_write16(std::uint16_t segment, std::uint16_t offset, std::uint16_t value)
{
    mem_write8(segment, offset, static_cast<std::uint8_t>(value & 0xFF));
    mem_write8(segment, static_cast<std::uint16_t>(offset + 1),
               static_cast<std::uint8_t>(value >> 8));
}

void mem_copy_to(std::uint16_t segment, std::uint16_t offset, const std::uint8_t* source,
                 std::size_t count)
{
    machine& m = the();
    std::uint32_t address = 0;
    const vga_core& v = m.vga;
    // A plain planar store (write mode 0, no rotation or function, no
    // set/reset, full bit mask) writes the data straight into the enabled planes.
    const bool plain = v.gc[5] == 0 && v.gc[3] == 0 && v.gc[1] == 0 && v.gc[8] == 0xFF;
    // The first limit rules out an offset wrap, the second a run past the A000h window.
    // A800h:0000h with 9000h bytes passes the first but reaches 11000h in the second, so the byte
    // loop takes it and sends the tail to B000h.
    if (plain && !linear_mode() && locate(segment, offset, address) == region::vga &&
        static_cast<std::size_t>(offset) + count <= 0x10000 && address + count <= 0x10000) {
        for (int p = 0; p < 4; ++p) {
            std::uint8_t* plane = m.vga.planes[p].data() + address;
            // Bit p of the map mask enables plane p: 05h stores into planes 0 and 2. A plane that
            // already holds the data is not reported as changed; one differing byte reports the
            // whole run.
            if (v.seq[2] >> p & 1 && std::memcmp(plane, source, count) != 0) {
                std::memcpy(plane, source, count);
                plane_bytes_changed(address, count);
            }
        }
        m.dirty = true;
        return;
    }
    // Each byte is located afresh, so the run may wrap in the segment or cross into another
    // region.
    for (std::size_t i = 0; i < count; ++i)
        mem_write8(segment, static_cast<std::uint16_t>(offset + i), source[i]);
}

void mem_fill16(std::uint16_t segment, std::uint16_t offset, std::uint16_t value, std::size_t count)
{
    // 8000h words cover the whole segment once; a larger count goes round and writes the start
    // again.
    for (std::size_t i = 0; i < count; ++i)
        mem_write16(segment, static_cast<std::uint16_t>(offset + 2 * i), value);
}
