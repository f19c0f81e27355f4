// Flights and turns on a small catalogue: the greedy turn's tie and phases,
// how many frames face_point shows in Fast and Smooth, flights to a point
// and to a star and where they end, the range rules of automatic flight,
// and Find and Goto. Frames are counted by the host's pace: each presented
// frame takes one 50 ms slot of virtual time.
#include "explorer/flights.h"

#include "explorer/motion_switches.h"
#include "explorer/state.h"
#include "explorer/video.h"
#include "platform/host/host.h"
#include "platform/pc/mouse.h"
#include "platform/pc/pc.h"

#include "fixture_catalogue.h"
#include "test_machine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr std::uint64_t slot_ms = 50;

double deg(double d) { return d * pi / 180; }

// Angle in degrees between the view axis and the direction to p.
double off_axis_deg(dpoint3 p)
{
    const dpoint3 d = dpoint3_sub(p, viewer.viewer_position);
    const double c = dpoint3_dot(d, viewer.viewer_frame.forward) / dvec3_length(d);
    return std::acos(std::min(1.0, c)) * 180 / pi;
}

dpoint3 ly_point(double x, double y, double z)
{
    return dpoint3_make(x * one_ly, y * one_ly, z * one_ly);
}

class Flights : public testing::Test {
protected:
    // The viewer at the Sun looking along +y, north up; stars all round so
    // that every frame has something to draw.
    void start(std::uint8_t fast, std::int16_t cpu_386 = 1)
    {
        test_power_on("vga");
        stars_.emplace(std::initializer_list<fixture_star>{{0, 0, 0},
                                                           {0, ly(5), 0},
                                                           {ly(5), 0, 0},
                                                           {0, -ly(7), 0},
                                                           {-ly(6), ly(2), ly(1)},
                                                           {ly(1), ly(3), -ly(2)}},
                       cpu_386);
        setup_vga();
        mouse.use_mouse = 1;
        cmd.fast_mode = fast;
        set_step_parameters();
    }
    void TearDown() override { stars_.reset(); }

    // Frames presented while `run` runs.
    static int frames_during(const std::function<void()>& run)
    {
        pc_frame_done();
        const std::uint64_t t0 = host_now_ms();
        run();
        return static_cast<int>((host_now_ms() - t0) / slot_ms);
    }

    std::optional<fixture_catalogue> stars_;
};

TEST_F(Flights, GreedyTurnTiesGoLeftAndTurnNoRoll)
{
    start(1);
    // Straight behind, yaw right and left are worth the same: left is taken,
    // four 50-degree steps (200 degrees) being the best it gets.
    turn_toward(ly_point(0, -10, 0), 50.0, 0);
    EXPECT_NEAR(viewer.viewer_frame.forward.x, -std::sin(deg(200)), 1e-9);
    EXPECT_NEAR(viewer.viewer_frame.forward.y, std::cos(deg(200)), 1e-9);
    EXPECT_EQ(viewer.viewer_frame.forward.z, 0.0);
}

TEST_F(Flights, GreedyTurnYawsThenPitchesAndDrawsEachStep)
{
    start(1);
    // Azimuth 45 degrees right, elevation 35.26: nine yaw steps of 5 degrees,
    // then seven pitch steps (35 is nearer than 40).
    int frames = frames_during([] { turn_toward(ly_point(1, 1, 1), 5.0, 1); });
    EXPECT_EQ(frames, 9 + 7);
    const dvec3 f = viewer.viewer_frame.forward;
    EXPECT_NEAR(f.x, std::cos(deg(35)) * std::sin(deg(45)), 1e-9);
    EXPECT_NEAR(f.y, std::cos(deg(35)) * std::cos(deg(45)), 1e-9);
    EXPECT_NEAR(f.z, std::sin(deg(35)), 1e-9);
    EXPECT_NEAR(viewer.viewer_frame.right.z, 0.0, 1e-15);  // no roll

    // A target at the viewer changes nothing and draws nothing.
    const view_frame before = viewer.viewer_frame;
    frames = frames_during([] { turn_toward(viewer.viewer_position, 1.0, 1); });
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(dvec3_equal(viewer.viewer_frame.forward, before.forward), -1);
}

TEST_F(Flights, FacePointFramesInFastAndSmooth)
{
    struct Case {
        const char* name;
        dpoint3 target;
        std::uint8_t fast;
        int frames;
    };
    const Case cases[] = {
        {"90 degrees, Smooth: the caller's 20", ly_point(10, 0, 0), 0, 20},
        {"100 degrees, Smooth", ly_point(10, -1.76, 0), 0, 20},
        {"90 degrees, Fast", ly_point(10, 0, 0), 1, 1},
        {"20 degrees, Smooth: the short turn", ly_point(std::sin(deg(20)), std::cos(deg(20)), 0), 0,
         5},
        {"20 degrees, Fast", ly_point(std::sin(deg(20)), std::cos(deg(20)), 0), 1, 1},
        {"straight behind, Smooth: nine half-turn frames and the last", ly_point(0, -3, 0), 0, 10},
        {"straight behind, Fast: the last frame only", ly_point(0, -3, 0), 1, 1},
        {"at the viewer: nothing", dpoint3_make(), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.fast);
        const int frames =
            frames_during([&] { face_point(c.target, cmd.step_parameters.turn_steps); });
        EXPECT_EQ(frames, c.frames);
        if (c.frames > 0) {
            EXPECT_LT(off_axis_deg(c.target), 0.1);
        }
        std::int16_t x = 0, y = 0;
        std::uint16_t buttons = 0;
        mouse_get_state(x, y, buttons);
        EXPECT_EQ(x, 320);
        EXPECT_EQ(y, 240);
        TearDown();
    }
}

TEST_F(Flights, FlyToPointMovesInTheStepsAskedUnlessHalfAnAuAway)
{
    struct Case {
        const char* name;
        dpoint3 target;
        std::uint8_t fast;
        int frames;
        dpoint3 end;
    };
    const dpoint3 near = dpoint3_make(0.4 * one_au, 0, 0);
    const Case cases[] = {
        {"10 ly in Smooth", ly_point(3, 9, -2), 0, 20, ly_point(3, 9, -2)},
        {"10 ly in Fast", ly_point(3, 9, -2), 1, 1, ly_point(3, 9, -2)},
        {"0.4 au: no move, one frame", near, 0, 1, dpoint3_make()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.fast);
        cmd.motion_toggles[motion_yaw_left] = 1;
        cmd.auto_flight = 1;
        const int frames =
            frames_during([&] { fly_to_point(c.target, cmd.step_parameters.fly_steps); });
        EXPECT_EQ(frames, c.frames);
        EXPECT_NEAR(viewer.viewer_position.x, c.end.x, 1e-9 * one_ly);
        EXPECT_NEAR(viewer.viewer_position.y, c.end.y, 1e-9 * one_ly);
        EXPECT_NEAR(viewer.viewer_position.z, c.end.z, 1e-9 * one_ly);
        EXPECT_EQ(cmd.auto_flight, 0);  // also when it was on before
        EXPECT_EQ(cmd.motion_toggles[motion_yaw_left], 0);
        EXPECT_EQ(chars.draw_to_screen, 0);
        TearDown();
    }
}

TEST_F(Flights, GotoStarEndsOneAuShortAlongTheViewAxis)
{
    struct Case {
        const char* name;
        std::int16_t star;
        std::uint8_t fast;
        int frames;
    };
    // Star 1 is straight ahead, star 2 off to the right: the view is not
    // turned, so the flight to star 2 ends 1 au behind it along +y.
    const Case cases[] = {
        {"ahead, Fast: a jump and one frame", 1, 1, 1},
        {"ahead, Smooth: 20 frames", 1, 0, 20},
        {"to the right, Fast", 2, 1, 1},
        {"to the right, Smooth", 2, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.fast);
        const dpoint3 star = dpoint3_make(catalogue.x[c.star] / catalogue_position_divisor,
                                          catalogue.y[c.star] / catalogue_position_divisor,
                                          catalogue.z[c.star] / catalogue_position_divisor);
        mouse_set_position(500, 470);
        const int frames = frames_during([&] { goto_star(c.star, cmd.step_parameters.fly_steps); });
        EXPECT_EQ(frames, c.frames);
        EXPECT_NEAR(viewer.viewer_position.x, star.x, 1e-12 * one_ly);
        EXPECT_NEAR(viewer.viewer_position.y, star.y - one_au, 1e-12 * one_ly);
        EXPECT_NEAR(viewer.viewer_position.z, star.z, 1e-12 * one_ly);
        EXPECT_EQ(viewer.viewer_frame.forward.y, 1.0);
        EXPECT_EQ(viewer.goto_target, no_star);
        EXPECT_EQ(cmd.auto_flight, 0);
        // The pointer is at the centre when the flight ends: Fast centres
        // it with the frame it presents, Smooth at once, with no request
        // left for a later frame.
        std::int16_t x = 0, y = 0;
        std::uint16_t buttons = 0;
        mouse_get_state(x, y, buttons);
        EXPECT_EQ(x, 320);
        EXPECT_EQ(y, 240);
        EXPECT_EQ(prog.recentre_pointer, 0);
        TearDown();
    }
}

TEST_F(Flights, GotoStarAlreadyThereDrawsNothing)
{
    start(0);
    // Star 1 is 1280 catalogue units up the y axis.
    viewer.viewer_position = dpoint3_make(0, 1280 / catalogue_position_divisor - one_au, 0);
    EXPECT_EQ(frames_during([] { goto_star(1, 20); }), 0);
    EXPECT_EQ(viewer.goto_target, no_star);
    EXPECT_EQ(cmd.auto_flight, 0);
}

TEST_F(Flights, AutomaticFlightRangeRules)
{
    struct Case {
        const char* name;
        double start_ly;  // on the +y axis
        std::int16_t reversed;
        std::int16_t cpu_386;
        std::int16_t nearest;
        double end_ly;
        bool turned;
    };
    const Case cases[] = {
        {"within 10,000 ly it steps on", 9998.5, 0, 1, 0, 9999.5, false},
        {"a step past 10,000 ly is taken back", 9999.5, 0, 1, 0, 9999.5, true},
        {"beyond 10,000 ly it may go on to 25,000", 12000, 0, 1, 0, 12001, false},
        {"but not past 25,000", 24999.5, 0, 1, 0, 24999.5, true},
        {"reversed, it flies inward", 9999.5, 1, 1, 0, 9998.5, false},
        {"386: nothing ahead turns it back", 100, 0, 1, no_star, 100, true},
        {"8086: nothing ahead is no reason", 100, 0, 0, no_star, 101, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(1, c.cpu_386);
        viewer.viewer_position = ly_point(0, c.start_ly, 0);
        viewer.flight_direction = dvec3_make(0, 1, 0);
        cmd.flight_reversed = c.reversed;
        cmd.warp_index = 3;  // 1 ly
        cmd.auto_flight = 1;
        starfield.nearest_four[0] = c.nearest;
        EXPECT_EQ(frames_during(auto_flight_step), 0);
        EXPECT_NEAR(viewer.viewer_position.y * ly_per_unit, c.end_ly, 1e-6);
        EXPECT_EQ(cmd.auto_flight, 1);
        if (c.turned) {
            // Facing the Sun, and flying on that way.
            EXPECT_NEAR(viewer.viewer_frame.forward.y, -1.0, 1e-5);
            EXPECT_EQ(dvec3_equal(viewer.flight_direction, viewer.viewer_frame.forward), -1);
            EXPECT_EQ(cmd.flight_reversed, 0);
        } else {
            EXPECT_EQ(viewer.viewer_frame.forward.y, 1.0);
        }
        TearDown();
    }
}

TEST_F(Flights, FindTurnsToTheStarAndGotoFliesThere)
{
    start(0);
    const dpoint3 star = dpoint3_make(catalogue.x[5] / catalogue_position_divisor,
                                      catalogue.y[5] / catalogue_position_divisor,
                                      catalogue.z[5] / catalogue_position_divisor);
    find_or_goto_star(5, 1);
    EXPECT_LT(off_axis_deg(star), 0.1);
    EXPECT_EQ(viewer.goto_target, no_star);
    EXPECT_EQ(dvec3_equal(viewer.flight_direction, viewer.viewer_frame.forward), -1);

    find_or_goto_star(5, 0);
    const dvec3 f = viewer.viewer_frame.forward;
    EXPECT_NEAR(viewer.viewer_position.x, star.x - f.x * one_au, 1e-12 * one_ly);
    EXPECT_NEAR(viewer.viewer_position.y, star.y - f.y * one_au, 1e-12 * one_ly);
    EXPECT_NEAR(viewer.viewer_position.z, star.z - f.z * one_au, 1e-12 * one_ly);
}

TEST_F(Flights, TheRedrawInAutomaticFlightFlagsEveryStarAgainAfterATurn)
{
    start(1);
    cmd.auto_flight = 1;
    cmd.flight_reversed = 0;
    viewer.ahead_axis = viewer.viewer_frame.forward;
    starfield.ahead_flags[1] = 0;  // star 1 passed over so far in this flight
    refresh_frame();
    EXPECT_EQ(starfield.ahead_flags[1], 0);  // same axis: kept
    yaw_right(viewer.viewer_frame, 1.0);
    refresh_frame();
    EXPECT_NE(starfield.ahead_flags[1], 0);  // turned: every star looked at again
    EXPECT_EQ(dvec3_equal(viewer.ahead_axis, viewer.viewer_frame.forward), -1);
}

}  // namespace
