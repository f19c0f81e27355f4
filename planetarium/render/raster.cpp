// Raster primitives: Bresenham lines with byte-collected masks, the span
// fill, the frame of plane D and the midpoint ellipse.
#include "planetarium/render/raster.h"

#include "planetarium/render/bitmap.h"
#include "planetarium/state/state.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

bool inside(int x, int y) { return x >= 0 && x < BITMAP_WIDTH && y >= 0 && y < BITMAP_ROWS; }

// Bit 7 is the leftmost pixel of a byte: x = 10 gives 0x20 in byte 1 of its row.
std::uint8_t pixel_mask(int x) { return static_cast<std::uint8_t>(0x80 >> (x & 7)); }

int byte_at(int x, int y) { return BITMAP_ROW_BYTES * y + x / 8; }

// Slot 0 is written after the AND NOT slots, so a plane named in both ends
// up set (colour 15, and every colour on a one-plane bitmap).
void write_full(int at, std::uint8_t mask)
{
    std::uint8_t* const* s = disp.plane_slots;
    // A colour may name a plane more than once, which is harmless since repeating the same OR or
    // AND NOT changes nothing. Colour 5 of the screen table sets D, clears A and C, then sets B.
    s[1][at] |= mask;
    s[2][at] |= mask;
    s[3][at] |= mask;
    s[4][at] &= static_cast<std::uint8_t>(~mask);
    s[5][at] &= static_cast<std::uint8_t>(~mask);
    s[6][at] &= static_cast<std::uint8_t>(~mask);
    s[0][at] |= mask;
}

// Just slot 0 is touched and nothing is cleared, so the other planes keep their pixels.
void write_one_plane(int at, std::uint8_t mask) { disp.plane_slots[0][at] |= mask; }

enum class line_kind { solid, one_plane, dotted };

// Gathers the pixels of one row byte into a mask so each plane is written
// once per byte.
struct pixel_sink {
    line_kind kind;
    // No byte has this offset, so the first plotted pixel always starts a new one; the flush it
    // triggers finds an empty mask and writes nothing.
    int at = -1;
    std::uint8_t mask = 0;

    void flush()
    {
        if (mask) {
            if (kind == line_kind::one_plane)
                write_one_plane(at, mask);
            else
                write_full(at, mask);
        }
        mask = 0;
    }
    void plot(int x, int y)
    {
        // Clipping is done per pixel, so lines may start or end outside the bitmap.
        if (!inside(x, y))
            return;
        const int b = byte_at(x, y);
        if (b != at) {
            flush();
            at = b;
        }
        mask |= pixel_mask(x);
    }
    // The last byte's pixels are still pending when a line ends; without this flush they would be
    // lost.
    ~pixel_sink() { flush(); }
};

void horizontal(line_kind kind, int x1, int x2, int y)
{
    if (y < 0 || y >= BITMAP_ROWS)
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, BITMAP_WIDTH - 1);
    if (x1 > x2)  // wholly beside the bitmap
        return;
    // 0xAA keeps bits 7, 5, 3 and 1, which are the even columns.
    const std::uint8_t dots = kind == line_kind::dotted ? 0xAA : 0xFF;
    for (int b = x1 / 8; b <= x2 / 8; ++b) {
        std::uint8_t mask = dots;
        // The first and last bytes are trimmed to the span, and both trims apply when it lies
        // within one byte. Columns 3 to 12 give 0x1F in byte 0 and 0xF8 in byte 1.
        if (b == x1 / 8)
            mask &= static_cast<std::uint8_t>(0xFF >> (x1 & 7));
        if (b == x2 / 8)
            mask &= static_cast<std::uint8_t>(0xFF << (7 - (x2 & 7)));
        if (kind == line_kind::one_plane)
            write_one_plane(BITMAP_ROW_BYTES * y + b, mask);
        else
            write_full(BITMAP_ROW_BYTES * y + b, mask);
    }
}

void trace_line(line_kind kind)
{
    pixel_sink sink{kind};
    int dx = line_end.x - text_cursor.x;
    if (dx == 0) {
        const int x = text_cursor.x;
        const int top = std::min(text_cursor.y, line_end.y);
        const int bottom = std::max(text_cursor.y, line_end.y);
        // Vertical lines run from the bottom up and dots are counted from the bottom, so the
        // pixels do not depend on which end came first.
        for (int y = bottom; y >= top; --y)
            if (kind != line_kind::dotted || (bottom - y) % 2 == 0)
                sink.plot(x, y);
        return;
    }
    if (dx < 0) {
        // Lines are traced with x increasing, so a segment gives the same pixels in either
        // direction. The swap is made in the shared variables, so the ends may be exchanged when
        // the caller reads them afterwards.
        std::swap(text_cursor, line_end);
        dx = -dx;
    }
    const int x1 = text_cursor.x, y1 = text_cursor.y;
    int dy = line_end.y - y1;
    if (dy == 0) {
        horizontal(kind, x1, line_end.x, y1);
        return;
    }
    const int ystep = dy < 0 ? -1 : 1;
    dy = std::abs(dy);
    const bool x_major = dx >= dy;
    const int major = x_major ? dx : dy;
    const int minor = x_major ? dy : dx;
    // The error term decides when the minor axis steps. For dx = 4, dy = 2 it starts at 0 and
    // alternates with -4, plotting (0,0), (1,1), (2,1), (3,2), (4,2) from the origin.
    int e = 2 * minor - major;
    int x = x1, y = y1;
    const int n = major + 1;
    for (int i = 0; i < n; ++i) {
        bool draw = true;
        if (kind == line_kind::dotted)
            draw = x_major ? (x % 2 == 0) : ((n - i) % 2 == 0);
        if (draw)
            sink.plot(x, y);
        if (x_major)
            ++x;
        else
            y += ystep;
        if (e >= 0) {
            if (x_major)
                y += ystep;
            else
                ++x;
            e += 2 * minor - 2 * major;
        } else {
            e += 2 * minor;
        }
    }
}

// The coordinate forms hand over their ends through the shared text_cursor and line_end, so they
// overwrite both. The coordinates must fit in 16 bits.
void set_ends(int x1, int y1, int x2, int y2)
{
    text_cursor = {static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1)};
    line_end = {static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2)};
}

}  // namespace

void draw_line() { trace_line(line_kind::solid); }
void draw_line_dotted() { trace_line(line_kind::dotted); }
void draw_line_one_plane() { trace_line(line_kind::one_plane); }

void draw_line_xy(int x1, int y1, int x2, int y2)
{
    set_ends(x1, y1, x2, y2);
    draw_line();
}

void draw_line_dotted_xy(int x1, int y1, int x2, int y2)
{
    set_ends(x1, y1, x2, y2);
    draw_line_dotted();
}

void set_pixel(int x, int y)
{
    if (inside(x, y))
        write_full(byte_at(x, y), pixel_mask(x));
}

std::int16_t test_pixel(int x, int y)
{
    if (!inside(x, y))
        return 0;
    const int at = byte_at(x, y);
    // Plane A is not consulted, so a pixel lit only there reads as 0.
    const int v = (disp.plane_b[at] | disp.plane_c[at] | disp.plane_d[at]) & pixel_mask(x);
    // The mask moves to the high byte: x = 7 gives 256, but x = 0 gives -32768. Callers should
    // test for nonzero, not for a positive value.
    return static_cast<std::int16_t>(v * 256);
}

// The span fill with a stack of seeds in place of recursion: the set of
// pixels filled is the same, and no region is too deep for it.
void flood_fill(int x, int y, int direction, int left, int right)
{
    (void)direction;
    (void)left;
    (void)right;
    const int top = drawing_top(disp.screen_kind);
    const int bottom = drawing_bottom(disp.screen_kind);
    if (x < 0 || x >= BITMAP_WIDTH || y < top || y > bottom)
        return;
    // The border is whatever is lit in the planes of slots 4 and 0, so the drawing colour must be
    // chosen before filling. Filled pixels go into slot 0's plane and so become border themselves,
    // which is what ends the fill.
    const std::uint8_t* edge_a = disp.plane_slots[4];
    const std::uint8_t* edge_b = disp.plane_slots[0];
    auto boundary = [&](int px, int py) {
        const int at = byte_at(px, py);
        return ((edge_a[at] | edge_b[at]) & pixel_mask(px)) != 0;
    };
    auto boundary_byte = [&](int px, int py) {
        const int at = byte_at(px, py);
        return (edge_a[at] | edge_b[at]) != 0;
    };

    struct seed {
        int x, y;
    };
    std::vector<seed> stack{{x, y}};
    bool first = true;
    while (!stack.empty()) {
        const seed s = stack.back();
        stack.pop_back();
        // A waiting seed may have been filled by another span since it was pushed, so it is
        // checked again. The starting point is exempt and is processed even if it is already lit.
        if (!first && boundary(s.x, s.y))
            continue;
        first = false;

        int l = s.x;
        while (l > 0) {
            // At the left column of a byte, an empty neighbouring byte is crossed in one step:
            // from l = 16 to 8. The right-hand scan does the same from column 7 to 15.
            if ((l & 7) == 0 && l >= 8 && !boundary_byte(l - 8, s.y)) {
                l -= 8;
                continue;
            }
            if (boundary(l - 1, s.y))
                break;
            --l;
        }
        int r = s.x;
        while (r < BITMAP_WIDTH - 1) {
            if ((r & 7) == 7 && r + 8 < BITMAP_WIDTH && !boundary_byte(r + 1, s.y)) {
                r += 8;
                continue;
            }
            if (boundary(r + 1, s.y))
                break;
            ++r;
        }
        horizontal(line_kind::one_plane, l, r, s.y);
        // After the fill, the two x fields hold the ends of the last span drawn.
        text_cursor.x = static_cast<std::int16_t>(l);
        line_end.x = static_cast<std::int16_t>(r);

        for (int row : {s.y - 1, s.y + 1}) {
            if (row < top || row > bottom)
                continue;
            // One seed is enough for each unbroken run of open pixels, as its own span search
            // widens it again. The inner loop stops on a border pixel or past r, so the outer
            // increment skips nothing that is open.
            for (int i = l; i <= r; ++i) {
                if (boundary(i, row))
                    continue;
                stack.push_back({i, row});
                while (i <= r && !boundary(i, row))
                    ++i;
            }
        }
    }
}

void draw_plane_frame()
{
    const bool svga = disp.screen_kind == SCREEN_SVGA;
    std::uint8_t* d = disp.plane_d;
    const int top = svga ? 0 : 36;
    const int bottom = svga ? 620 : 587;
    for (int b = 0; b < BITMAP_ROW_BYTES; ++b) {
        d[BITMAP_ROW_BYTES * top + b] = 0xFF;
        d[BITMAP_ROW_BYTES * bottom + b] = 0xFF;
    }
    // The sides run over rows 1 to 622 for every screen kind, also beyond the top and bottom
    // lines. They are ORed in so that the other seven pixels of each edge byte survive.
    for (int y = 1; y <= 622; ++y) {
        d[BITMAP_ROW_BYTES * y] |= 0x80;
        d[BITMAP_ROW_BYTES * y + BITMAP_ROW_BYTES - 1] |= 0x01;
    }
}

// Midpoint ellipse in 64-bit terms: the same points as 32 bits wherever those
// do not overflow, and no overflow for large radii.
void draw_ellipse(int cx, int cy, int a, int b)
{
    const int top = drawing_top(disp.screen_kind);
    const int bottom = drawing_bottom(disp.screen_kind);
    // Points beyond the drawing area are moved to its border instead of dropped, so an ellipse
    // that is too large runs along the edge. With cx = 10 and x = 30 the left point lands in
    // column 0.
    auto plot4 = [&](std::int64_t x, std::int64_t y) {
        const int right = static_cast<int>(std::min<std::int64_t>(cx + x, BITMAP_WIDTH - 1));
        const int left = static_cast<int>(std::max<std::int64_t>(cx - x, 0));
        const int lower = static_cast<int>(std::min<std::int64_t>(cy + y, bottom));
        const int upper = static_cast<int>(std::max<std::int64_t>(cy - y, top));
        set_pixel(right, lower);
        set_pixel(left, lower);
        set_pixel(right, upper);
        set_pixel(left, upper);
    };
    const std::int64_t A2 = std::int64_t{a} * a, B2 = std::int64_t{b} * b;
    std::int64_t x = 0, y = b;
    // Throughout both loops px equals 2 * B2 * x and py equals 2 * A2 * y; each step of x or y
    // must update its partner. The first loop steps x until px reaches py, where the curve becomes
    // steeper than 45 degrees.
    std::int64_t px = 0, py = 2 * A2 * b;
    std::int64_t d1 = B2 - A2 * b + A2 / 4;
    while (px < py) {
        plot4(x, y);
        if (d1 > 0) {
            --y;
            py -= 2 * A2;
            d1 -= py;
        }
        ++x;
        px += 2 * B2;
        d1 += px + B2;
    }
    // This converts the decision value for the second loop, which steps y instead. For a = 3, b =
    // 2 the first loop plots (0,2), (1,2), (2,2) and leaves d1 = 30; d2 becomes 13, and (3,1) and
    // (3,0) follow.
    std::int64_t d2 = d1 + (3 * (A2 - B2) / 2 - (px + py)) / 2;
    while (y >= 0) {
        plot4(x, y);
        if (d2 < 0) {
            ++x;
            px += 2 * B2;
            d2 += px;
        }
        --y;
        py -= 2 * A2;
        d2 += A2 - py;
    }
}
