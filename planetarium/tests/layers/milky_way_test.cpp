// The Milky Way layer: nothing when off, outlines in plane D (style 0) or
// dotted in two colours (style 1), and the fill (styles 2 and 3) covering
// the bright band and the faint one round it and nothing outside them, within
// the bitmap, on every screen kind and for the colour printer, with planes A
// and D left empty; the limb ellipse's radius limits; a seed on a wall; the
// colour printer's one plane.
#include "planetarium/layers/milky_way.h"

#include "planetarium/data/milky_way.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/raster.h"
#include "planetarium/tests/support/inverse_projection.h"
#include "planetarium/tests/support/milky_way_rings.h"
#include "planetarium/tests/support/sky_lines_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

using skytest::galactic;

constexpr double deg = 3.14159265358979323846 / 180.0;

// Where a direction lies across the band: clearly in the bright band
// (between the inner outlines 3 and 2), clearly in the faint band outside
// it, clearly outside the outer outlines 1 and 0, or too near an outline to
// say, `margin` degrees.
enum class band_part { bright, faint, outside, near_edge };
band_part part_of_band(const skytest::dir3& v, double margin)
{
    static const skytest::ring_latitudes rings;
    const auto [l, b] = galactic(v);
    const double edges[] = {rings.at(1, l), rings.at(3, l), rings.at(2, l), rings.at(0, l)};
    for (double e : edges)
        if (std::fabs(b - e) < margin)
            return band_part::near_edge;
    if (b < edges[0] || b > edges[3])
        return band_part::outside;
    return b > edges[1] && b < edges[2] ? band_part::bright : band_part::faint;
}

struct view_case {
    std::uint8_t kind;
    float zoom;
    double ra, dec;  // view centre
};
// Views along the band and across it, near and far.
constexpr view_case fill_views[] = {
    {SCREEN_VGA, 10.0f, 266.4, -29.0}, {SCREEN_VGA, 4.0f, 300.0, 30.0},
    {SCREEN_SVGA, 12.5f, 83.0, 20.0},  {SCREEN_SVGA, 30.0f, 250.0, -45.0},
    {SCREEN_EGA, 10.0f, 190.0, -60.0}, {SCREEN_EGA, 2.0f, 0.0, 60.0},
};

void set_up_view(const view_case& v, int style)
{
    sky_lines_bitmap::set_zoom(v.zoom);
    vs.milky_way_on = 1;
    vs.milky_way_style = static_cast<std::uint8_t>(style);
    sky_lines_bitmap::aim_at(v.ra, v.dec);
}

TEST(MilkyWayLayer, NothingWhenOff)
{
    sky_lines_bitmap b;
    set_up_view(fill_views[0], 3);
    vs.milky_way_on = 0;
    draw_milky_way();
    EXPECT_TRUE(sky_lines_bitmap::drawn().empty());
}

TEST(MilkyWayLayer, StyleZeroLeavesTheOutlinesInPlaneD)
{
    sky_lines_bitmap b;
    set_up_view(fill_views[0], 0);
    draw_milky_way();
    EXPECT_TRUE(sky_lines_bitmap::visible(disp.plane_a).empty());
    EXPECT_TRUE(sky_lines_bitmap::visible(disp.plane_b).empty());
    EXPECT_TRUE(sky_lines_bitmap::visible(disp.plane_c).empty());
    EXPECT_GT(sky_lines_bitmap::visible(disp.plane_d).size(), 300u);
}

TEST(MilkyWayLayer, StyleOneDotsTheOuterOutlinesInSixAndTheInnerInEight)
{
    sky_lines_bitmap b(SCREEN_SVGA, 12.5f);
    set_up_view({SCREEN_SVGA, 12.5f, 266.4, -29.0}, 1);
    draw_milky_way();
    std::map<int, int> colours;
    for (const auto& [at, c] : sky_lines_bitmap::drawn())
        ++colours[c];
    EXPECT_EQ(colours.size(), 2u);
    EXPECT_GT(colours[6], 50);
    EXPECT_GT(colours[8], 50);
}

// Every sampled pixel of the drawing rows well inside the sky's disc is
// checked against the outlines worked out in galactic coordinates: the
// bright band filled in plane B, the faint band round it in plane C (plane B
// for the colour printer, which prints it all cyan), and the sky outside the
// outer outlines left empty; pixels within a few pixels of an outline are
// not judged. The walls and the fill's scratch plane are gone afterwards.
// Rows the screen shows only: below SVGA the rows beyond are the
// neighbouring plane's.
TEST(MilkyWayLayer, FillCoversEachBandAndNothingOutside)
{
    // Style 3 differs in the palette only: the colour printer is tried in style 2.
    const std::pair<std::uint8_t, int> printer_styles[] = {{0, 2}, {0, 3}, {5, 2}};
    for (const auto& [printer, style] : printer_styles)
        for (const view_case& v : fill_views) {
            SCOPED_TRACE(testing::Message()
                         << "printer " << int(printer) << " style " << style << " kind "
                         << int(v.kind) << " zoom " << v.zoom << " at " << v.ra << "," << v.dec);
            sky_lines_bitmap b(v.kind, v.zoom);
            set_up_view(v, style);
            run.printer_type = printer;
            const std::int16_t depth_limit = proj.depth_limit;
            draw_milky_way();
            EXPECT_EQ(proj.depth_limit, depth_limit);
            EXPECT_TRUE(sky_lines_bitmap::visible(disp.plane_a).empty());
            EXPECT_TRUE(sky_lines_bitmap::visible(disp.plane_d).empty());
            const auto in_b = sky_lines_bitmap::visible(disp.plane_b);
            const auto in_c = sky_lines_bitmap::visible(disp.plane_c);
            const int top = drawing_top(v.kind), bottom = drawing_bottom(v.kind);
            for (const auto& pixels : {in_b, in_c})
                for (const auto& [x, y] : pixels)
                    ASSERT_TRUE(x >= 1 && x <= 830 && y > top && y < bottom) << x << "," << y;
            const int first_row = std::max(top, int(disp.window_y)) + 2;
            const int last_row = std::min(bottom, disp.window_y + disp.screen_rows - 1) - 2;
            // Four pixels (and a degree at least) from any outline; the
            // disc's rim, where seeds fall behind the depth limit, is left out.
            const double margin = std::fmax(1.0, 4.0 / (skytest::sky_radius_px() * deg));
            std::map<band_part, int> seen;
            for (int y = first_row; y <= last_row; y += 4)
                for (int x = 3; x < 829; x += 4) {
                    const double dx = x - disp.centre_x;
                    const double dy = (y - disp.centre_y) * skytest::row_factor();
                    if (std::hypot(dx, dy) > 1.2 * skytest::sky_radius_px())
                        continue;
                    const band_part part = part_of_band(skytest::direction_under(x, y), margin);
                    const bool b_set = test_bitmap::bit(disp.plane_b, x, y) != 0;
                    const bool c_set = test_bitmap::bit(disp.plane_c, x, y) != 0;
                    ++seen[part];
                    if (part == band_part::outside) {
                        ASSERT_TRUE(!b_set && !c_set) << "outside the band at " << x << "," << y;
                    } else if (part == band_part::bright) {
                        ASSERT_TRUE(b_set && !c_set) << "bright band at " << x << "," << y;
                    } else if (part == band_part::faint) {
                        ASSERT_TRUE(printer == 5 ? b_set && !c_set : c_set && !b_set)
                            << "faint band at " << x << "," << y;
                    }
                }
            EXPECT_GT(seen[band_part::bright] + seen[band_part::faint], 20);
        }
}

TEST(MilkyWayLayer, LimbEllipseRadiiAndLimits)
{
    struct radius_case {
        std::uint8_t kind;
        float zoom, aspect;
        float a, b;
        bool drawn;
    } cases[] = {
        {SCREEN_VGA, 15.0f, 1.0f, 677.25f, 677.25f, false},
        {SCREEN_SVGA, 15.0f, 1.0f, 677.25f, 677.25f, true},
        {SCREEN_VGA, 10.0f, 1.0f, 451.5f, 451.5f, true},
        {SCREEN_EGA, 10.0f, 1.0f, 451.5f, 451.5f * 0.7291667f, true},
        {SCREEN_VGA, 10.0f, 1.25f, 451.5f, 564.375f, true},
        {SCREEN_SVGA, 15.6f, 1.0f, 704.34f, 704.34f, false},
    };
    for (const radius_case& c : cases) {
        sky_lines_bitmap b(c.kind, c.zoom);
        run.aspect_factor = c.aspect;
        const wall_radii r = milky_way_wall_radii();
        EXPECT_NEAR(r.a, c.a, 0.01) << c.zoom;
        EXPECT_NEAR(r.b, c.b, 0.01) << c.zoom;
        EXPECT_EQ(milky_way_wall_drawn(r.a), c.drawn) << int(c.kind) << " " << c.zoom;
    }
}

// A seed that lands on a wall pixel starts nothing; the same seed on an
// open pixel fills everything the frame walls in.
TEST(MilkyWayLayer, ASeedOnAWallStartsNoFill)
{
    for (int wall = 0; wall < 2; ++wall) {
        sky_lines_bitmap b;
        const star_point seed = milky_way_seeds[0];
        const double len =
            std::sqrt(double(seed.x) * seed.x + double(seed.y) * seed.y + double(seed.z) * seed.z);
        sky_lines_bitmap::aim_at(std::atan2(seed.y, seed.x) / deg, std::asin(seed.z / len) / deg);
        draw_plane_frame();
        const point16 at = project_window(seed);
        ASSERT_NE(at.y, REJECTED);
        if (wall)
            test_bitmap::paint(at.x, at.y, 1);
        disp.plane_slots[0] = disp.plane_b;
        disp.plane_slots[4] = disp.plane_slots[5] = disp.plane_d;
        fill_milky_way(0, 1);
        const std::size_t filled = sky_lines_bitmap::visible(disp.plane_b).size();
        if (wall)
            EXPECT_EQ(filled, 0u);
        else
            EXPECT_EQ(filled, std::size_t(830 * disp.screen_rows));
    }
}

TEST(MilkyWayLayer, TheColourPrinterFillsBothGroupsIntoPlaneB)
{
    sky_lines_bitmap b;
    set_up_view(fill_views[0], 2);
    run.printer_type = 5;
    draw_milky_way();
    EXPECT_GT(sky_lines_bitmap::visible(disp.plane_b).size(), 1000u);
    // Outlines 2 and 3 drawn after the fill are the only pixels in plane C.
    const auto c = sky_lines_bitmap::visible(disp.plane_c);
    const auto bright = sky_lines_bitmap::visible(disp.plane_b);
    std::size_t outside = 0;
    for (const auto& p : c)
        outside += !bright.count(p);
    EXPECT_LT(outside, c.size() / 2 + 1);
}

}  // namespace
