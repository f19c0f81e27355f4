// Projection of star points, the polylines and outlines drawn from them,
// and the hit tests, on hand-made view matrices whose results can be
// worked out on paper.
#include "planetarium/render/projection.h"

#include "planetarium/data/builtin_stars.h"
#include "planetarium/render/colours.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/tests/support/bitmap_fixture.h"
#include "planetarium/tests/support/views.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Depth from x, screen x from y, screen y from z. With the depth factor
// 32767 and x = 32403 the depth is 16201, where the perspective scale is
// 16384, so a star (32403, 4 X, 4 Y) lands X / 8 and Y / 8 (to the nearest
// integer, halves upward) from the centre. In the flat form it lands X / 4.
constexpr std::int16_t near_centre_depth_x = 32403;

// The first two matrix rows take a quarter of y for the column and a quarter of z for the row,
// since 16384 / 65536 is 1/4, and the third takes the depth from x alone. With the default factor,
// 32403 * 32767 / 65536 gives the depth 16201. The results count from the centre (416, 312), so
// each expected pixel is an offset from it.
projector grid_projector(std::int16_t depth_factor = 32767, bool flat = false,
                         std::uint16_t limit = 0)
{
    return {{0, 16384, 0, 0, 0, 16384, depth_factor, 0, 0}, limit, 416, 312, flat};
}

// The factor 4 cancels the matrix's quarter, so dx8 reaches the perspective step unchanged and 8
// units make one pixel. An argument beyond about 8191 would overflow the 16-bit field; the largest
// one used here, 8 * 500, becomes 16000.
star_point at_offset(int dx8, int dy8)  // offsets in eighths of a pixel
{
    return {near_centre_depth_x, static_cast<std::int16_t>(4 * dx8),
            static_cast<std::int16_t>(4 * dy8)};
}

// A refused point carries the mark in both coordinates, even if only one of them lies outside. Two
// cases below check this with a good column and a bad row, and the reverse.
constexpr point16 rejected_point = {REJECTED, REJECTED};

bool same(point16 a, point16 b) { return a.x == b.x && a.y == b.y; }

TEST(Projection, AreasRoundingAndRejection)
{
    using K = projection_kind;
    // The area cases sit on both sides of a limit: the window keeps columns 4 to 822 and rows 4 to
    // 614, the bitmap columns 0 to 830 and rows 0 to 622. The last four fix the rounding, which
    // adds a half and takes the floor: 20 eighths are 2.5 and give 3, while -20 gives -2 and -21,
    // which is -2.625, gives -3.
    struct projection_case {
        const char* what;
        K kind;
        star_point s;
        point16 want;
    } cases[] = {
        {"view centre", K::window, {near_centre_depth_x, 0, 0}, {416, 312}},
        {"window column 4", K::window, at_offset(8 * (4 - 416), 0), {4, 312}},
        {"window column 3", K::window, at_offset(8 * (3 - 416), 0), rejected_point},
        {"window column 822", K::window, at_offset(8 * (822 - 416), 0), {822, 312}},
        {"window column 823", K::window, at_offset(8 * (823 - 416), 0), rejected_point},
        {"window row 4", K::window, at_offset(0, 8 * (4 - 312)), {416, 4}},
        {"window row 3", K::window, at_offset(0, 8 * (3 - 312)), rejected_point},
        {"window row 614", K::window, at_offset(0, 8 * (614 - 312)), {416, 614}},
        {"window row 615", K::window, at_offset(0, 8 * (615 - 312)), rejected_point},
        {"bitmap column 0", K::bitmap, at_offset(8 * (0 - 416), 0), {0, 312}},
        {"bitmap column -1", K::bitmap, at_offset(8 * (-1 - 416), 0), rejected_point},
        {"bitmap column 830", K::bitmap, at_offset(8 * (830 - 416), 0), {830, 312}},
        {"bitmap column 831", K::bitmap, at_offset(8 * (831 - 416), 0), rejected_point},
        {"bitmap row 622", K::bitmap, at_offset(0, 8 * (622 - 312)), {416, 622}},
        {"bitmap row 623", K::bitmap, at_offset(0, 8 * (623 - 312)), rejected_point},
        {"front row 0", K::bitmap_front, at_offset(0, 8 * (0 - 312)), {416, 0}},
        {"good column, bad row", K::window, at_offset(8 * 100, 8 * 400), rejected_point},
        {"good row, bad column", K::window, at_offset(8 * 500, 8 * 100), rejected_point},
        {"2.5 rounds to 3", K::window, at_offset(20, 20), {419, 315}},
        {"-2.5 rounds to -2", K::window, at_offset(-20, -20), {414, 310}},
        {"2.375 rounds to 2", K::window, at_offset(19, 19), {418, 314}},
        {"-2.625 rounds to -3", K::window, at_offset(-21, -21), {413, 309}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(same(project(grid_projector(), c.kind, c.s), c.want)) << c.what;
}

TEST(Projection, FlatFormScalesByAQuarter)
{
    const projector p = grid_projector(32767, true);
    struct flat_case {
        // The star's y is 4 times this value, the matrix takes a quarter of it, and the flat form
        // takes another quarter. So 10 becomes 2.5 and rounds up to 3, and -11 becomes -2.75 and
        // rounds to -3.
        int y;  // screen component from y / 4
        int want_offset;
    } cases[] = {{0, 0}, {10, 3}, {-10, -2}, {9, 2}, {-11, -3}, {400, 100}};
    for (const auto& c : cases) {
        const point16 q = project(p, projection_kind::window,
                                  {near_centre_depth_x, static_cast<std::int16_t>(4 * c.y), 0});
        EXPECT_EQ(q.x, 416 + c.want_offset) << c.y;
        EXPECT_EQ(q.y, 312) << c.y;
    }
}

// In the perspective form a depth from -1 down to -255 is taken as its positive value, and -256 is
// the first one refused. The flat form has no such band, and bitmap_front refuses -1 but keeps 0.
TEST(Projection, PointsJustBehindTheViewPlaneAreMirrored)
{
    // Depth factor 16384: x = 4 d gives depth d exactly.
    auto point = [](int depth) {
        return star_point{static_cast<std::int16_t>(4 * depth), 800, -800};
    };
    using K = projection_kind;
    const projector perspective = grid_projector(16384), flat = grid_projector(16384, true);
    for (K kind : {K::window, K::bitmap}) {
        const point16 front = project(perspective, kind, point(100));
        // Without this check the comparison that follows could pass with both points refused.
        ASSERT_NE(front.x, REJECTED);
        EXPECT_TRUE(same(project(perspective, kind, point(-100)), front));
        EXPECT_TRUE(
            same(project(perspective, kind, point(-255)), project(perspective, kind, point(255))));
        EXPECT_TRUE(same(project(perspective, kind, point(-256)), rejected_point));
        EXPECT_TRUE(same(project(flat, kind, point(-100)), rejected_point));
        EXPECT_FALSE(same(project(flat, kind, point(100)), rejected_point));
    }
    EXPECT_TRUE(same(project(perspective, K::bitmap_front, point(-1)), rejected_point));
    EXPECT_FALSE(same(project(perspective, K::bitmap_front, point(0)), rejected_point));
}

TEST(Projection, DepthLimitIsTheSmallestDepthKept)
{
    // With y and z zero the point lands on the view centre, so only its depth can have it refused.
    // A depth above 8191 would overflow the 16-bit x.
    auto point = [](int depth) { return star_point{static_cast<std::int16_t>(4 * depth), 0, 0}; };
    const projector p = grid_projector(16384, false, 8000);
    EXPECT_FALSE(same(project(p, projection_kind::window, point(8000)), rejected_point));
    EXPECT_TRUE(same(project(p, projection_kind::window, point(7999)), rejected_point));
    // A mirrored point is compared after mirroring, so it fails any real limit.
    EXPECT_TRUE(same(project(p, projection_kind::window, point(-100)), rejected_point));
}

TEST(Projection, PackedPositionsPutTheColumnHigh)
{
    test_bitmap bm;
    const projector p = grid_projector();
    // project_point takes no projector and reads the shared view matrix, so the nine entries must
    // be copied there before the call.
    std::copy(p.m, p.m + 9, proj.view_matrix);
    const star_point s = at_offset(8 * 10, 8 * -20);
    // The offsets of 10 and -20 pixels give column 416 + 10 = 426 and row 312 - 20 = 292.
    EXPECT_EQ(project_point(s.x, s.y, s.z), (426u << 16) | 292u);
    // Negating x gives a depth near -16201, far past the mirrored band, so the packed form of a
    // refusal comes back.
    EXPECT_EQ(project_point(-s.x, s.y, s.z), REJECTED_PACKED);
}

// Polylines and outlines on the same matrix, drawn into a bitmap.
class projected_lines : public testing::Test {
protected:
    test_bitmap bm;
    // The line functions read the matrix, limits, form and colour from shared state, so all of it
    // is set here. A test that makes a bitmap of its own calls this again afterwards.
    void SetUp() override
    {
        const projector p = grid_projector();
        std::copy(p.m, p.m + 9, proj.view_matrix);
        // With both limits at zero, a point here is refused only for lying behind the view or
        // outside the area.
        proj.depth_limit = proj.depth_limit_lines = 0;
        vs.flat_projection = 0;
        set_colour(15);
    }
    // The inverse of the projection: it gives the star that lands exactly on pixel (x, y). Whole
    // pixels are multiples of 8 eighths, so no rounding enters, and at(426, 312) is at_offset(80,
    // 0).
    static star_point at(int x, int y) { return at_offset(8 * (x - 416), 8 * (y - 312)); }
    // The depth is about -16201. A small negative depth would not do, because it would be mirrored
    // to the front and drawn.
    static star_point behind() { return {static_cast<std::int16_t>(-near_centre_depth_x), 0, 0}; }
};

TEST_F(projected_lines, PolylineOfOneSegmentReadsTwoPoints)
{
    const star_point pts[] = {at(100, 100), at(110, 100), at(110, 120)};
    // The count is of segments, not points: 1 reads two points. If the third were read too, a
    // vertical run from (110, 100) to (110, 120) would show up in the plane.
    draw_polyline(pts, 1);
    std::set<std::pair<int, int>> want;
    for (int x = 100; x <= 110; ++x)
        want.insert({x, 100});
    EXPECT_EQ(test_bitmap::pixels(disp.plane_a), want);
}

TEST_F(projected_lines, SegmentsJoinPairsAndSkipRejectedEnds)
{
    // The points are taken two by two and not chained: the first pair and the third are drawn, and
    // the second is dropped whole because one end is behind the view. Nothing joins (102, 100) to
    // the next points.
    const star_point pts[] = {at(100, 100), at(102, 100), behind(),    at(200, 200),
                              at(300, 300), at(300, 302), at(400, 400)};
    draw_segments(pts, 7);  // the odd last point is ignored
    const std::set<std::pair<int, int>> want = {{100, 100}, {101, 100}, {102, 100},
                                                {300, 300}, {300, 301}, {300, 302}};
    EXPECT_EQ(test_bitmap::pixels(disp.plane_a), want);
}

TEST_F(projected_lines, OutlineEndsOffTheBitmapMoveToTheNearestEdge)
{
    // The hidden end goes to the edge closest to the visible end, straight across or straight up
    // or down. For (500, 600) the distances are 500 left, 331 right, 600 up and 23 down, so the
    // line runs to (500, 623). The edges used are column 831 and row 623, one beyond the last ones
    // that the projection keeps.
    struct outline_case {
        point16 visible;
        point16 edge;
    } cases[] = {
        {{10, 300}, {0, 300}}, {{500, 600}, {500, 623}}, {{820, 40}, {831, 40}},
        {{300, 5}, {300, 0}},  {{5, 5}, {5, 0}},  // left and top tie: the later (top) wins
    };
    for (const auto& c : cases) {
        test_bitmap fresh(SCREEN_SVGA);  // planes apart: no shared margin rows
        // The matrix, limits and colour are set again for the new bitmap before anything is drawn
        // into it.
        SetUp();
        const star_point pts[] = {at(c.visible.x, c.visible.y), behind()};
        draw_clipped_outline(pts, 1);
        const auto drawn = test_bitmap::pixels(disp.plane_slots[0], 0, 623);
        EXPECT_TRUE(drawn.count({c.visible.x, c.visible.y})) << c.visible.x << "," << c.visible.y;
        EXPECT_TRUE(drawn.count({c.edge.x, c.edge.y})) << c.visible.x << "," << c.visible.y;
        // Only the one plane of slot 0 (plane A for colour 15) is written.
        EXPECT_TRUE(test_bitmap::pixels(disp.plane_b, 0, 623).empty());
    }
    test_bitmap fresh;
    SetUp();
    // With no visible end there is no point to measure an edge from, so the segment leaves no ink.
    const star_point both_behind[] = {behind(), behind()};
    draw_clipped_outline(both_behind, 1);
    EXPECT_TRUE(test_bitmap::pixels(disp.plane_slots[0], 0, 623).empty());
}

// Hit tests against the built-in stars in a real view centred on one star.
class hit_tests : public testing::Test {
protected:
    test_bitmap bm;
    point16 star_at;
    // The index counts from zero, while the searches return index + 1 and keep 0 for no hit. A
    // find of this star is therefore 3001.
    static constexpr int star = 3000;

    void SetUp() override
    {
        const star_point s = builtin_stars[star];
        aim_projection_at(s);
        hit.vector = s;
        hit.on_object = 1;
        // A fatal failure here keeps the test body from running, so the searches are not tried on
        // a view that is off centre.
        star_at = project_window(s);
        ASSERT_EQ(star_at.x, 416);
        ASSERT_EQ(star_at.y, 312);
    }
};

TEST_F(hit_tests, OnlyTheStarsShownAreSearched)
{
    hit.point = star_at;
    // Index 3000 is searched only when at least 3001 stars are shown, hence the pair 3001 and
    // 3000. The count needs its full 32 bits: the low 16 bits of 198384 are 1776, which would
    // leave the star out.
    struct shown_case {
        std::int32_t shown;
        std::int16_t want;
    } cases[] = {{29060, star + 1}, {54, 0}, {198384, star + 1}, {3001, star + 1}, {3000, 0}};
    for (const auto& c : cases) {
        run.stars_shown = c.shown;
        EXPECT_EQ(find_star_at_point(), c.want) << c.shown;
    }
    hit.on_object = 0;
    EXPECT_EQ(find_star_at_point(), 0);
}

TEST_F(hit_tests, AHitIsWithinTwoPixelsCountedAlongTheAxes)
{
    run.stars_shown = 3216;
    // The distance is |dx| + |dy| and may be at most 2: (1, 1) gives 2 and hits, (2, 1) gives 3
    // and misses, although it lies within two pixels on each axis.
    struct offset_case {
        int dx, dy;
        bool hit;
    } cases[] = {{0, 0, true},  {1, 1, true},    {2, 0, true}, {0, -2, true},
                 {2, 1, false}, {-1, -2, false}, {3, 0, false}};
    for (const auto& c : cases) {
        // The star lies dx left of and dy above hit.point.
        hit.point = {static_cast<std::int16_t>(star_at.x + c.dx),
                     static_cast<std::int16_t>(star_at.y + c.dy)};
        // Comparing with this star's own number lets a miss be either 0 or some other star close
        // to the point.
        EXPECT_EQ(find_star_at_point() == star + 1, c.hit) << c.dx << "," << c.dy;
    }
}

TEST_F(hit_tests, ObjectTablesGiveTheFirstMatchInTableOrder)
{
    hit.point = star_at;
    const star_point s = builtin_stars[star];
    // The opposite direction lies behind the view, so this entry cannot match.
    const star_point far_away = {static_cast<std::int16_t>(-s.x), static_cast<std::int16_t>(-s.y),
                                 static_cast<std::int16_t>(-s.z)};
    const star_point table[] = {far_away, {0, 0, 0}, s, s};
    // Results count from 1, and the first of the two equal entries wins. The all-zero entry before
    // them is not a hit, or the answer would be 2.
    EXPECT_EQ(find_object_at_point(table, 4), 3);
    EXPECT_EQ(find_object_at_point(table, 2), 0);
    hit.on_object = 0;  // not consulted for tables
    EXPECT_EQ(find_object_at_point(table, 4), 3);

    get_star_vector(7);
    EXPECT_EQ(hit.vector.x, builtin_stars[7].x);
    // The star is given by its index from zero, not by the number a search returns, and the column
    // is in the high half.
    EXPECT_EQ(star_screen_pos(star), (416u << 16) | 312u);
}

}  // namespace
