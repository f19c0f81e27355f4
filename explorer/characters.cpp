// Character drawing in both fonts, into the planes or into video memory.
#include "explorer/characters.h"

#include "explorer/fonts.h"
#include "explorer/state.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"

namespace {

constexpr int max_x = 632;
constexpr int max_y = 472;
constexpr int row_bytes = 80;

// One glyph placed at a pixel column: for each of its rows the bits of the
// left byte and, when the cell straddles two bytes, of the right byte.
struct cell_place {
    bool accepted = false;
    std::uint16_t offset = 0;  // byte of the top-left corner in each plane
    int shift = 0;             // x & 7
    int rows = 0;              // rows inside the screen
};

cell_place place(std::int16_t x, std::int16_t y, int cell_rows)
{
    cell_place p;
    // One unsigned comparison refuses negative positions too.
    if (static_cast<std::uint16_t>(x) > max_x || static_cast<std::uint16_t>(y) > max_y)
        return p;
    p.accepted = true;
    p.offset = static_cast<std::uint16_t>(y * row_bytes + (x >> 3));
    p.shift = x & 7;
    p.rows = cell_rows;
    if (y + p.rows > disp.screen_height)
        p.rows = disp.screen_height - y;  // text stays on the page
    if (p.rows < 0)
        p.rows = 0;
    return p;
}

// The glyph of a code; codes without a cell draw as an empty cell.
const font_cell& glyph_of(const font_table& font, std::uint8_t c)
{
    static const font_cell blank{};
    const int index = c - font_first_code;
    return (index >= 0 && index < font_cell_count) ? font[index] : blank;
}

// Bits of one glyph row in the left and right byte of a shifted cell.
struct row_bits {
    std::uint8_t left_cell, left_glyph, right_cell, right_glyph;
};
row_bits split_row(std::uint8_t glyph_row, int shift)
{
    return row_bits{static_cast<std::uint8_t>(0xFF >> shift),
                    static_cast<std::uint8_t>(glyph_row >> shift),
                    static_cast<std::uint8_t>(0xFF << (8 - shift)),
                    static_cast<std::uint8_t>(glyph_row << (8 - shift))};
}

// Everything one cell needs: where it goes, its glyph and its two colours.
struct cell_job {
    cell_place at;
    const font_cell* glyph;
    std::uint8_t fg, bg;
};

cell_job prepare(const font_table& font, int cell_rows, std::uint8_t c, std::int16_t x,
                 std::int16_t y)
{
    return cell_job{place(x, y, cell_rows), &glyph_of(font, c),
                    disp.colour_map[chars.text_colour & 15],
                    disp.colour_map[chars.text_background & 15]};
}

// ---- planes ----

std::uint8_t blend(std::uint8_t old, std::uint8_t cell, std::uint8_t glyph, bool bg_bit,
                   bool fg_bit)
{
    std::uint8_t v = static_cast<std::uint8_t>(old & ~cell);
    if (bg_bit)
        v |= cell;
    v &= static_cast<std::uint8_t>(~glyph);
    if (fg_bit)
        v |= glyph;
    return v;
}

// Calls put(byte offset, cell bits, glyph bits) for each byte a cell covers,
// row by row: the left byte, then the right one when the cell straddles two.
template <typename put_fn>
void for_each_cell_byte(const cell_job& job, put_fn put)
{
    const cell_place& p = job.at;
    for (int r = 0; r < p.rows; ++r) {
        const std::uint16_t at = static_cast<std::uint16_t>(p.offset + r * row_bytes);
        const row_bits b = split_row((*job.glyph)[r], p.shift);
        put(at, b.left_cell, b.left_glyph);
        if (p.shift != 0)
            put(static_cast<std::uint16_t>(at + 1), b.right_cell, b.right_glyph);
    }
}

void glyph_planes(const font_table& font, int cell_rows, std::uint8_t c, std::int16_t x,
                  std::int16_t y)
{
    const cell_job job = prepare(font, cell_rows, c, x, y);
    if (!job.at.accepted)
        return;
    // Slot 3 first: on 8 colours it is plane 0, which slot 0 then rewrites.
    constexpr int slot_order[4] = {3, 0, 1, 2};
    for (int slot : slot_order) {
        std::uint8_t* plane = work.off_screen_planes[slot];
        if (!plane)
            continue;
        const bool bg_bit = (job.bg >> slot) & 1;
        const bool fg_bit = (job.fg >> slot) & 1;
        for_each_cell_byte(job, [&](std::uint16_t at, std::uint8_t cell, std::uint8_t glyph) {
            plane[at] = blend(plane[at], cell, glyph, bg_bit, fg_bit);
        });
    }
}

// ---- video memory ----

void gc_write(std::uint8_t index, std::uint8_t value)
{
    port_out16(0x3CE, static_cast<std::uint16_t>(index | value << 8));
}

// Read mode 1 with colour don't care 0 reads FFh, so the AND leaves the
// colour as the CPU byte and write mode 2 puts it on the masked pixels.
void write_masked(std::uint16_t segment, std::uint16_t offset, std::uint8_t mask,
                  std::uint8_t colour)
{
    gc_write(8, mask);
    const std::uint8_t latched = mem_read8(segment, offset);
    mem_write8(segment, offset, static_cast<std::uint8_t>(latched & colour));
}

void glyph_direct(const font_table& font, int cell_rows, std::uint8_t c, std::int16_t x,
                  std::int16_t y)
{
    const cell_job job = prepare(font, cell_rows, c, x, y);
    if (!job.at.accepted)
        return;
    const std::uint8_t fg = job.fg, bg = job.bg;
    gc_write(5, 0x0A);  // write mode 2, read mode 1
    gc_write(0, 0);
    gc_write(7, 0);
    gc_write(1, 0);
    gc_write(3, 0);  // replace
    std::uint16_t segment = disp.draw_page_segment;
    if (prog.display_kind == 0 && chars.draw_to_screen == 1)
        segment ^= 0x0800;  // the page shown
    for_each_cell_byte(job, [&](std::uint16_t at, std::uint8_t cell, std::uint8_t glyph) {
        write_masked(segment, at, glyph, fg);
        write_masked(segment, at, static_cast<std::uint8_t>(cell & ~glyph), bg);
    });
    if (prog.display_kind == 0)
        gc_write(5, 2);  // write mode 2, read mode 0 for the star plotter
    gc_write(7, 0x0F);
    gc_write(8, 0xFF);
}

constexpr int large_rows = 8;
constexpr int small_rows = 6;

bool direct_target() { return prog.display_kind == 0 || chars.draw_to_screen == 1; }

}  // namespace

void draw_glyph_large_direct(std::uint8_t c, std::int16_t x, std::int16_t y)
{
    glyph_direct(font_8x8, large_rows, c, x, y);
}
void draw_glyph_small_direct(std::uint8_t c, std::int16_t x, std::int16_t y)
{
    glyph_direct(font_5x6, small_rows, c, x, y);
}
void draw_glyph_large_planes(std::uint8_t c, std::int16_t x, std::int16_t y)
{
    glyph_planes(font_8x8, large_rows, c, x, y);
}
void draw_glyph_small_planes(std::uint8_t c, std::int16_t x, std::int16_t y)
{
    glyph_planes(font_5x6, small_rows, c, x, y);
}

void put_char_large(std::uint8_t c, std::int16_t x, std::int16_t y)
{
    if (direct_target())
        draw_glyph_large_direct(c, x, y);
    else
        draw_glyph_large_planes(c, x, y);
}

void put_char_small(std::uint8_t c, std::int16_t x, std::int16_t y)
{
    if (direct_target())
        draw_glyph_small_direct(c, x, y);
    else
        draw_glyph_small_planes(c, x, y);
}
