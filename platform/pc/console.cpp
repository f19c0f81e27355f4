// Text console of modes 03h and 07h: the conio-style calls over the cell
// memory, and the scan-out of a text screen through the text font.
#include "platform/pc/console.h"

#include <algorithm>
#include <cstring>

#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
#include "platform/pc/text_font.h"

namespace {

using namespace pc;

// con_clear and con_write do nothing in other modes, where the same memory does not hold cells.
bool text_mode() { return the().mode->layout == mode_layout::text; }

// Mode 7 cells start at the beginning of the legacy memory (B000h), those of the colour modes
// 8000h bytes further on (B800h).
std::uint8_t* cells() { return the().legacy.ram.data() + (the().mode->bios == 0x07 ? 0 : 0x8000); }

// Copies the stored cursor to the CRTC registers that text_scanout reads, as a cell number and not
// a byte offset. Row 5, column 10, counted from 0, is cell 410 = 19Ah: 01h in register 0Eh, 9Ah in
// 0Fh.
void sync_cursor()
{
    machine& m = the();
    const unsigned at = m.cursor_row[0] * 80u + m.cursor_col[0];
    m.vga.crtc[0x0E] = static_cast<std::uint8_t>(at >> 8);
    m.vga.crtc[0x0F] = static_cast<std::uint8_t>(at & 0xFF);
    display_changed();
}

void scroll()
{
    std::uint8_t* c = cells();
    // A row is 80 cells of 2 bytes. The two ranges overlap, so memcpy would not do.
    std::memmove(c, c + 160, 160 * 24);
    for (int i = 0; i < 80; ++i) {
        c[160 * 24 + 2 * i] = ' ';
        c[160 * 24 + 2 * i + 1] = the().text_attr;
    }
}

// Monochrome attributes: 0 blank, 7 normal, 0Fh bright, 70h reverse, 01h underline.
void mono_colours(std::uint8_t attr, std::uint8_t& fg, std::uint8_t& bg, bool& underline)
{
    const std::uint8_t fore = attr & 0x07, back = (attr >> 4) & 0x07;
    underline = fore == 1;
    // Reverse needs background 7 with foreground 0, as in 70h. Every other background is drawn
    // black, so 1Fh looks the same as 0Fh.
    if (back == 7 && fore == 0) {
        fg = 0;
        bg = 7;
    } else {
        fg = fore == 0 ? 0 : static_cast<std::uint8_t>((attr & 0x08) ? 15 : 7);
        bg = 0;
    }
}

}  // namespace

namespace pc {

void text_scanout(host_frame& frame)
{
    machine& m = the();
    const bool mono = m.mode->bios == 0x07;
    frame.width = 640;
    frame.height = 400;
    frame.pixels.assign(640u * 400u, 0);
    const vga_core& v = m.vga;
    // The start address counts cells; doubling it gives the byte offset of the top left cell.
    const unsigned start = (static_cast<unsigned>(v.crtc[0x0C]) << 8 | v.crtc[0x0D]) * 2u;
    const std::uint8_t* ram = m.legacy.ram.data() + (mono ? 0 : 0x8000);
    const unsigned cursor = static_cast<unsigned>(v.crtc[0x0E]) << 8 | v.crtc[0x0F];
    const bool cursor_on = !(v.crtc[0x0A] & 0x20);
    const mouse_driver& d = m.mouse;
    const bool pointer = d.installed && d.show_counter >= 0;
    for (int row = 0; row < 25; ++row)
        for (int col = 0; col < 80; ++col) {
            // A screen that starts near the end of the 32K text memory wraps round to its
            // beginning.
            const unsigned at = (start + 2u * (row * 80 + col)) % 0x8000;
            const std::uint8_t ch = ram[at];
            std::uint8_t attr = ram[at + 1];
            // The driver's text pointer inverts the colours of its cell.
            if (pointer && d.x / 8 == col && d.y / 8 == row)
                attr ^= 0x77;
            std::uint8_t fg, bg;
            bool underline = false;
            if (mono) {
                mono_colours(attr, fg, bg, underline);
            } else {
                fg = attr & 0x0F;
                // Bit 7 of the attribute is ignored, so backgrounds are colours 0 to 7.
                bg = (attr >> 4) & 0x07;
            }
            // The cursor's cell number includes the start address, so the cursor stays with its
            // cell when the start moves.
            const bool at_cursor =
                cursor_on && cursor == start / 2 + static_cast<unsigned>(row * 80 + col);
            for (int r = 0; r < 16; ++r) {
                std::uint8_t bits = text_font_8x16[ch][r];
                if ((underline && r == 15) ||
                    (at_cursor && r >= (v.crtc[0x0A] & 0x1F) && r <= (v.crtc[0x0B] & 0x1F)))
                    bits = 0xFF;
                std::uint8_t* out =
                    &frame.pixels[static_cast<std::size_t>(row * 16 + r) * 640 + col * 8];
                // Bit 7 of a font row is the leftmost pixel.
                for (int c = 0; c < 8; ++c)
                    out[c] = (bits >> (7 - c) & 1) ? fg : bg;
            }
        }
    std::fill(std::begin(frame.palette), std::end(frame.palette), 0u);
    const bool dac = m.adapter == adapter_kind::vga || m.adapter == adapter_kind::svga;
    for (int i = 0; i < 16; ++i) {
        if (mono) {
            frame.palette[i] = i == 15 ? 0xFFFFFFu : (i == 7 ? 0xAAAAAAu : 0u);
        } else {
            // With a DAC the attribute register picks one of its entries; on other adapters its
            // six bits are the colour itself.
            const std::uint8_t reg = v.attr[i] & 0x3F;
            frame.palette[i] =
                dac ? palette_rgb(v.dac[reg][0], v.dac[reg][1], v.dac[reg][2]) : ega_rgb(reg);
        }
    }
}

}  // namespace pc

void con_clear()
{
    if (!text_mode())
        return;
    machine& m = the();
    std::uint8_t* c = cells();
    for (int i = 0; i < 80 * 25; ++i) {
        c[2 * i] = ' ';
        c[2 * i + 1] = m.text_attr;
    }
    m.cursor_col[0] = m.cursor_row[0] = 0;
    sync_cursor();
}

void con_goto_xy(int column, int row)
{
    if (column < 1 || column > 80 || row < 1 || row > 25)
        return;
    machine& m = the();
    // Callers count from 1, the stored cursor from 0.
    m.cursor_col[0] = static_cast<std::uint8_t>(column - 1);
    m.cursor_row[0] = static_cast<std::uint8_t>(row - 1);
    sync_cursor();
}

int con_where_x() { return the().cursor_col[0] + 1; }
int con_where_y() { return the().cursor_row[0] + 1; }

void con_set_attr(std::uint8_t attribute) { the().text_attr = attribute; }

void con_write(std::string_view text)
{
    if (!text_mode())
        return;
    machine& m = the();
    // References, so the loop and next_line move the machine's own cursor.
    std::uint8_t& col = m.cursor_col[0];
    std::uint8_t& row = m.cursor_row[0];
    // On the last row the text moves up and the cursor row stays 24. The column is left alone:
    // "ab\ncd" written from column 1 puts "cd" at column 3 of the next row.
    auto next_line = [&] {
        if (row == 24)
            scroll();
        else
            ++row;
    };
    for (const char raw : text) {
        const auto ch = static_cast<std::uint8_t>(raw);
        if (ch == '\n') {
            next_line();
        } else if (ch == '\r') {
            col = 0;
        } else if (ch == '\b') {
            if (col > 0)
                --col;
        } else {
            std::uint8_t* cell = cells() + 2 * (row * 80 + col);
            cell[0] = ch;
            cell[1] = m.text_attr;
            // The wrap comes at once, not with the next character, so filling the last cell of row
            // 25 already scrolls the screen.
            if (++col == 80) {
                col = 0;
                next_line();
            }
        }
    }
    // The registers are set once for the whole text, after the last character.
    sync_cursor();
}

// An extended key takes two calls: 0, then its code.
int con_read_key() { return getch(); }
