// Exploring on small catalogues: which of the nearest four comes next, the
// leg to it (1 au short, facing the star or the starting place), the turn
// round when nothing lies ahead, and the end of the tour.
#include "explorer/exploring.h"

#include "explorer/commands.h"
#include "explorer/motion_switches.h"
#include "explorer/star_field.h"
#include "explorer/state.h"
#include "explorer/video.h"
#include "platform/host/host.h"
#include "platform/pc/pc.h"

#include "fixture_catalogue.h"
#include "test_machine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

dpoint3 position_of(int k)
{
    return dpoint3_make(catalogue.x[k] / catalogue_position_divisor,
                        catalogue.y[k] / catalogue_position_divisor,
                        catalogue.z[k] / catalogue_position_divisor);
}

class Exploring : public testing::Test {
protected:
    // The viewer at the Sun looking along +y; the tour switched on there by
    // 'e' (mode 0) or 'E' (mode 1).
    void start(const std::vector<fixture_star>& stars, std::uint8_t mode)
    {
        test_power_on("vga");
        stars_.emplace(stars);
        setup_vga();
        set_step_parameters();  // Fast: legs of 10 frames
        run_command(mode == 0 ? 'e' : 'E');
        ASSERT_EQ(tour.exploring, 1);
    }
    void TearDown() override { stars_.reset(); }

    // Where a leg from `from` to star k ends: 1 au short on the line.
    static void expect_leg_end(dpoint3 from, int k)
    {
        const dpoint3 t = position_of(k);
        const dpoint3 d = dpoint3_sub(t, from);
        const double len = dvec3_length(d);
        const double s = (len - one_au) / len;
        EXPECT_NEAR(viewer.viewer_position.x, from.x + d.x * s, 1e-9 * one_ly);
        EXPECT_NEAR(viewer.viewer_position.y, from.y + d.y * s, 1e-9 * one_ly);
        EXPECT_NEAR(viewer.viewer_position.z, from.z + d.z * s, 1e-9 * one_ly);
    }

    std::optional<fixture_catalogue> stars_;
};

TEST_F(Exploring, NextStarIsTheFirstOfTheFourFartherOutThanTheLast)
{
    // Stars 1-4 at 2, 3, 4 and 5 ly from the origin.
    start({{0, 0, 0}, {0, ly(2), 0}, {0, ly(3), 0}, {0, ly(4), 0}, {0, ly(5), 0}}, 0);
    struct Case {
        const char* name;
        std::int16_t four[4];
        double radius_ly;
        std::int16_t next;
    };
    const double au_ly = 1 / 63279.5;
    const Case cases[] = {
        {"nearest first", {1, 2, 3, 4}, 0, 1},
        {"the nearer ones are not farther out", {1, 2, 3, 4}, 3, 3},
        {"less than half an au farther is not enough", {2, 3, 4, 1}, 4 - 0.4 * au_ly, 4},
        {"more than half an au farther is", {2, 3, 4, 1}, 4 - 0.6 * au_ly, 3},
        {"an empty entry ends the search", {1, no_star, 4, 3}, 2.5, no_star},
        {"none of the four farther out", {1, 2, 3, 4}, 5, no_star},
        {"nothing ranked at all", {no_star, no_star, no_star, no_star}, 0, no_star},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 4; ++i)
            starfield.nearest_four[i] = c.four[i];
        tour.explore_radius = c.radius_ly * one_ly;
        EXPECT_EQ(next_explore_star(), c.next);
    }
}

TEST_F(Exploring, LegsGoOutwardStarByStarFacingEachStar)
{
    // Ahead: star 1 at 3 ly, star 2 at about 6.1 ly; star 3 behind.
    start({{0, 0, 0}, {0, ly(3), 0}, {ly(1), ly(6), 0}, {0, -ly(4), 0}}, 0);
    explore_step();
    expect_leg_end(dpoint3_make(), 1);
    EXPECT_NEAR(tour.explore_radius, dvec3_length(position_of(1)), 1e-15);
    EXPECT_NEAR(viewer.viewer_frame.forward.y, 1.0, 1e-6);  // faces star 1
    EXPECT_EQ(tour.exploring, 1);

    // Star 1 is now 1 au ahead but not farther out: star 2 is next.
    const dpoint3 from = viewer.viewer_position;
    explore_step();
    expect_leg_end(from, 2);
    const dpoint3 to_star = dpoint3_sub(position_of(2), viewer.viewer_position);
    EXPECT_NEAR(dpoint3_dot(to_star, viewer.viewer_frame.forward) / dvec3_length(to_star), 1.0,
                2e-6);

    // Nothing ahead or behind lies farther out than star 2: the tour ends
    // with the frame the step began with.
    const view_frame last = viewer.viewer_frame;
    const dpoint3 at = viewer.viewer_position;
    explore_step();
    EXPECT_EQ(tour.exploring, 0);
    EXPECT_EQ(dpoint3_equal(viewer.viewer_position, at), -1);
    EXPECT_EQ(dvec3_equal(viewer.viewer_frame.forward, last.forward), -1);
    EXPECT_EQ(dvec3_equal(viewer.viewer_frame.right, last.right), -1);
}

TEST_F(Exploring, LegsStartFromWhereTheViewerIsNow)
{
    // Star 1 at 3 ly, star 2 at 10 ly. Automatic flight has carried the
    // viewer to 5 ly in this input step without loading the view: star 1 is
    // behind now, and the leg goes to star 2.
    start({{0, 0, 0}, {0, ly(3), 0}, {0, ly(10), 0}}, 0);
    load_view();  // at the origin
    viewer.viewer_position = dpoint3_make(0, 5 * one_ly, 0);
    const dpoint3 from = viewer.viewer_position;
    explore_step();
    expect_leg_end(from, 2);
}

TEST_F(Exploring, WithNothingAheadTheStarsBehindAreTried)
{
    // Only star 1, behind the viewer.
    start({{0, 0, 0}, {0, -ly(4), 0}}, 0);
    explore_step();
    EXPECT_EQ(tour.exploring, 1);
    expect_leg_end(dpoint3_make(), 1);
    EXPECT_NEAR(viewer.viewer_frame.forward.y, -1.0, 1e-6);  // the leg's turn faces it
}

TEST_F(Exploring, EKeepsFacingTheStartingPlace)
{
    // 'E' explores along -forward: the star at -4 ly lies that way.
    start({{0, 0, 0}, {0, -ly(4), 0}}, 1);
    explore_step();
    expect_leg_end(dpoint3_make(), 1);
    // Flying out toward -y while looking back at the origin (+y).
    EXPECT_NEAR(viewer.viewer_frame.forward.y, 1.0, 1e-5);
}

TEST_F(Exploring, NoQualifyingStarEndsTheTourWithOneFrame)
{
    start({{0, 0, 0}}, 0);  // the Sun alone, at the starting place
    const view_frame before = viewer.viewer_frame;
    pc_frame_done();
    const std::uint64_t t0 = host_now_ms();
    explore_step();
    EXPECT_EQ(host_now_ms() - t0, 50u);  // one frame slot
    EXPECT_EQ(tour.exploring, 0);
    EXPECT_EQ(dvec3_equal(viewer.viewer_frame.forward, before.forward), -1);
    EXPECT_EQ(dpoint3_equal(viewer.viewer_position, dpoint3_make()), -1);
}

}  // namespace
