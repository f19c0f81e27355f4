// Lines, pixels, the fill, the frame and the ellipse against pixel sets
// worked out by hand, and the fill against a plain breadth-first search.
#include "planetarium/render/raster.h"

#include "planetarium/render/colours.h"

#include "planetarium/tests/support/bitmap_fixture.h"

#include <gtest/gtest.h>

#include <deque>

using pixel_set = std::set<std::pair<int, int>>;

TEST(Lines, PixelsOfEachKind)
{
    enum kind { solid, dotted, one_plane };
    struct line_case {
        // For a slanted line, a tie between two rows goes to the lower one on the screen: from (0,
        // 40) to (4, 42), column 1 is at 40.5 and lights row 41. Drawn from right to left, the
        // same pixels must come out. Slanted dotted lines light the first pixel and then every
        // second one, whereas the dotted row from 1 to 4 lights 2 and 4.
        const char* what;
        kind k;
        int x1, y1, x2, y2;
        pixel_set expected;
    };
    // The cases beyond the sides guard against wrapping. Rows lie one after another in a plane, so
    // a byte left of row 40 belongs to the end of row 39, and one past its right end to row 41;
    // such a line must leave no ink at all.
    const line_case cases[] = {
        {"x-major", solid, 0, 40, 4, 42, {{0, 40}, {1, 41}, {2, 41}, {3, 42}, {4, 42}}},
        {"right to left", solid, 4, 42, 0, 40, {{0, 40}, {1, 41}, {2, 41}, {3, 42}, {4, 42}}},
        {"y-major upward", solid, 0, 43, 1, 40, {{0, 43}, {0, 42}, {1, 41}, {1, 40}}},
        {"diagonal tie is x-major", solid, 0, 40, 2, 42, {{0, 40}, {1, 41}, {2, 42}}},
        {"one point", solid, 5, 45, 5, 45, {{5, 45}}},
        {"horizontal", solid, 3, 40, 5, 40, {{3, 40}, {4, 40}, {5, 40}}},
        {"vertical", solid, 9, 42, 9, 40, {{9, 40}, {9, 41}, {9, 42}}},
        {"dotted horizontal", dotted, 1, 40, 4, 40, {{2, 40}, {4, 40}}},
        {"dotted vertical", dotted, 7, 10 + 40, 7, 13 + 40, {{7, 51}, {7, 53}}},
        {"dotted y-major", dotted, 0, 40, 1, 43, {{0, 40}, {1, 42}}},
        {"dotted x-major", dotted, 0, 40, 5, 42, {{0, 40}, {2, 41}, {4, 42}}},
        {"one-plane x-major",
         one_plane,
         0,
         40,
         4,
         42,
         {{0, 40}, {1, 41}, {2, 41}, {3, 42}, {4, 42}}},
        {"left end off the bitmap", solid, -5, 40, 2, 40, {{0, 40}, {1, 40}, {2, 40}}},
        {"column off the bitmap", solid, -1, 40, -1, 45, {}},
        {"runs off the right edge", solid, 829, 40, 835, 40, {{829, 40}, {830, 40}, {831, 40}}},
        {"row left of the bitmap", solid, -10, 40, -3, 40, {}},
        {"dotted row left of the bitmap", dotted, -16, 40, -1, 40, {}},
        {"row right of the bitmap", solid, 840, 40, 850, 40, {}},
    };
    for (const line_case& c : cases) {
        test_bitmap bm;
        set_colour(14);
        // The three drawing functions take no arguments: the ends are passed in these two shared
        // points, and both must be set before each call.
        text_cursor = {static_cast<std::int16_t>(c.x1), static_cast<std::int16_t>(c.y1)};
        line_end = {static_cast<std::int16_t>(c.x2), static_cast<std::int16_t>(c.y2)};
        if (c.k == solid)
            draw_line();
        else if (c.k == dotted)
            draw_line_dotted();
        else
            draw_line_one_plane();
        EXPECT_EQ(test_bitmap::pixels(disp.plane_a), c.expected) << c.what;
        // Colour 14 is planes A, B, C; a one-plane line writes A alone.
        EXPECT_EQ(test_bitmap::pixels(disp.plane_b).empty(), c.k == one_plane || c.expected.empty())
            << c.what;
    }
}

TEST(Lines, LeftEndEndsInTextCursor)
{
    test_bitmap bm;
    set_colour(1);
    // The ends are swapped as whole points when the first lies to the right. A caller that goes on
    // drawing from text_cursor therefore continues from the left end, here (10, 60), and not from
    // the last point it gave.
    draw_line_xy(20, 50, 10, 60);
    EXPECT_EQ(text_cursor.x, 10);
    EXPECT_EQ(text_cursor.y, 60);
    EXPECT_EQ(line_end.x, 20);
    EXPECT_EQ(line_end.y, 50);
}

TEST(Lines, HorizontalLinesWriteWholeBytes)
{
    test_bitmap bm;
    set_colour(8);
    draw_line_xy(3, 40, 5, 40);
    // The leftmost pixel of a byte is its highest bit, so columns 3 to 5 are 00011100, or 0x1C.
    EXPECT_EQ(disp.plane_a[BITMAP_ROW_BYTES * 40], 0x1C);
    draw_line_xy(0, 41, 15, 41);
    // Columns 0 to 15 fill exactly two bytes; the third must stay zero, which shows that the right
    // end does not spill over.
    EXPECT_EQ(disp.plane_a[BITMAP_ROW_BYTES * 41], 0xFF);
    EXPECT_EQ(disp.plane_a[BITMAP_ROW_BYTES * 41 + 1], 0xFF);
    EXPECT_EQ(disp.plane_a[BITMAP_ROW_BYTES * 41 + 2], 0x00);
}

TEST(Lines, OnePlaneLineLeavesTheOtherPlanes)
{
    test_bitmap bm;
    // Colour 5 is present beforehand to show what a line does to the planes it has no ink for. The
    // ordinary line replaces it with 14, while the one-plane line only adds plane A, and 8 + 5
    // gives 13.
    test_bitmap::paint(2, 40, 5);
    set_colour(14);
    draw_line_xy(0, 40, 4, 40);
    EXPECT_EQ(test_bitmap::colour_at(2, 40), 14);
    test_bitmap::paint(2, 41, 5);
    text_cursor = {0, 41};
    line_end = {4, 41};
    draw_line_one_plane();
    EXPECT_EQ(test_bitmap::colour_at(2, 41), 13);
}

TEST(Pixels, TestPixelIgnoresPlaneA)
{
    test_bitmap bm;
    struct {
        int colour;
        bool set;
    } cases[] = {{8, false}, {1, true}, {4, true}, {15, true}, {0, false}};
    for (auto c : cases) {
        // Column 15 is the last bit of its byte. The same pixel is repainted in each round, so
        // paint has to clear old planes as well as set new ones.
        test_bitmap::paint(15, 60, c.colour);
        EXPECT_EQ(test_pixel(15, 60) != 0, c.set) << c.colour;
    }
    test_bitmap::paint(8, 60, 1);
    // The result is a bit mask and not 0 or 1. For the first column of a byte it is 0x8000,
    // negative as a 16-bit number, so callers must compare with zero and not test for greater than
    // zero.
    EXPECT_EQ(test_pixel(8, 60), static_cast<std::int16_t>(0x8000));
    // Outside the bitmap the answer is 0, the same as for an unset pixel.
    EXPECT_EQ(test_pixel(-1, 60), 0);
    EXPECT_EQ(test_pixel(0, 700), 0);
}

namespace {

// Outlines in the overlay colour (plane D), filled in colour 14 whose slot 4
// names plane D, as the Milky Way does. The reference is a breadth-first
// search over the same boundary.
pixel_set reference_fill(int sx, int sy, int top, int bottom)
{
    auto boundary = [](int x, int y) {
        return test_bitmap::bit(disp.plane_d, x, y) || test_bitmap::bit(disp.plane_a, x, y);
    };
    pixel_set seen{{sx, sy}};
    std::deque<std::pair<int, int>> todo{{sx, sy}};
    while (!todo.empty()) {
        auto [x, y] = todo.front();
        todo.pop_front();
        const std::pair<int, int> next[4] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (auto [nx, ny] : next) {
            if (nx < 0 || nx >= BITMAP_WIDTH || ny < top || ny > bottom || boundary(nx, ny) ||
                seen.count({nx, ny}))
                continue;
            // A pixel is marked when it is queued, not when it is taken out, so it enters the
            // queue once and the search ends.
            seen.insert({nx, ny});
            todo.push_back({nx, ny});
        }
    }
    return seen;
}

}  // namespace

TEST(FloodFill, FillsTheFourConnectedRegion)
{
    test_bitmap bm;
    set_colour(16);
    // A box with a wall inside; the wall has a diagonal step that a
    // four-connected fill must not pass, and a gap it must.
    draw_line_xy(100, 100, 300, 100);
    draw_line_xy(300, 100, 300, 200);
    draw_line_xy(300, 200, 100, 200);
    draw_line_xy(100, 200, 100, 100);
    draw_line_xy(200, 100, 200, 150);
    // This part ends at row 180 and the box floor is at row 200, so rows 181 to 199 are open and
    // lead into the right room.
    draw_line_xy(201, 151, 201, 180);  // touches the wall above only diagonally
    draw_line_xy(150, 150, 250, 151);  // a shallow slant inside the left room
    // The order matters: the outlines have to be drawn already, and plane A must still be empty.
    // After the fill, its own ink would stop the search at once.
    const pixel_set expected = reference_fill(120, 120, 36, 587);
    set_colour(14);
    flood_fill(120, 120, -1, 120, 120);
    EXPECT_EQ(test_bitmap::pixels(disp.plane_a), expected);
    EXPECT_TRUE(test_bitmap::pixels(disp.plane_b).empty());
    // Guards against a match of two tiny sets. The inside of the box is 199 by 99 pixels, 19701
    // less the walls.
    EXPECT_GT(expected.size(), 10000u);
    EXPECT_TRUE(expected.count({250, 190}));  // through the diagonal gap
}

TEST(FloodFill, OpenRegionStaysInTheDrawingRows)
{
    for (std::uint8_t kind : {SCREEN_VGA, SCREEN_SVGA, SCREEN_CGA}) {
        test_bitmap bm(kind);
        const int top = drawing_top(kind), bottom = drawing_bottom(kind);
        set_colour(16);
        draw_line_xy(400, 200, 400, 300);  // nothing closes the region
        set_colour(14);
        flood_fill(300, 250, -1, 300, 300);
        const pixel_set a = test_bitmap::pixels(disp.plane_a);
        // The wall covers rows 200 to 300, both included, which makes 101 pixels; every other
        // pixel of the drawing rows must be filled.
        EXPECT_EQ(a.size(), std::size_t(BITMAP_WIDTH) * (bottom - top + 1) - 101) << int(kind);
        // The set is ordered by column and then row, so its first element is the top pixel of the
        // leftmost column and its last the bottom pixel of the rightmost one.
        EXPECT_EQ(a.begin()->second, top);
        EXPECT_EQ(a.rbegin()->second, bottom);
        // Plane B begins inside plane A's lower margin below SVGA: untouched.
        EXPECT_TRUE(test_bitmap::pixels(disp.plane_b).empty()) << int(kind);
    }
}

TEST(Frame, RowsAndColumnsPerKind)
{
    struct {
        std::uint8_t kind;
        int top, bottom;
    } cases[] = {{SCREEN_VGA, 36, 587},
                 {SCREEN_SVGA, 0, 620},
                 {SCREEN_EGA, 36, 587},
                 {SCREEN_CGA, 36, 587},
                 {SCREEN_HERCULES, 36, 587}};
    for (auto c : cases) {
        test_bitmap bm(c.kind);
        draw_plane_frame();
        const std::uint8_t* d = disp.plane_d;
        for (int y = 0; y < BITMAP_ROWS; ++y) {
            const bool full = y == c.top || y == c.bottom;
            // The side columns run from row 1 to row 622 on every kind, past the top and bottom
            // rows where these are 36 and 587. Rows 0 and 623 have no side pixels unless the row
            // is a full one.
            const bool sides = y >= 1 && y <= 622;
            EXPECT_EQ(test_bitmap::bit(d, 0, y), full || sides) << int(c.kind) << " row " << y;
            EXPECT_EQ(test_bitmap::bit(d, 831, y), full || sides) << int(c.kind) << " row " << y;
            EXPECT_EQ(test_bitmap::bit(d, 400, y), full) << int(c.kind) << " row " << y;
        }
        EXPECT_TRUE(test_bitmap::pixels(disp.plane_a, 0, 35).empty());
    }
}

TEST(Ellipse, SmallEllipsesByHand)
{
    // A radius of 2 by 2 gives twelve pixels, three on each side with the corners left out. When b
    // is 0 only the centre is drawn, even with a at 4; it does not become a horizontal line.
    struct ellipse_case {
        int a, b;
        pixel_set expected;  // offsets from the centre
    };
    const ellipse_case cases[] = {
        {2,
         2,
         {{-2, -1},
          {-2, 0},
          {-2, 1},
          {-1, -2},
          {0, -2},
          {1, -2},
          {-1, 2},
          {0, 2},
          {1, 2},
          {2, -1},
          {2, 0},
          {2, 1}}},
        {3,
         2,
         {{-3, -1},
          {-3, 0},
          {-3, 1},
          {-2, -2},
          {-1, -2},
          {0, -2},
          {1, -2},
          {2, -2},
          {-2, 2},
          {-1, 2},
          {0, 2},
          {1, 2},
          {2, 2},
          {3, -1},
          {3, 0},
          {3, 1}}},
        {0, 0, {{0, 0}}},
        {4, 0, {{0, 0}}},
    };
    for (const ellipse_case& c : cases) {
        test_bitmap bm;
        set_colour(9);
        draw_ellipse(100, 100, c.a, c.b);
        pixel_set got;
        for (auto [x, y] : test_bitmap::pixels(disp.plane_a))
            got.insert({x - 100, y - 100});
        EXPECT_EQ(got, c.expected) << c.a << "x" << c.b;
        // The set above is read from plane A alone, so the full colour is checked at the rightmost
        // pixel. With b at 0 that pixel may not be drawn, hence the condition.
        if (c.b > 0) {
            EXPECT_EQ(test_bitmap::colour_at(100 + c.a, 100), 9);
        }
    }
}

TEST(Ellipse, LargeEllipseClosesAlongTheDrawingRows)
{
    // The ellipse spans rows 312 - 300 = 12 to 612. With drawing rows 36 to 587 the cap above row
    // 36 is pressed onto that row: at 276 rows from the centre the half width is about 157, so the
    // run is some 313 pixels long, well over the 200 tested below.
    struct {
        std::uint8_t kind;
        int top, bottom;
        bool flat;
    } cases[] = {{SCREEN_VGA, 36, 587, true}, {SCREEN_SVGA, 12, 612, false}};
    for (auto c : cases) {
        test_bitmap bm(c.kind);
        set_colour(14);
        draw_ellipse(416, 312, 400, 300);
        const pixel_set all = test_bitmap::pixels(disp.plane_a);
        int min_y = 623, max_y = 0;
        std::size_t on_top = 0;
        for (auto [x, y] : all) {
            min_y = std::min(min_y, y);
            max_y = std::max(max_y, y);
            on_top += y == c.top;
        }
        EXPECT_EQ(min_y, c.top);
        EXPECT_EQ(max_y, c.bottom);
        // Clamped: a long flat run on the row; free: a short cap at the top.
        EXPECT_EQ(on_top > 200, c.flat) << on_top;
    }
}

TEST(Ellipse, HugeRadiiStayInTheBitmap)
{
    test_bitmap bm;
    set_colour(15);
    // The outline of this circle lies far outside the bitmap, so what appears comes from parts
    // held to the top and bottom drawing rows. The second ellipse spans columns -7000 to -3000 and
    // must add nothing.
    draw_ellipse(416, 312, 30000, 30000);
    draw_ellipse(-5000, 9000, 2000, 100);
    const pixel_set all = test_bitmap::pixels(disp.plane_a);
    for (auto [x, y] : all)
        ASSERT_TRUE(y >= 36 && y <= 587) << x << "," << y;
    EXPECT_FALSE(all.empty());
}
