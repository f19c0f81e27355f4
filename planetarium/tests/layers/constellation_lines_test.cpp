// Guidelines and constellation lines: the groups drawn cumulatively in their
// colours, the last one dotted, constellation lines only with both ends in
// the clip window, guidelines to the edge of the bitmap.
#include "planetarium/layers/constellation_lines.h"

#include "planetarium/data/constellation_lines.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/projection.h"
#include "planetarium/tests/support/sky_lines_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct segment {
    point16 a, b;
};

// The lines of groups first..last - 1 with both ends in the clip window.
std::vector<segment> visible_lines(int first, int last)
{
    std::vector<segment> out;
    for (int r = line_set_starts[first]; r < line_set_starts[last]; ++r) {
        const point16 a = project_window(constellation_lines[r].from);
        const point16 b = project_window(constellation_lines[r].to);
        if (a.y != REJECTED && b.y != REJECTED)
            out.push_back({a, b});
    }
    return out;
}

double nearest(const std::vector<segment>& lines, int x, int y)
{
    double best = 1e9;
    for (const segment& s : lines)
        best = std::min(best, segment_distance(x, y, s.a.x, s.a.y, s.b.x, s.b.y));
    return best;
}

// All eight groups on the view toward Orion and its neighbours.
void draw_all_groups_over_orion()
{
    vs.con_lines_on = 1;
    vs.con_line_set = 8;
    sky_lines_bitmap::aim_at(83.0, 0.0);
    draw_constellation_lines();
}

TEST(ConstellationLineLayer, GroupSizesAndColours)
{
    const int sizes[8] = {163, 192, 194, 305, 397, 222, 89, 358};
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(line_set_starts[g + 1] - line_set_starts[g], sizes[g]);
    const std::uint8_t colours[8] = {7, 7, 7, 5, 5, 1, 1, 1};
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(line_set_colours[g], colours[g]);
}

// Each set draws its own groups and those before it, nothing of the later
// ones, and every pixel lies on one of its lines.
TEST(ConstellationLineLayer, SetsOneToEightAreCumulative)
{
    for (int set = 1; set <= 8; ++set) {
        SCOPED_TRACE(set);
        sky_lines_bitmap b(SCREEN_SVGA, 5.0f);
        vs.con_lines_on = 1;
        vs.con_line_set = static_cast<std::uint8_t>(set);
        sky_lines_bitmap::aim_at(83.0, 0.0);  // Orion and its neighbours
        draw_constellation_lines();
        const auto pixels = sky_lines_bitmap::drawn();
        const std::vector<segment> shown = visible_lines(0, set);
        for (const auto& [at, colour] : pixels)
            ASSERT_LE(nearest(shown, at.first, at.second), 1.0) << at.first << "," << at.second;
        // Midpoints of the lines: on for the groups of the set (the dotted
        // group may miss one), off for later ones where no shown line passes.
        for (int g = 0; g < 8; ++g) {
            int lit = 0, dark = 0;
            for (const segment& s : visible_lines(g, g + 1)) {
                const int mx = (s.a.x + s.b.x) / 2, my = (s.a.y + s.b.y) / 2;
                if (g >= set && nearest(shown, mx, my) <= 2.0)
                    continue;
                (sky_lines_bitmap::colours_near(mx, my).empty() ? dark : lit)++;
            }
            if (g < set && g < 7) {
                EXPECT_EQ(dark, 0) << "group " << g;
            }
            if (g >= set) {
                EXPECT_EQ(lit, 0) << "group " << g;
            }
        }
    }
}

// A pixel near the lines of one group only shows that group's colour.
TEST(ConstellationLineLayer, EachGroupInItsColour)
{
    sky_lines_bitmap b(SCREEN_SVGA, 5.0f);
    draw_all_groups_over_orion();
    std::vector<std::vector<segment>> groups;
    for (int g = 0; g < 8; ++g)
        groups.push_back(visible_lines(g, g + 1));
    int checked[8] = {};
    for (const auto& [at, colour] : sky_lines_bitmap::drawn()) {
        int owner = -1, near = 0;
        for (int g = 0; g < 8; ++g)
            if (nearest(groups[g], at.first, at.second) <= 2.0) {
                owner = g;
                ++near;
            }
        if (near != 1)
            continue;
        ++checked[owner];
        EXPECT_EQ(colour, line_set_colours[owner]) << "group " << owner;
    }
    for (int g = 0; g < 8; ++g)
        EXPECT_GT(checked[g], 0) << "group " << g;
}

TEST(ConstellationLineLayer, LastGroupIsDotted)
{
    sky_lines_bitmap b(SCREEN_SVGA, 5.0f);
    draw_all_groups_over_orion();
    const std::vector<segment> earlier = visible_lines(0, 7), last = visible_lines(7, 8);
    ASSERT_FALSE(last.empty());
    // Along a mostly horizontal dotted line only even columns are set.
    for (const segment& s : last) {
        if (std::abs(s.b.x - s.a.x) <= std::abs(s.b.y - s.a.y))
            continue;
        std::vector<segment> others;
        for (const segment& o : last)
            if (&o != &s)
                others.push_back(o);
        if (nearest(earlier, s.a.x, s.a.y) <= 3.0 || nearest(earlier, s.b.x, s.b.y) <= 3.0)
            continue;
        for (int x = std::min(s.a.x, s.b.x); x <= std::max(s.a.x, s.b.x); ++x)
            for (int y = 0; y < BITMAP_ROWS; ++y)
                if (x % 2 && sky_lines_bitmap::colour_at(x, y) &&
                    segment_distance(x, y, s.a.x, s.a.y, s.b.x, s.b.y) < 0.6 &&
                    nearest(earlier, x, y) > 2.0 && nearest(others, x, y) > 2.0)
                    ADD_FAILURE() << "odd column " << x << " on a dotted line";
    }
}

// Constellation lines stop at the clip window; the guidelines run to the
// edge of the bitmap.
TEST(ConstellationLineLayer, ConstellationLinesKeepToTheClipWindow)
{
    sky_lines_bitmap b(SCREEN_SVGA, 3.0f);
    vs.con_lines_on = 1;
    vs.con_line_set = 8;
    sky_lines_bitmap::aim_at(83.0, 0.0);
    draw_constellation_lines();
    int pixels = 0;
    for (const auto& [at, colour] : sky_lines_bitmap::drawn()) {
        ++pixels;
        EXPECT_TRUE(at.first >= 4 && at.first <= 822 && at.second >= 4 && at.second <= 614);
    }
    EXPECT_GT(pixels, 1000);
}

}  // namespace
