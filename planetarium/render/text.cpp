// The glyph writer and what is built on it. Glyph rows are written a byte
// at a time with masks into the four plane segments.
#include "planetarium/render/text.h"

#include "planetarium/base/star_levels.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/display.h"
#include "planetarium/render/fonts.h"
#include "planetarium/state/state.h"

#include <algorithm>
#include <cstring>

namespace {

// Draws characters of the 8x8 and small fonts into the four bitmap planes and builds strings,
// numbers and magnitude texts from them. Strings go one character at a time through draw_glyph or
// draw_small_glyph to draw_cell, which shifts each font row into place, and write_byte, which
// merges it into the planes. The shared text_cursor carries the position from cell to cell, while
// the mask and opaque setting in glyphs decide the look, so they must be set before drawing. List
// items and messages are composed in the text band and then blitted at once.
void write_byte(int at, std::uint8_t keep, std::uint8_t ink)
{
    std::uint8_t* const planes[4] = {disp.plane_a, disp.plane_b, disp.plane_c, disp.plane_d};
    // Old bits go from all four planes before any ink is added, so a pixel's former colour cannot
    // mix with the new one.
    for (std::uint8_t* p : planes)
        p[at] &= keep;
    for (int slot = 0; slot < 4; ++slot)
        disp.plane_slots[slot][at] |= ink;
}

// Advances the cursor before the range test, so a skipped cell still takes its place in the line.
// A negative coordinate becomes a large unsigned one (-1 gives 65535) and fails the same test.
void draw_cell(const std::uint8_t* rows, int count, int advance)
{
    const std::uint16_t x = static_cast<std::uint16_t>(text_cursor.x);
    const std::uint16_t y = static_cast<std::uint16_t>(text_cursor.y);
    text_cursor.x = static_cast<std::int16_t>(text_cursor.x + advance);
    if (y > 616 || x > 824)
        return;
    int at = BITMAP_ROW_BYTES * y + x / 8;
    // At x = 13 the cell starts in byte 1 with k = 5: a row's top three bits end that byte and its
    // other five begin the next.
    const int k = x % 8;
    const bool opaque = glyphs.opaque == 1;
    for (int r = 0; r < count; ++r, at += BITMAP_ROW_BYTES) {
        const std::uint8_t g = static_cast<std::uint8_t>(rows[r] ^ (glyphs.xor_mask & 0xFF));
        if (k == 0) {
            // Keeping 0 wipes the whole cell, while keeping ~g replaces only the pixels the glyph
            // inks.
            write_byte(at, opaque ? 0 : static_cast<std::uint8_t>(~g), g);
            continue;
        }
        const std::uint8_t left = static_cast<std::uint8_t>(g >> k);
        const std::uint8_t right = static_cast<std::uint8_t>(g << (8 - k));
        const std::uint8_t cell_left = static_cast<std::uint8_t>(0xFF >> k);
        const std::uint8_t cell_right = static_cast<std::uint8_t>(0xFF << (8 - k));
        write_byte(at, static_cast<std::uint8_t>(~(opaque ? cell_left : left)), left);
        write_byte(at + 1, static_cast<std::uint8_t>(~(opaque ? cell_right : right)), right);
    }
}

// Digits of a non-negative value, most significant first.
int digits_of(long value, char* out)
{
    char rev[12];
    int n = 0;
    // Testing after the first digit gives 0 its single "0". The digits come out lowest first,
    // hence the reversal.
    do {
        rev[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = 0; i < n; ++i)
        out[i] = rev[n - 1 - i];
    out[n] = 0;
    return n;
}

}  // namespace

void draw_glyph(int code)
{
    draw_cell(&big_font[static_cast<std::size_t>(8 * (code & 0xFF))], 8, 8);
}

void draw_small_glyph(int code) { draw_cell(small_glyph(code), SMALL_FONT_ROWS, 6); }

void draw_text(const char* s)
{
    for (; *s; ++s)
        draw_glyph(static_cast<unsigned char>(*s));
}

void draw_text_at(int x, int y, const char* s)
{
    // Returning here leaves text_cursor where it was.
    if (x < disp.window_x || y < disp.window_y)
        return;
    text_cursor = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    draw_text(s);
}

void draw_text_at_cell(int column, int row, const char* s)
{
    text_cursor = {static_cast<std::int16_t>(disp.window_x + 8 * column),
                   static_cast<std::int16_t>(disp.window_y + 8 * row)};
    draw_text(s);
}

void draw_text_padded(int x, int y, const char* s, int n)
{
    text_cursor = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    for (int i = 0; i < n; ++i) {
        draw_glyph(*s ? static_cast<unsigned char>(*s) : ' ');
        if (*s)
            ++s;
    }
}

void draw_small_text_at(int x, int y, const char* s)
{
    text_cursor = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    for (; *s; ++s)
        draw_small_glyph(static_cast<unsigned char>(*s));
}

// n counts cells, not pixels: "abc" with n = 5 takes 3 x 6 + 2 x 8 = 34 pixels.
void draw_small_text_padded(int x, int y, const char* s, int n)
{
    text_cursor = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    int used = 0;
    for (; used < n && *s; ++used, ++s)
        draw_small_glyph(static_cast<unsigned char>(*s));
    for (; used < n; ++used)
        draw_glyph(' ');
}

void draw_int(int value)
{
    // Wide, so that -32768 has a magnitude.
    long v = value;
    if (v < 0) {
        draw_glyph('-');
        v = -v;
    }
    char d[12];
    digits_of(v, d);
    draw_text(d);
}

void draw_int_small(int value)
{
    char d[12];
    digits_of(std::clamp(value, 0, 9999), d);
    for (const char* p = d; *p; ++p)
        draw_small_glyph(*p);
}

void draw_two_digits(int value)
{
    value = std::clamp(value, -99, 99);
    if (value < 0) {
        draw_glyph('-');
        value = -value;
    }
    draw_glyph('0' + value / 10);
    draw_glyph('0' + value % 10);
}

void format_magnitude_limit(std::int32_t count, char* text)
{
    // Magnitudes in tenths of the individual stars 14 to 53.
    static const std::int8_t single_stars[40] = {
        9,  10, 10, 11, 12, 13, 13, 14, 15, 16, 16, 17, 16, 18, 19, 18, 18, 22, 18, 20,
        18, 19, 20, 20, 19, 20, 17, 26, 21, 19, 19, 21, 20, 20, 22, 22, 21, 21, 22, 21,
    };
    // The upper clamp also ends the level search below, at level 80 at the latest.
    count = std::clamp<std::int32_t>(count, 1, star_count_table[80]);
    if (count <= 13) {
        text[0] = count <= 2 ? '-' : ' ';
        text[1] = count == 1 ? '1' : '0';
        text[2] = '.';
        text[3] = "55000114556899"[count - 1];
        text[4] = 0;
        return;
    }
    int m;
    if (count <= 53) {
        m = single_stars[count - 14];
    } else {
        int level = 0;
        while (star_count_table[level] < count)
            ++level;
        // Level 35 reads "5.6"; from level 78 up the text stays at "9.9", as there is room for two
        // digits only.
        m = std::min(level + 21, 99);
    }
    text[0] = static_cast<char>('0' + m / 10);
    text[1] = '.';
    text[2] = static_cast<char>('0' + m % 10);
    text[3] = 0;
}

// Item 30 lands in the second column at x = 128, y = 40. The mask returns to 0 so that later text
// is not inverted.
void show_list_item(int item, const char* s, int xor_mask)
{
    glyphs.xor_mask = static_cast<std::int16_t>(xor_mask);
    clear_text_band();
    text_cursor = {0, TEXT_BAND_ROW};
    draw_text(s);
    blit_text_band((item / 25) * 128, (item % 25) * 8, 16);
    glyphs.xor_mask = 0;
}

void show_message(int x, int y, const char* s, int width)
{
    clear_text_band();
    text_cursor = {0, TEXT_BAND_ROW};
    draw_text(s);
    blit_text_band(x, y, width);
}
