// The horizon layer: the ring form and the zenith form on either side of
// elevation 89.9, the compass words where their ring points fall or round
// the zenith ellipse (east and west exchanged when mirrored), the colours,
// and the zenith symbol and altitude ticks only where they project.
#include "planetarium/layers/horizon.h"

#include "planetarium/layers/layers.h"
#include "planetarium/render/projection.h"
#include "planetarium/tests/support/sky_lines_fixture.h"
#include "planetarium/view/horizon_ring.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A horizon whose zenith is the pole: north toward right ascension 0, east
// toward 18 h. The view looks north at `elevation`.
void set_horizon(float zoom, float elevation)
{
    sky_lines_bitmap::set_zoom(zoom);
    frames.zenith = {0.0f, 0.0f, 1.0f};
    frames.north_point = {1.0f, 0.0f, 0.0f};
    frames.east_point = {0.0f, -1.0f, 0.0f};
    frames.view_heading = frames.north_point;
    vs.direction = 0.0f;
    vs.elevation = elevation;
    vs.horizon_on = 1;
    vs.horizon_style = 1;
    update_horizon_ring();
    sky_lines_bitmap::aim_at(0.0, elevation);
}

TEST(HorizonLayer, RingBelowElevation89Point9ZenithEllipseFromIt)
{
    for (float elevation : {89.8f, 89.9f, 90.0f}) {
        sky_lines_bitmap b(SCREEN_VGA, 5.0f);
        set_horizon(5.0f, elevation);
        // A ring that is not round the view: the equator turned 30 degrees.
        frames.north_point = {0.5f, 0.0f, 0.8660254f};
        frames.east_point = {0.0f, -1.0f, 0.0f};
        update_horizon_ring();
        draw_horizon();
        const bool zenith_form = elevation >= 89.9f;
        const point16 on_ring = project_bitmap(horizon.ring[4]);
        ASSERT_NE(on_ring.y, REJECTED);
        EXPECT_EQ(sky_lines_bitmap::colours_near(on_ring.x, on_ring.y).empty(), zenith_form)
            << elevation;
        // a = 451 x 0.5: the ellipse passes 225 pixels from the centre on
        // both axes; the tilted ring cannot pass all four of those points.
        int extremes = 0;
        for (const auto& [x, y] : {std::pair{641, 312}, {191, 312}, {416, 87}, {416, 537}})
            extremes += !sky_lines_bitmap::colours_near(x, y, 0).empty();
        if (zenith_form) {
            EXPECT_EQ(extremes, 4);
        } else {
            EXPECT_LT(extremes, 4);
        }
    }
}

// At zoom 9 the zenith ellipse (radius 405.9) is left out; the words that
// fall inside 800 by 600 are still written: on SVGA, looking north, SE at
// (trunc(416 + 287.0146 - 3) - 4, trunc(-287.0146 + 316)) = (696, 28) and SW
// at (121, 28).
TEST(HorizonLayer, ZenithFormAtZoom9WritesTheWordsWithoutTheEllipse)
{
    sky_lines_bitmap b(SCREEN_SVGA, 9.0f);
    set_horizon(9.0f, 90.0f);
    draw_horizon();
    EXPECT_TRUE(shows_text(696, 28, "SE"));
    EXPECT_TRUE(shows_text(121, 28, "SW"));
    EXPECT_TRUE(sky_lines_bitmap::colours_near(416 + 405, 312, 2).empty());
    EXPECT_TRUE(sky_lines_bitmap::colours_near(416, 312 - 405, 2).empty());
    for (const auto& [at, colour] : sky_lines_bitmap::drawn()) {
        EXPECT_EQ(colour, 13);
        EXPECT_TRUE(at.second >= 28 && at.second < 36) << at.first << "," << at.second;
    }
}

// Zoom 2 (a = 90.2) looking north: E at (trunc(416 + 90.2 - 3), 316) =
// (503, 316), W at (322, 316) and N at (413, trunc(90.2 + 316)); mirrored
// E and W change sides.
TEST(HorizonLayer, MirrorDrawsInFifteenWithEastAndWestExchanged)
{
    for (int mirror = 0; mirror < 2; ++mirror) {
        sky_lines_bitmap b(SCREEN_VGA, 2.0f);
        set_horizon(2.0f, 90.0f);
        vs.mirror_on = static_cast<std::uint8_t>(mirror);
        draw_horizon();
        EXPECT_TRUE(shows_text(mirror ? 322 : 503, 316, "E")) << mirror;
        EXPECT_TRUE(shows_text(mirror ? 503 : 322, 316, "W")) << mirror;
        // N below the centre: cos 90 in the program's radians is a hair
        // above 0, so mirrored it truncates one pixel further left.
        EXPECT_TRUE(shows_text(mirror ? 412 : 413, 406, "N"));
        for (const auto& [at, colour] : sky_lines_bitmap::drawn())
            ASSERT_EQ(colour, mirror ? 15 : 13);
    }
}

// In the ring form each word stands 3 (two letters: 7) left of and 4 below
// its ring point.
TEST(HorizonLayer, CompassWordsAtTheirRingPoints)
{
    sky_lines_bitmap b(SCREEN_VGA, 3.0f);
    set_horizon(3.0f, 10.0f);
    draw_horizon();
    int written = 0;
    for (int d = 0; d < 8; ++d) {
        const point16 p = project_window(horizon.ring[18 * d]);
        if (p.y == REJECTED || p.x - 7 < disp.window_x)
            continue;
        EXPECT_TRUE(shows_text(p.x - (d % 2 ? 7 : 3), p.y + 4, compass_words[d])) << d;
        ++written;
    }
    EXPECT_GE(written, 3);  // NW, N, NE at least
}

TEST(HorizonLayer, ZenithSymbolAndTicksOnlyWhereTheyProject)
{
    struct mark_case {
        float elevation, zoom;
        bool zenith_in_view;
    } cases[] = {{60.0f, 4.0f, true}, {0.0f, 60.0f, false}};
    for (const mark_case& c : cases) {
        std::map<std::pair<int, int>, int> by_style[4];
        for (int style = 1; style <= 3; ++style) {
            sky_lines_bitmap b(SCREEN_VGA, c.zoom);
            set_horizon(c.zoom, c.elevation);
            vs.horizon_style = static_cast<std::uint8_t>(style);
            draw_horizon();
            by_style[style] = sky_lines_bitmap::drawn();
        }
        const point16 z = project_window({0, 0, 32760});
        if (c.zenith_in_view) {
            ASSERT_NE(z.y, REJECTED);
            EXPECT_GT(by_style[2].size(), by_style[1].size());
            sky_lines_bitmap b(SCREEN_VGA, c.zoom);
            set_horizon(c.zoom, c.elevation);
            vs.horizon_style = 2;
            draw_horizon();
            const char symbol[2] = {static_cast<char>(128), 0};
            EXPECT_TRUE(shows_text(z.x - 3, z.y - 4, symbol));
        } else {
            EXPECT_EQ(z.y, REJECTED);
            EXPECT_EQ(by_style[2].size(), by_style[1].size());
        }
        // Ticks at 15 .. 75 degrees up: at elevation 0 and zoom 60 none is in
        // the window; at 60 some are.
        EXPECT_EQ(by_style[3].size() > by_style[2].size(), c.zenith_in_view);
    }
}

TEST(HorizonLayer, NothingWhenOff)
{
    sky_lines_bitmap b;
    set_horizon(10.0f, 20.0f);
    vs.horizon_on = 0;
    vs.horizon_style = 3;
    draw_horizon();
    EXPECT_TRUE(sky_lines_bitmap::drawn().empty());
}

}  // namespace
