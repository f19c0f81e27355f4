// Video BIOS: mode set, pages, palette and DAC calls, the adapter's
// identification answers, and teletype output in text and graphics modes.
#include "platform/pc/video_bios.h"

#include <algorithm>
#include <cstring>

#include "platform/pc/machine.h"
#include "platform/pc/text_font.h"

namespace {

using namespace pc;

bool vga_bios()
{
    return the().adapter == adapter_kind::vga || the().adapter == adapter_kind::svga;
}
bool ega_bios() { return vga_bios() || the().adapter == adapter_kind::ega; }

// Rows of whole character cells; scan lines left over at the bottom hold no text. Mode 6Ah gives
// 600 / 16 = 37 rows with 8 lines spare, Hercules graphics 348 / 14 = 24 rows with 12 spare.
int text_rows()
{
    const mode_info& mode = *the().mode;
    if (mode.layout == mode_layout::text)
        return 25;
    return mode.height / mode.char_height;
}
int text_columns()
{
    const mode_info& mode = *the().mode;
    return mode.layout == mode_layout::text ? 80 : mode.width / 8;
}

// Byte offset of the text cells in the legacy RAM. Mono text starts at 0 and colour text at
// 0x8000, the same bases set_mode clears, so the two must agree.
std::size_t text_base() { return the().mode->bios == 0x07 ? 0 : 0x8000; }

void sync_cursor()
{
    machine& m = the();
    if (m.mode->layout != mode_layout::text)
        return;
    // The CRTC counts the cursor in cells, not bytes: row 24, column 79 is 1999, or 0x07CF, stored
    // as 07h and CFh.
    const unsigned at = m.cursor_row[0] * 80u + m.cursor_col[0];
    m.vga.crtc[0x0E] = static_cast<std::uint8_t>(at >> 8);
    m.vga.crtc[0x0F] = static_cast<std::uint8_t>(at & 0xFF);
    display_changed();
}

// Sets one pixel of the current graphics mode to a colour, on the active
// page in mode 10h.
void put_pixel(int x, int y, std::uint8_t colour)
{
    const machine& m = the();
    put_mode_pixel(x, y, colour, m.mode->bios == 0x10 ? m.page * 0x8000u : 0);
    display_changed();
}

void draw_glyph(int column, int row, std::uint8_t ch, std::uint8_t colour)
{
    const int height = the().mode->char_height;
    for (int r = 0; r < height; ++r) {
        // Squeezes the 16-row font into the cell by skipping rows. An 8-line cell takes rows 0, 2,
        // 4 up to 14; a 14-line cell leaves out only rows 7 and 15.
        const std::uint8_t bits = text_font_8x16[ch][r * 16 / height];
        for (int c = 0; c < 8; ++c)
            put_pixel(column * 8 + c, row * height + r, (bits >> (7 - c) & 1) ? colour : 0);
    }
}

// Moves the text area up one character row and blanks the last one. The cursor is left alone:
// callers keep it on the bottom row.
void scroll_up()
{
    machine& m = the();
    const mode_info& mode = *m.mode;
    if (mode.layout == mode_layout::text) {
        std::uint8_t* cells = m.legacy.ram.data() + text_base();
        std::memmove(cells, cells + 160, 160 * 24);
        for (int i = 0; i < 80; ++i) {
            cells[160 * 24 + 2 * i] = 0x20;
            cells[160 * 24 + 2 * i + 1] = m.text_attr;
        }
    } else {
        const int band = mode.char_height;
        const int rows = text_rows() * band;
        // Copy whole memory rows: every layout keeps a row contiguous.
        auto move_rows = [&](auto row_address, std::uint8_t* base, int row_bytes) {
            // Going top down reads each source row before it is overwritten as a destination.
            for (int y = 0; y + band < rows; ++y)
                std::memmove(base + row_address(y), base + row_address(y + band), row_bytes);
            for (int y = rows - band; y < rows; ++y)
                std::memset(base + row_address(y), 0, row_bytes);
        };
        switch (mode.layout) {
            case mode_layout::cga2:
                // Odd scan lines sit 0x2000 after the even ones: row 3 is at 0x8000 + 0x2000 + 80
                // = 0xA050.
                move_rows([](int y) { return 0x8000 + (y & 1) * 0x2000 + 80 * (y / 2); },
                          m.legacy.ram.data(), 80);
                break;
            case mode_layout::hercules:
                move_rows([](int y) { return 0x2000 * (y & 3) + 90 * (y / 4); },
                          m.legacy.ram.data(), 90);
                break;
            case mode_layout::planar16: {
                // Only the active page scrolls. Its 350 rows of 80 bytes take 28000 of the 32768
                // bytes, so the other page is not reached.
                const std::size_t page = mode.bios == 0x10 ? m.page * 0x8000u : 0;
                for (auto& plane : m.vga.planes)
                    move_rows(
                        [&](int y) { return page + static_cast<std::size_t>(y) * mode.row_bytes; },
                        plane.data(), mode.row_bytes);
                break;
            }
            case mode_layout::linear256:
                move_rows([&](int y) { return static_cast<std::size_t>(y) * mode.width; },
                          m.vga.linear.data(), mode.width);
                break;
            default:
                break;
        }
    }
    display_changed();
}

}  // namespace

void put_mode_pixel(int x, int y, std::uint8_t colour, std::size_t planar_start)
{
    machine& m = the();
    const mode_info& mode = *m.mode;
    if (x < 0 || y < 0 || x >= mode.width || y >= mode.height)
        return;
    const std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
    auto set_bit = [&](std::uint8_t& b, bool on) { b = on ? (b | bit) : (b & ~bit); };
    switch (mode.layout) {
        case mode_layout::cga2:
            set_bit(m.legacy.ram[0x8000 + (y & 1) * 0x2000 + 80 * (y / 2) + x / 8], colour & 1);
            break;
        case mode_layout::hercules:
            set_bit(m.legacy.ram[0x2000 * (y & 3) + 90 * (y / 4) + x / 8], colour & 1);
            break;
        case mode_layout::planar16: {
            // The modulo wraps a start near the end of plane memory back to its beginning instead
            // of running past the array.
            const std::size_t at =
                (planar_start + static_cast<std::size_t>(y) * mode.row_bytes + x / 8) % plane_bytes;
            // Plane p holds bit p of the colour. All four are written, so colour 5 sets planes 0
            // and 2 and clears 1 and 3, whatever was there.
            for (int p = 0; p < 4; ++p)
                set_bit(m.vga.planes[p][at], colour >> p & 1);
            break;
        }
        case mode_layout::linear256:
            m.vga.linear[static_cast<std::size_t>(y) * mode.width + x] = colour;
            break;
        default:
            break;
    }
}

void bios_set_video_mode(std::uint8_t mode)
{
    const mode_info* info = find_mode(mode);
    if (!info || !adapter_has_mode(the().adapter, *info))
        return;
    // find_mode drops bit 7, so 93h selects mode 13h and passes clear as false.
    set_mode(*info, !(mode & 0x80));
}

void bios_select_page(std::uint8_t page)
{
    machine& m = the();
    unsigned page_bytes = 0;
    if (m.mode->bios == 0x10 && ega_bios())
        page_bytes = 0x8000;
    else if (m.mode->layout == mode_layout::text)
        page_bytes = 4096;
    else
        return;
    const unsigned limit = m.mode->bios == 0x10 ? 2 : 8;
    if (page >= limit)
        return;
    m.page = page;
    // Text pages count in words on the CRTC, graphics pages in bytes.
    const unsigned start =
        m.mode->layout == mode_layout::text ? page * page_bytes / 2 : page * page_bytes;
    m.vga.crtc[0x0C] = static_cast<std::uint8_t>(start >> 8);
    m.vga.crtc[0x0D] = static_cast<std::uint8_t>(start & 0xFF);
    display_changed();
}

bios_video_state bios_get_video_mode()
{
    const machine& m = the();
    // The Hercules entry carries the table number FFh, which is no BIOS mode, so mono text is
    // reported in its place.
    const std::uint8_t mode = m.mode->layout == mode_layout::hercules ? 0x07 : m.mode->bios;
    return {mode, static_cast<std::uint8_t>(text_columns()), m.page};
}

void bios_set_palette_register(std::uint8_t reg, std::uint8_t value)
{
    if (!ega_bios())
        return;
    machine& m = the();
    // Registers 0 to 15 hold six-bit colours, while the overscan register 11h keeps all eight
    // bits. Other numbers are ignored.
    if (reg < 16)
        m.vga.attr[reg] = value & 0x3F;
    else if (reg == 0x11)
        m.vga.attr[0x11] = value;
    display_changed();
}

void bios_set_all_palette_registers(const std::uint8_t regs[17])
{
    if (!ega_bios())
        return;
    machine& m = the();
    for (int i = 0; i < 16; ++i)
        m.vga.attr[i] = regs[i] & 0x3F;
    // The seventeenth byte goes to index 11h; 10h is the attribute controller's mode control and
    // is passed over.
    m.vga.attr[0x11] = regs[16];
    display_changed();
}

void bios_set_dac_block(std::uint16_t first, std::uint16_t count, const std::uint8_t* rgb)
{
    if (!vga_bios())
        return;
    machine& m = the();
    // A block past the last entry is cut off: first 250 with count 20 writes entries 250 to 255
    // and reads 18 bytes of rgb.
    for (unsigned i = 0; i < count && first + i < 256u; ++i)
        for (int c = 0; c < 3; ++c)
            m.vga.dac[first + i][c] = rgb[3 * i + c] & 0x3F;
    display_changed();
}

bios_display_combination bios_read_display_combination()
{
    if (!vga_bios())
        return {0x00, 0x00, 0x00};
    const bool mono = the().options.mono || the().options.text_mode == 7;
    return {0x1A, static_cast<std::uint8_t>(mono ? 0x07 : 0x08), 0x00};
}

bios_ega_info bios_get_ega_info()
{
    if (!ega_bios())
        return {0x00, 0x10, 0x00, 0x00};
    const bool mono = the().options.mono || the().options.text_mode == 7;
    return {static_cast<std::uint8_t>(mono ? 1 : 0), 0x03, 0x00, 0x09};
}

void bios_write_tty(std::uint8_t character, std::uint8_t colour)
{
    machine& m = the();
    const int columns = text_columns(), rows = text_rows();
    std::uint8_t& col = m.cursor_col[0];
    std::uint8_t& row = m.cursor_row[0];
    switch (character) {
        case '\r':
            col = 0;
            break;
        case '\n':
            // A line feed keeps the column; on the last row the picture moves instead of the
            // cursor.
            if (row + 1 >= rows)
                scroll_up();
            else
                ++row;
            break;
        case '\b':
            if (col > 0)
                --col;
            break;
        case 7:
            break;  // bell: silent
        default:
            if (m.mode->layout == mode_layout::text) {
                // Text mode writes the character byte alone, so the cell keeps its attribute and
                // the colour argument goes unused.
                std::uint8_t* cell = m.legacy.ram.data() + text_base() + 2 * (row * 80 + col);
                cell[0] = character;
                display_changed();
            } else {
                draw_glyph(col, row, character, colour);
            }
            // Wraps as soon as the last column is filled, so col is below columns again before the
            // next character.
            if (++col >= columns) {
                col = 0;
                if (row + 1 >= rows)
                    scroll_up();
                else
                    ++row;
            }
            break;
    }
    sync_cursor();
}
