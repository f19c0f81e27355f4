// The Milky Way layer: nothing when off, outlines in plane D (style 0) or
// dotted in two colours (style 1), and the fill (styles 2 and 3) inside its
// outlines and the bitmap on every screen kind, with planes A and D left
// empty; the limb ellipse's radius limits; a seed on a wall; the colour
// printer's one plane.
#include "planetarium/layers/milky_way.h"

#include "planetarium/data/milky_way.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/raster.h"
#include "planetarium/tests/support/inverse_projection.h"
#include "planetarium/tests/support/sky_lines_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double deg = 3.14159265358979323846 / 180.0;

// Galactic longitude and latitude, degrees, of a direction (the standard
// J2000 rotation).
std::pair<double, double> galactic(const std::array<double, 3>& v)
{
    const double m[3][3] = {{-0.0548755604, -0.8734370902, -0.4838350155},
                            {0.4941094279, -0.4448296300, 0.7469822445},
                            {-0.8676661490, -0.1980763734, 0.4559837762}};
    double g[3];
    for (int r = 0; r < 3; ++r)
        g[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
    const double n = std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]);
    return {std::atan2(g[1], g[0]) / deg, std::asin(g[2] / n) / deg};
}
std::pair<double, double> galactic(star_point s)
{
    return galactic(std::array<double, 3>{double(s.x), double(s.y), double(s.z)});
}

int outline_first(int ring)
{
    int first = 0;
    for (int k = 0; k < ring; ++k)
        first += milky_way_outline_points[k];
    return first;
}

// The highest and lowest latitude of two rings at each whole degree of
// longitude, over their points within 3 degrees of it.
using band_table = std::vector<std::pair<double, double>>;
band_table make_band(int ring_a, int ring_b)
{
    band_table band(360, {90.0, -90.0});
    for (int ring : {ring_a, ring_b})
        for (int k = outline_first(ring); k < outline_first(ring + 1); ++k) {
            const auto [gl, gb] = galactic(milky_way_outlines[k]);
            for (int l = 0; l < 360; ++l)
                if (std::fabs(std::remainder(gl - l, 360.0)) <= 3.5) {
                    band[l].first = std::min(band[l].first, gb);
                    band[l].second = std::max(band[l].second, gb);
                }
        }
    return band;
}
// The bright band (outlines 0 and 1) or the faint one (2 and 3).
std::pair<double, double> band_at(double l, bool faint)
{
    static const band_table bands[2] = {make_band(0, 1), make_band(2, 3)};
    const int i = static_cast<int>(std::lround(l + 360.0)) % 360;
    return bands[faint][static_cast<std::size_t>(i)];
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

TEST(MilkyWayLayer, StyleOneDotsTheBrightOutlinesInSixAndTheFaintInEight)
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

// The fill stays between its outlines: each filled pixel of plane B lies in
// the bright band, each of plane C in the faint one (within 3 degrees of the
// rings' latitudes there), and inside the drawing rows' frame; the walls and
// the fill's scratch plane are gone afterwards. Rows the screen shows only:
// below SVGA the rows beyond are the neighbouring plane's.
TEST(MilkyWayLayer, FillStaysInsideItsOutlinesAndTheBitmap)
{
    for (int style = 2; style <= 3; ++style)
        for (const view_case& v : fill_views) {
            SCOPED_TRACE(testing::Message()
                         << "style " << style << " kind " << int(v.kind) << " zoom " << v.zoom
                         << " at " << v.ra << "," << v.dec);
            sky_lines_bitmap b(v.kind, v.zoom);
            set_up_view(v, style);
            const std::int16_t depth_limit = proj.depth_limit;
            draw_milky_way();
            EXPECT_EQ(proj.depth_limit, depth_limit);
            EXPECT_TRUE(sky_lines_bitmap::visible(disp.plane_a).empty());
            EXPECT_TRUE(sky_lines_bitmap::visible(disp.plane_d).empty());
            const int top = drawing_top(v.kind), bottom = drawing_bottom(v.kind);
            std::size_t filled = 0;
            for (int plane = 0; plane < 2; ++plane) {
                const auto pixels = sky_lines_bitmap::visible(plane ? disp.plane_c : disp.plane_b);
                filled += pixels.size();
                for (const auto& [x, y] : pixels) {
                    ASSERT_TRUE(x >= 1 && x <= 830 && y > top && y < bottom) << x << "," << y;
                    if (x % 4 || y % 4)
                        continue;  // a sample is enough
                    const auto [l, gb] = galactic(skytest::direction_under(x, y));
                    const auto [lo, hi] = band_at(l, plane == 1);
                    ASSERT_GE(gb, lo - 3.0) << x << "," << y << " l " << l;
                    ASSERT_LE(gb, hi + 3.0) << x << "," << y << " l " << l;
                }
            }
            EXPECT_GT(filled, 1000u);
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
