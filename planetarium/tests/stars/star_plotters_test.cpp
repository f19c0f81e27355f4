// The sixteen star plotters: where a star lands, which depths and positions
// they keep, the plane pattern each writes, and which follow the centre.
#include "planetarium/stars/star_plotters.h"

#include "planetarium/sky/observer_frames.h"
#include "planetarium/tests/support/bitmap_fixture.h"

#include <gtest/gtest.h>

namespace {

// Depth from x (factor 32767: depth = upper half of 32767 x), screen x from
// y and screen y from z (factor 16384: X = y / 4, Y = z / 4). x = 32403
// gives depth 16201, where the perspective scale is 16384, so the normal
// forms land X / 8 from the centre and the high-zoom forms X / 4, halves
// upward. x = 32767 gives depth 16383, the view centre.
constexpr std::int16_t scale_one_depth = 32403;
constexpr std::int16_t centre_depth = 32767;

class plotters : public testing::Test {
protected:
    test_bitmap bm{SCREEN_SVGA};
    void SetUp() override
    {
        const std::int16_t m[9] = {0, 16384, 0, 0, 0, 16384, 32767, 0, 0};
        std::copy(m, m + 9, proj.view_matrix);
        proj.depth_limit = 0;
    }
    // A star at depth 16201 whose screen components are dx and dy quarters.
    static star_point star(int dx4, int dy4, std::int16_t x = scale_one_depth)
    {
        return {x, static_cast<std::int16_t>(4 * dx4), static_cast<std::int16_t>(4 * dy4)};
    }
    static std::set<std::pair<int, int>> lit()
    {
        std::set<std::pair<int, int>> out;
        for (const std::uint8_t* p : {disp.plane_a, disp.plane_b, disp.plane_c, disp.plane_d})
            for (const auto& px : test_bitmap::pixels(p, 0, 623))
                out.insert(px);
        return out;
    }
};

TEST_F(plotters, NormalFormPositionsAndLimits)
{
    struct position_case {
        const char* what;
        star_point s;
        bool drawn;
        int x, y;
    } cases[] = {
        {"view centre", {centre_depth, 0, 0}, true, 416, 312},
        {"row 623", star(0, 8 * (623 - 312)), true, 416, 623},
        {"row 624", star(0, 8 * (624 - 312)), false, 0, 0},
        {"row -1", star(0, 8 * (-1 - 312)), false, 0, 0},
        {"row 0", star(0, 8 * (0 - 312)), true, 416, 0},
        {"column 831", star(8 * (831 - 416), 0), true, 831, 312},
        {"column 832", star(8 * (832 - 416), 0), false, 0, 0},
        {"column 0", star(8 * (0 - 416), 0), true, 0, 312},
        {"column -1", star(8 * (-1 - 416), 0), false, 0, 0},
        {"halves go up", star(20, -20), true, 419, 310},
        {"negative depth", star(0, 0, -400), false, 0, 0},
    };
    for (const auto& c : cases) {
        test_bitmap fresh(SCREEN_SVGA);
        SetUp();
        plot_stars_class6(&c.s, 1);
        const auto got = lit();
        if (c.drawn)
            EXPECT_EQ(got, (std::set<std::pair<int, int>>{{c.x, c.y}})) << c.what;
        else
            EXPECT_TRUE(got.empty()) << c.what;
    }
}

TEST_F(plotters, DepthLimitIsKeptAndNegativeDepthsNever)
{
    proj.depth_limit = 9999;  // depth of x = 20000; x = 19998 gives 9998
    const star_point at_limit = star(0, 0, 20000), below = star(0, 0, 19998);
    plot_stars_class3(&below, 1);
    EXPECT_TRUE(lit().empty());
    plot_stars_class3(&at_limit, 1);
    EXPECT_EQ(lit().size(), 1u);

    // High zoom ignores depth_limit and keeps 15872 and up.
    test_bitmap fresh(SCREEN_SVGA);
    SetUp();
    proj.depth_limit = 0;
    // Depths 15871 and 15872.
    const star_point high_below = star(0, 0, 31743), high_at = star(0, 0, 31745);
    plot_stars_class3_high_zoom(&high_below, 1);
    EXPECT_TRUE(lit().empty());
    plot_stars_class3_high_zoom(&high_at, 1);
    EXPECT_EQ(lit().size(), 1u);
}

TEST_F(plotters, HighZoomScalesByTwoToTheSixteen)
{
    // X = 20 quarters: normal offset 20 / 8 -> 3, high zoom 20 / 4 = 5;
    // X = -10: -1.25 -> -1 and -2.5 -> -2.
    const star_point s[] = {star(20, -10)};
    plot_stars_class2_high_zoom(s, 1);
    EXPECT_EQ(lit(), (std::set<std::pair<int, int>>{{421, 310}}));
    test_bitmap fresh(SCREEN_SVGA);
    SetUp();
    plot_stars_class2(s, 1);
    EXPECT_EQ(lit(), (std::set<std::pair<int, int>>{{419, 311}}));
}

TEST_F(plotters, EachClassWritesItsPlanePattern)
{
    struct pattern_case {
        const char* name;
        star_plotter normal, high;
        int on_black, on_white, on_five;  // colour left over colour 0, 15, 5
    } cases[] = {
        {"class0", plot_stars_class0, plot_stars_class0_high_zoom, 14, 14, 14},
        {"class1", plot_stars_class1, plot_stars_class1_high_zoom, 12, 12, 12},
        {"class2", plot_stars_class2, plot_stars_class2_high_zoom, 11, 11, 11},
        {"class3", plot_stars_class3, plot_stars_class3_high_zoom, 10, 10, 10},
        {"class4", plot_stars_class4, plot_stars_class4_high_zoom, 9, 9, 9},
        {"class5", plot_stars_class5, plot_stars_class5_high_zoom, 8, 8, 8},
        {"class6", plot_stars_class6, plot_stars_class6_high_zoom, 6, 6, 6},
        {"one plane", plot_stars_one_plane, plot_stars_one_plane_high_zoom, 8, 15, 13},
    };
    const star_point s = star(0, 0, centre_depth);
    for (const auto& c : cases)
        for (star_plotter p : {c.normal, c.high})
            for (auto [background, want] :
                 {std::pair{0, c.on_black}, {15, c.on_white}, {5, c.on_five}}) {
                test_bitmap::paint(416, 312, background);
                p(&s, 1);
                EXPECT_EQ(test_bitmap::colour_at(416, 312), want)
                    << c.name << " over " << background;
            }
    EXPECT_EQ(class_plotters[4], plot_stars_class4);
    EXPECT_EQ(class_plotters_high_zoom[6], plot_stars_class6_high_zoom);
}

TEST_F(plotters, OnlyClassZeroAndOnePlaneFollowTheCentre)
{
    disp.centre_x = 400;
    const star_point s = star(0, 0, centre_depth);
    struct centre_case {
        star_plotter p;
        int x;
    } cases[] = {{plot_stars_class0, 400},           {plot_stars_one_plane, 400},
                 {plot_stars_class0_high_zoom, 400}, {plot_stars_one_plane_high_zoom, 400},
                 {plot_stars_class1, 416},           {plot_stars_class6_high_zoom, 416}};
    for (const auto& c : cases) {
        test_bitmap fresh(SCREEN_SVGA);
        SetUp();
        disp.centre_x = 400;
        c.p(&s, 1);
        EXPECT_EQ(lit(), (std::set<std::pair<int, int>>{{c.x, 312}}));
    }
}

TEST_F(plotters, EmptyRunsTouchNothingAndMonoShowsOnlyOnePlaneStars)
{
    const star_point s = star(0, 0, centre_depth);
    plot_stars_class0(&s, 0);
    EXPECT_TRUE(lit().empty());

    test_bitmap mono(SCREEN_VGA, true);
    SetUp();
    plot_stars_class0(&s, 1);  // ends with a clear of plane D: the same plane
    EXPECT_EQ(test_bitmap::bit(disp.plane_a, 416, 312), 0);
    plot_stars_class6(&s, 1);
    EXPECT_EQ(test_bitmap::bit(disp.plane_a, 416, 312), 0);
    plot_stars_one_plane(&s, 1);
    EXPECT_EQ(test_bitmap::bit(disp.plane_a, 416, 312), 1);
}

}  // namespace
