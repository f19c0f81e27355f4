// The star layer: brightness classes per scheme, runs over the built-in
// table and the pages, the plotter chosen for a run, glyphs on the
// brightest stars and the reduced view.
#include "planetarium/stars/stars.h"

#include "planetarium/base/star_levels.h"
#include "planetarium/data/builtin_stars.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/text.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/stars/listed_stars.h"
#include "planetarium/stars/star_plotters.h"
#include "planetarium/tests/support/bitmap_fixture.h"
#include "planetarium/tests/support/page_files.h"
#include "planetarium/tests/support/views.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Checks how the star layer splits a brightness-ordered star list into classes and how those
// classes reach the bitmap. The class tests call classify_stars alone and compare first and count
// per class. The star_runs tests then send runs of star numbers through the built-in table and the
// page files, comparing lit pixels and file reads, while the star_layer tests draw a whole view
// aimed at star 0. Both fixtures rely on test_bitmap, whose constructor resets the shared state
// blocks, so settings made before a bitmap is built are lost.
struct range {
    std::int32_t first, count;
};
// Class k covers star first[k] up to, but not including, first[k] + count[k]. The range {2, 5}
// therefore means stars 2 to 6.
range class_range(const star_classes& c, int k) { return {c.first[k], c.count[k]}; }
bool operator==(range a, range b) { return a.first == b.first && a.count == b.count; }

TEST(StarClasses, WorkedExamples)
{
    // Scheme 6 with 3216 stars.
    const star_classes s6 = classify_stars(6, 3216);
    // Low star numbers are the bright ones and take the high classes here: class 10 has stars 0
    // and 1, class 9 has 2 to 6, class 8 has 7 to 21 and class 7 has 22 to 41.
    EXPECT_TRUE(class_range(s6, 10) == (range{0, 2}));
    EXPECT_TRUE(class_range(s6, 9) == (range{2, 5}));
    EXPECT_TRUE(class_range(s6, 8) == (range{7, 15}));
    EXPECT_TRUE(class_range(s6, 7) == (range{22, 20}));
    const std::int32_t pixel_counts[7] = {23, 32, 95, 288, 724, 1036, 976};
    // Class 7 ends at 22 + 20 = 42, and the pixel classes follow in rising order from there.
    // Adding each size gives the next start: 42, 65, 97, 192, 480, 1204, 2240, and 2240 + 976
    // reaches the full 3216.
    std::int32_t first = 42;
    for (int c = 0; c <= 6; ++c) {
        EXPECT_TRUE(class_range(s6, c) == (range{first, pixel_counts[c]})) << c;
        first += pixel_counts[c];
    }
    EXPECT_EQ(s6.first[6], 2240);

    // Scheme 0 at the lowest level.
    const star_classes s0 = classify_stars(0, 54);
    // The sizes add up to the 54 stars asked for, and a class may be empty, as 0 and 2 are here.
    const std::int32_t low[7] = {0, 1, 0, 2, 6, 16, 29};
    for (int c = 0; c <= 6; ++c)
        EXPECT_EQ(s0.count[c], low[c]) << c;

    // Printing at level 80: class 8 stops at star 3209, class 7 takes over.
    const star_classes s10 = classify_stars(10, 257530);
    // The five glyph classes hold 7 + 31 + 101 + 228 + 2843 = 3210 stars, so the next free star
    // number is 3210 and class 7 must begin there.
    EXPECT_EQ(s10.first[8] + s10.count[8], 3210);
    EXPECT_EQ(s10.first[7], 3210);
}

// Class sizes of every scheme at levels 35 and 80, evaluated separately from
// the scheme table's factors (with the glyph classes of schemes 0-9 held
// inside the built-in table).
TEST(StarClasses, SizesPerSchemeAtLevelsThirtyFiveAndEighty)
{
    // Each count list is indexed by class, 0 to 15. In scheme 9 with 257530 stars the glyph
    // classes use 202 + 101 + 7 + 2875 + 31 = 3216, the whole built-in table, which leaves class 7
    // with 0 and class 2 with the other 254314.
    struct sizes_case {
        int scheme;
        std::int32_t n;
        std::int32_t count[STAR_CLASSES];
    } cases[] = {
        {0, 3216, {7, 15, 58, 160, 359, 972, 1645, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 3216, {15, 29, 46, 163, 424, 1101, 1431, 7, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, 3216, {16, 27, 48, 183, 469, 1020, 1431, 15, 5, 2, 0, 0, 0, 0, 0, 0}},
        {3, 3216, {20, 32, 60, 198, 539, 1117, 1228, 15, 5, 2, 0, 0, 0, 0, 0, 0}},
        {4, 3216, {29, 29, 75, 227, 602, 1004, 1228, 15, 5, 2, 0, 0, 0, 0, 0, 0}},
        {5, 3216, {21, 30, 89, 250, 655, 905, 1228, 16, 15, 5, 2, 0, 0, 0, 0, 0}},
        {6, 3216, {23, 32, 95, 288, 724, 1036, 976, 20, 15, 5, 2, 0, 0, 0, 0, 0}},
        {7, 3216, {29, 54, 106, 301, 832, 867, 976, 25, 16, 8, 2, 0, 0, 0, 0, 0}},
        {8, 3216, {29, 54, 106, 301, 832, 867, 947, 25, 22, 11, 7, 0, 0, 0, 15, 0}},
        {9, 3216, {0, 0, 2664, 0, 0, 0, 0, 321, 22, 11, 7, 0, 0, 160, 31, 0}},
        {10, 3216, {0, 0, 2419, 0, 0, 0, 0, 482, 241, 25, 11, 31, 7, 0, 0, 0}},
        {0, 257530, {62, 134, 4644, 12812, 28747, 77835, 133296, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 257530, {134, 2322, 3683, 13052, 33952, 88165, 116160, 62, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, 257530, {1281, 2162, 3843, 14654, 37556, 81679, 116214, 134, 5, 2, 0, 0, 0, 0, 0, 0}},
        {3, 257530, {1601, 2562, 4804, 15855, 43161, 89446, 99960, 134, 5, 2, 0, 0, 0, 0, 0, 0}},
        {4, 257530, {2322, 2322, 6005, 18177, 48206, 80398, 99959, 134, 5, 2, 0, 0, 0, 0, 0, 0}},
        {5, 257530, {1681, 2402, 7126, 20019, 52450, 72470, 99960, 1281, 134, 5, 2, 0, 0, 0, 0, 0}},
        {6, 257530, {1841, 2562, 7607, 23062, 57976, 82960, 79780, 1601, 134, 5, 2, 0, 0, 0, 0, 0}},
        {7, 257530, {2322, 4324, 8488, 24103, 66624, 69427, 80088, 2001, 143, 8, 2, 0, 0, 0, 0, 0}},
        {8,
         257530,
         {2322, 4324, 8488, 24103, 66624, 69427, 79916, 2001, 202, 101, 7, 0, 0, 0, 15, 0}},
        {9, 257530, {0, 0, 254314, 0, 0, 0, 0, 0, 202, 101, 7, 0, 0, 2875, 31, 0}},
        {10, 257530, {0, 0, 199220, 0, 0, 0, 0, 55100, 2843, 228, 101, 31, 7, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const star_classes got = classify_stars(c.scheme, c.n);
        for (int k = 0; k < STAR_CLASSES; ++k)
            EXPECT_EQ(got.count[k], c.count[k])
                << "scheme " << c.scheme << ", " << c.n << " stars, class " << k;
    }
}

// Every star shown falls in exactly one class, in brightness order.
TEST(StarClasses, ClassesTileTheShownStarsAtEveryLevel)
{
    for (int scheme = 0; scheme <= 10; ++scheme)
        for (int level = 0; level <= 80; ++level) {
            const std::int32_t n = star_count_table[level];
            const star_classes c = classify_stars(scheme, n);
            // Empty classes are left out because their start says nothing about coverage. The rest
            // need sorting, as class numbers do not follow star order in each scheme: scheme 9,
            // for one, places class 13 ahead of class 7.
            std::vector<range> used;
            for (int k = 0; k < STAR_CLASSES; ++k) {
                ASSERT_GE(c.count[k], 0) << scheme << "/" << level;
                if (c.count[k] > 0)
                    used.push_back(class_range(c, k));
            }
            std::sort(used.begin(), used.end(), [](range a, range b) { return a.first < b.first; });
            // next is the first star not yet covered. A class starting above it would leave a gap
            // and one starting below it an overlap, so equality at each step proves both absent.
            std::int32_t next = 0;
            for (const range& r : used) {
                ASSERT_EQ(r.first, next) << scheme << "/" << level;
                next += r.count;
            }
            // At the lowest EGA levels the fixed pixel classes already reach
            // past the stars shown; the rest is then empty.
            if (scheme == 8 && level <= 2)
                EXPECT_GT(next, n) << level;
            else
                EXPECT_EQ(next, n) << scheme << "/" << level;
            // Glyphs come from the built-in table only (the printing scheme
            // draws its class 7 through the plotters).
            for (int k = scheme == 10 ? 8 : 7; k < STAR_CLASSES; ++k)
                EXPECT_LE(c.first[k] + c.count[k], builtin_star_count)
                    << scheme << "/" << level << " class " << k;
        }
}

TEST(StarClasses, CgaGlyphClassesStopAtTheTableAndClassTwoTakesTheRest)
{
    // A tenth of 21461 would give class 7 2146 stars, but that runs past the table, so the class
    // is cut at star 3216 and class 2 gets 21461 - 3216 = 18245.
    const star_classes at_52 = classify_stars(9, 21461);
    EXPECT_EQ(at_52.first[7] + at_52.count[7], builtin_star_count);
    EXPECT_TRUE(class_range(at_52, 2) == (range{builtin_star_count, 21461 - builtin_star_count}));
    const star_classes at_51 = classify_stars(9, 19396);  // still inside the table
    EXPECT_LT(at_51.first[7] + at_51.count[7], builtin_star_count);
    // The share is truncated, not rounded: 0.1 * 19396 gives 1939.
    EXPECT_EQ(at_51.count[7], static_cast<std::int32_t>(0.1 * 19396));
    const star_classes at_80 = classify_stars(9, 257530);
    EXPECT_EQ(at_80.first[13] + at_80.count[13], builtin_star_count);
    EXPECT_EQ(at_80.count[7], 0);
    // With 54 stars the fixed classes of scheme 8 already use up the list, so the remainder class
    // must be held at 0 and not go negative.
    EXPECT_EQ(classify_stars(8, 54).count[6], 0);
}

// Runs over the table and the pages, drawn through the grid projector so
// each page record has a pixel of its own.
class star_runs : public testing::Test {
protected:
    test_bitmap bm{SCREEN_SVGA};
    paged_catalogue files{true};

    void SetUp() override
    {
        // This has to come first: building the bitmap calls reset_state, which would undo the
        // settings below. The move hands over the vector's buffer, so the plane pointers set in
        // the constructor stay valid. Tests also call SetUp halfway through to get a blank bitmap
        // and a fresh state.
        bm = test_bitmap(SCREEN_SVGA);
        const std::int16_t m[9] = {0, 16384, 0, 0, 0, 16384, 32767, 0, 0};
        std::copy(m, m + 9, proj.view_matrix);
        proj.depth_limit = 0;
        vs.zoom = 10.0f;
        prog.data_file = files.dat.stream;
        prog.dt1_file = files.dt1.stream;
        prog.dt2_file = files.dt2.stream;
        reset_star_pages();
    }
    void TearDown() override { files.close(); }

    // Reads plane B alone, which carries the 4 in a colour index. Class 6 draws in colour 6 (4 +
    // 2) and shows up here, whereas class 3 in colour 10 (8 + 2) would not.
    static std::set<std::pair<int, int>> lit() { return test_bitmap::pixels(disp.plane_b, 0, 623); }
    // Both ends are included, so 784 to 999 adds 216 records. Because out is a set, records
    // sharing a pixel would merge.
    static void add_records(std::set<std::pair<int, int>>& out, int page, int from, int to)
    {
        for (int i = from; i <= to; ++i) {
            const pixel p = pixel_of(page, i);
            out.insert({p.x, p.y});
        }
    }
};

TEST_F(star_runs, ARunAcrossPagesLoadsEachPageOnce)
{
    // Page p starts at star 3216 + 1000 * p, so star 5000 is record 784 of page 1. The 2500 stars
    // split into 216 + 1000 + 1000 + 284, ending at record 283 of page 4.
    draw_star_range(5000, 2500, 6);
    std::set<std::pair<int, int>> want;
    add_records(want, 1, 784, 999);
    add_records(want, 2, 0, 999);
    add_records(want, 3, 0, 999);
    add_records(want, 4, 0, 283);
    EXPECT_EQ(lit(), want);
    // A page is 6000 bytes, so page 1 is read at offset 6000 and page 4 at 24000.
    EXPECT_EQ(files.dat.reads, (std::vector<long>{6000, 12000, 18000, 24000}));

    // The same page again is not read.
    files.reset_counts();
    // Star 7516 is record 300 of page 4, the page the previous run ended on and left in the
    // buffer.
    draw_star_range(7216 + 300, 10, 6);
    EXPECT_EQ(files.total_reads(), 0);
}

TEST_F(star_runs, ARunFromTheTableIntoTheFirstPage)
{
    // Stars 3000 to 3215 are the last 216 of the table, and the other 784 are records 0 to 783 of
    // page 0. The pixels are copied out before SetUp replaces the bitmap.
    draw_star_range(3000, 1000, 6);
    const auto drawn = lit();

    test_bitmap expected(SCREEN_SVGA);
    SetUp();
    // The table part is drawn directly with the class 6 plotter, giving a reference that does not
    // depend on how draw_star_range splits the run.
    plot_stars_class6(builtin_stars + 3000, 216);
    auto want = lit();
    add_records(want, 0, 0, 783);
    EXPECT_EQ(drawn, want);
}

TEST_F(star_runs, RunsThatStartInTheSecondAndThirdFiles)
{
    // Page 26 is the first in the second file and page 136 the first in the third, so offsets
    // start again at 0 in each. The two-star run crosses from page 26 to 27 and causes two reads,
    // at 0 and 6000.
    draw_star_range(29216 + 999, 2, 6);  // last of page 26, first of 27
    draw_star_range(139216, 1, 6);
    std::set<std::pair<int, int>> want;
    add_records(want, 26, 999, 999);
    add_records(want, 27, 0, 0);
    add_records(want, 136, 0, 0);
    EXPECT_EQ(lit(), want);
    EXPECT_EQ(files.dt1.reads, (std::vector<long>{0, 6000}));
    EXPECT_EQ(files.dt2.reads, (std::vector<long>{0}));
}

TEST_F(star_runs, ThePlotterFollowsPrinterDisplayAndZoom)
{
    const star_point s[] = {pixel_record(248, 404)};  // lands at (420, 310)
    const pixel at = pixel_of(248, 404);
    // A colour of -1 means that nothing may be drawn. This is the case for class 8 on screen,
    // which the plotters skip, while with a printer set they draw it in colour 8.
    struct plotter_case {
        const char* what;
        std::uint8_t printer;
        float zoom;
        int star_class;
        int colour;
        bool at_normal_place;
    } cases[] = {
        {"screen class 3", 0, 10.0f, 3, 10, true},    {"screen class 6", 0, 10.0f, 6, 6, true},
        {"colour printer", 5, 10.0f, 3, 14, true},    {"other printer", 2, 10.0f, 3, 8, true},
        {"class 8 on screen", 0, 10.0f, 8, -1, true}, {"class 8 printing", 4, 10.0f, 8, 8, true},
        {"high zoom", 0, 70.0f, 3, 10, false},
    };
    for (const auto& c : cases) {
        test_bitmap fresh(SCREEN_SVGA);
        // SetUp resets the state, so the printer and zoom of the case have to be set after it.
        SetUp();
        run.printer_type = c.printer;
        vs.zoom = c.zoom;
        plot_star_run(s, 1, c.star_class);
        if (c.colour < 0) {
            EXPECT_EQ(test_bitmap::colour_at(at.x, at.y), 0) << c.what;
            continue;
        }
        if (c.at_normal_place) {
            EXPECT_EQ(test_bitmap::colour_at(at.x, at.y), c.colour) << c.what;
        } else {
            // Twice the offset from the centre: scaled by 2^16.
            EXPECT_EQ(test_bitmap::colour_at(424, 308), c.colour) << c.what;
            EXPECT_EQ(test_bitmap::colour_at(at.x, at.y), 0) << c.what;
        }
    }
    test_bitmap mono(SCREEN_VGA, true);
    SetUp();
    run.printer_type = 0;
    plot_star_run(s, 1, 3);
    EXPECT_EQ(test_bitmap::bit(disp.plane_a, at.x, at.y), 1);
}

// The layer in a real view centred on Sirius.
class star_layer : public testing::Test {
protected:
    test_bitmap bm{SCREEN_SVGA};  // planes apart: every window row is a plane's own
    void SetUp() override
    {
        aim_projection_at(builtin_stars[0]);
        vs.zoom = 10.0f;
        vs.star_brightness = 6;
        // Exactly the size of the built-in table, so the layer draws without page files, and this
        // fixture attaches none.
        run.stars_shown = 3216;
        reset_star_pages();
    }
    static point16 where(int n)
    {
        // The position is packed with x in the high 16 bits and y in the low 16: 0x01A00138 is
        // (416, 312). The casts restore the sign, and a y of REJECTED marks a star with no place
        // in the view.
        const std::uint32_t p = star_screen_pos(n);
        return {static_cast<std::int16_t>(p >> 16), static_cast<std::int16_t>(p & 0xFFFF)};
    }
};

TEST_F(star_layer, BrightStarsGetGlyphsCentredOnThemAndFaintOnesPixels)
{
    draw_stars();
    EXPECT_EQ(glyphs.opaque, 1);
    // Sirius is class 10: the larger disc, its top-left corner 4 pixels up
    // and left of the star.
    const point16 sirius = where(0);
    ASSERT_EQ(sirius.x, 416);
    // Bit 0x80 is the leftmost column. Pixels under clear bits are not compared, since
    // neighbouring stars may light them.
    static const std::uint8_t disc[8] = {0x00, 0x38, 0x7C, 0x7C, 0x7C, 0x38, 0x00, 0x00};
    for (int r = 0; r < 8; ++r)
        for (int col = 0; col < 8; ++col)
            if (disc[r] & (0x80 >> col)) {
                EXPECT_EQ(test_bitmap::colour_at(sirius.x - 4 + col, sirius.y - 4 + r), 14)
                    << r << "," << col;
            }

    // Some faint stars of class 6 near Sirius show colour 6 at their place.
    const star_classes cl = classify_stars(6, 3216);
    // Counts the stars that were really compared. Without the check after the loop, a view that
    // rejected them all would pass.
    int seen = 0;
    for (int n = cl.first[6]; n < 3216; ++n) {
        const point16 p = where(n);
        if (p.y == REJECTED)
            continue;
        ++seen;
        const int c = test_bitmap::colour_at(p.x, p.y);
        // Unless a brighter star shares the pixel or a glyph covers it.
        EXPECT_TRUE(c == 6 || c == 14 || c == 8 || c == 9 || c == 10 || c == 11 || c == 12)
            << n << " " << c;
    }
    EXPECT_GT(seen, 20);
}

TEST_F(star_layer, PrintingDrawsClassSevenAsTwoByTwoBlocks)
{
    run.printer_type = 1;
    vs.star_brightness = 10;
    const star_classes cl = classify_stars(10, 3216);
    // Positions are worked out after the drawing, so the centre is checked first to be at (416,
    // 312).
    draw_stars();
    EXPECT_EQ(disp.centre_x, 416);
    EXPECT_EQ(disp.centre_y, 312);
    int seen = 0;
    for (int n = cl.first[7]; n < cl.first[7] + cl.count[7]; ++n) {
        const point16 p = where(n);
        if (p.y == REJECTED)
            continue;
        ++seen;
        // The star's own pixel is the top-left of its block: a star at (100, 50) also lights (101,
        // 50), (101, 51) and (100, 51). Plane A is enough to test for ink.
        for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 1}})
            EXPECT_EQ(test_bitmap::bit(disp.plane_a, p.x + dx, p.y + dy), 1) << n;
    }
    EXPECT_GT(seen, 10);
    run.printer_type = 0;
}

TEST_F(star_layer, ReducedViewDrawsListedStarsAsDashes)
{
    vs.reduced_view = 1;
    vs.zoom = 1.0f;
    draw_stars();
    std::set<std::pair<int, int>> want;
    for (int n = 0; n < 3216; ++n) {
        const point16 p = where(n);
        // A dash is expected just for listed stars numbered 0 to 155 that fall in the view. Each
        // covers the star's pixel and the one to its right.
        if (p.y == REJECTED || n > 155 || !is_listed_star(n))
            continue;
        want.insert({p.x, p.y});
        want.insert({p.x + 1, p.y});
    }
    EXPECT_FALSE(want.empty());
    // The whole plane must equal the set, so a stray pixel from a fainter or unlisted star fails
    // the test as surely as a lost dash.
    EXPECT_EQ(test_bitmap::pixels(disp.plane_a, 0, 623), want);
}

}  // namespace
