// Scripted key runs of the whole program: digits set the warp speed, the
// turning keys turn by their angles in Fast and Smooth, the Shift, Ctrl and
// Alt arrows switch continuous motions that run every frame, and the quit
// keys first stop what runs, then ask, and end only on a yes.
#include "explorer/state.h"

#include "program_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

// Every pixel of the three rows of the box, 35 cells from x 188, is ink or
// background; the starry sky around it is mostly black.
bool question_shown(const host_frame& f)
{
    for (int y = 240 - 12; y < 240 + 12; ++y)
        for (int x = 188; x < 188 + 35 * 8; ++x)
            if (f.palette[f.pixels[static_cast<std::size_t>(y) * f.width + x]] == 0)
                return false;
    return true;
}

// A run with, for each frame shown, whether the exit question covered it.
struct run_result : program_run {
    std::vector<bool> question;
};

run_result run(const std::string& script)
{
    run_result out;
    std::vector<bool> question;
    static_cast<program_run&>(out) = run_program(
        script, "386", [&question](const host_frame& f) { question.push_back(question_shown(f)); });
    out.question = std::move(question);
    return out;
}

// Angle in degrees by which `moved` has turned from `from` toward `toward`.
double turned(dvec3 moved, dvec3 from, dvec3 toward)
{
    return std::atan2(dvec3_dot(moved, toward), dvec3_dot(moved, from)) * 180 / pi;
}

const dvec3 start_right{1, 0, 0}, start_down{0, 0, -1}, start_forward{0, 1, 0};
const dvec3 start_up{0, 0, 1}, start_left{-1, 0, 0};

// Which axis of the frame a key moves, and toward what, from the start frame.
struct turn {
    const char* key;  // a script event
    bool roll;        // the right axis moves (forward stays)
    dvec3 toward;
    double fast_deg, smooth_deg;
};

const turn turning_keys[] = {
    {"key right", false, start_right, 2, 1}, {"key left", false, start_left, 2, 1},
    {"key up", false, start_up, 2, 1},       {"key down", false, start_down, 2, 1},
    {"key pgup", false, start_up, 15, 15},   {"key pgdn", false, start_down, 15, 15},
    {"key tab", false, start_right, 15, 15}, {"key shift+tab", false, start_left, 15, 15},
    {"text c", true, start_up, 2, 1},        {"text a", true, start_down, 2, 1},
};

TEST(CommandKeys, EachTurningKeyTurnsByItsAngleInFastAndSmooth)
{
    for (bool smooth : {false, true}) {
        for (const turn& t : turning_keys) {
            SCOPED_TRACE(testing::Message() << t.key << (smooth ? " smooth" : " fast"));
            const run_result r =
                run(std::string(smooth ? "100 key ins\n" : "") + "200 " + t.key + "\n300 close\n");
            ASSERT_EQ(r.exit_code, 0);
            const dvec3 moved = t.roll ? r.end_frame.right : r.end_frame.forward;
            const dvec3 from = t.roll ? start_right : start_forward;
            EXPECT_NEAR(turned(moved, from, t.toward), smooth ? t.smooth_deg : t.fast_deg, 1e-9);
            // The turn is about one axis: the third one stays where it was.
            const dvec3 fixed =
                t.roll ? r.end_frame.forward
                       : (std::abs(t.toward.x) > 0 ? r.end_frame.down : r.end_frame.right);
            const dvec3 fixed_start =
                t.roll ? start_forward : (std::abs(t.toward.x) > 0 ? start_down : start_right);
            EXPECT_NEAR(dvec3_dot(fixed, fixed_start), 1.0, 1e-12);
        }
    }
}

TEST(CommandKeys, DigitsSetTheWarpSpeed)
{
    std::string script;
    int ms = 200;
    for (char digit : std::string("1234567890")) {
        script +=
            std::to_string(ms) + " text " + digit + "\n" + std::to_string(ms + 100) + " text w\n";
        ms += 200;
    }
    script += std::to_string(ms) + " close\n";
    const run_result r = run(script);
    std::vector<double> steps;
    double y = -1.0 / 63279.5;
    for (const recorded_frame& f : r.frames) {
        if (f.ms < 200)
            continue;
        const double now = f.position.y * 8388608.0;
        if (std::abs(now - y) > 1e-9)
            steps.push_back(now - y);
        y = now;
    }
    const double expected[] = {0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100};
    ASSERT_EQ(steps.size(), std::size(expected));
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i], expected[i], 1e-6) << i;
}

struct motion {
    const char* key;
    dvec3 toward;  // where forward turns, from the start frame
};

TEST(CommandKeys, ShiftCtrlAndAltArrowsSwitchMotionsThatRunEveryFrame)
{
    const motion motions[] = {
        {"shift+right", start_right}, {"ctrl+right", start_right}, {"alt+right", start_right},
        {"shift+left", start_left},   {"ctrl+left", start_left},   {"alt+left", start_left},
        {"shift+up", start_up},       {"ctrl+up", start_up},       {"alt+up", start_up},
        {"shift+down", start_down},   {"ctrl+down", start_down},   {"alt+down", start_down},
    };
    for (bool smooth : {false, true}) {
        for (const motion& m : motions) {
            // In Smooth one key of each modifier is enough.
            if (smooth && &m - motions != 0 && &m - motions != 7 && &m - motions != 5)
                continue;
            SCOPED_TRACE(testing::Message() << m.key << (smooth ? " smooth" : " fast"));
            const double per_frame = smooth ? 2.0 : 5.0;
            const run_result r = run(std::string(smooth ? "100 key ins\n" : "") + "200 key " +
                                     m.key + "\n800 key " + m.key + "\n900 close\n");
            std::vector<double> angles;  // of the frames while the motion is on
            for (const recorded_frame& f : r.frames)
                if (f.ms > 200 && f.ms <= 800)
                    angles.push_back(turned(f.frame.forward, start_forward, m.toward));
            ASSERT_GE(angles.size(), 10u);
            // Whole steps only; the host shows at most 20 frames a second, and
            // after the first frames of the motion each one shown is one step on.
            for (double a : angles)
                EXPECT_NEAR(std::remainder(a, per_frame), 0.0, 1e-6) << a;
            for (std::size_t i = 3; i < angles.size(); ++i)
                EXPECT_NEAR(angles[i] - angles[i - 1], per_frame, 1e-6) << i;
            // Switched off again: the view rests where the last frame shown left it.
            EXPECT_NEAR(turned(r.end_frame.forward, start_forward, m.toward),
                        turned(r.frames.back().frame.forward, start_forward, m.toward), 1e-9);
            EXPECT_LT(r.frames.back().ms, 900u);
        }
    }
}

TEST(CommandKeys, QuitStopsMotionsFirstThenAsksAndNCancels)
{
    const run_result r =
        run("200 key ctrl+right\n500 text q\n800 text q\n1100 text n\n1400 text q\n1700 text y\n");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_GE(r.end_ms, 1700u);
    EXPECT_LT(r.end_ms, 2200u);
    bool asked_early = false, asked = false, cancelled = true, asked_again = false;
    std::vector<double> after_stop;
    for (std::size_t i = 0; i < r.frames.size(); ++i) {
        const recorded_frame& f = r.frames[i];
        const bool question = r.question[i];
        if (f.ms > 500 && f.ms < 800) {
            asked_early |= question;
            after_stop.push_back(turned(f.frame.forward, start_forward, start_right));
        }
        if (f.ms >= 800 && f.ms < 1100)
            asked |= question;
        if (f.ms > 1100 && f.ms < 1400)
            cancelled &= !question;
        if (f.ms >= 1400)
            asked_again |= question;
    }
    EXPECT_FALSE(asked_early);  // the first q only stopped the motion
    ASSERT_FALSE(after_stop.empty());
    for (double a : after_stop)
        EXPECT_EQ(a, after_stop.front());
    EXPECT_TRUE(asked);
    EXPECT_TRUE(cancelled);  // the frame drawn again without the question
    EXPECT_TRUE(asked_again);
}

TEST(CommandKeys, TheAnswersToTheQuestion)
{
    // A run that ends stops within half a second of the answer; one that
    // goes on runs to the close at 3000.
    struct Case {
        const char* name;
        std::string script;
        std::uint64_t answer_ms;
        bool ends;
    };
    const Case cases[] = {
        {"y", "200 text q\n400 text y\n", 400, true},
        {"N", "200 text q\n400 text N\n", 400, false},
        {"any other key", "200 text q\n400 text x\n", 400, true},
        {"Esc asks too", "200 key esc\n400 text y\n", 400, true},
        {"Q asks too", "200 text Q\n400 text n\n", 400, false},
        // The key whose scan code is the letter n is not n.
        {"an extended key", "200 text q\n400 key alt+f7\n", 400, true},
        {"left button", "200 text q\n400 down left\n450 up left\n", 400, true},
        {"right button", "200 text q\n400 down right\n450 up right\n", 400, false},
        // Held q: one repeat waiting and one after a second are dropped.
        {"held q", "200 text q\n200 text q\n700 text q\n1400 text n\n", 1400, false},
        {"held q longer", "200 text q\n200 text q\n700 text q\n1400 text q\n", 1400, true},
        {"window closed", "200 text q\n400 close\n", 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const run_result r = run(c.script + "3000 close\n");
        EXPECT_EQ(r.exit_code, 0);
        if (c.ends) {
            EXPECT_GE(r.end_ms, c.answer_ms);
            EXPECT_LT(r.end_ms, c.answer_ms + 500);
        } else {
            EXPECT_GE(r.end_ms, 3000u);
        }
    }
}

}  // namespace

namespace {

TEST(CommandKeys, OnlyKeysThatChangeSomethingDrawAFrame)
{
    struct Case {
        const char* name;
        const char* script;
        bool frame;
    };
    const Case cases[] = {
        {"keys without a command", "1000 text z\n1100 text j\n1200 key f11\n", false},
        {"a flight reversal", "1000 text ,\n", false},
        {"Backspace", "1000 key backspace\n", true},
        {"a digit", "1000 text 5\n", true},
        {"a continuous roll", "1000 text C\n1100 text c\n", true},
    };
    // Start-up has shown its frames well before the first key.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const run_result r = run(std::string(c.script) + "1400 close\n");
        bool drawn = false;
        for (const recorded_frame& f : r.frames)
            drawn |= f.ms >= 1000;
        EXPECT_EQ(drawn, c.frame);
    }
}

}  // namespace
