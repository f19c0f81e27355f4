// Whole runs of what the pointer does after a flight and when it is
// switched off: a Smooth flight to a star (S, N, Goto from the picker, a
// double click on a star) ends with the pointer at the centre, so the next
// click lands there and not where the pointer stood before; F10 takes the
// Mouse line off the screen with the pointer, the other lines staying put.
#include "explorer/state.h"

#include "program_run.h"
#include "screen_text.h"
#include "sky_truth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double au_ly = 1 / 63279.5;

// The Warp field of the bottom line, where a left click steps the warp up.
const std::string on_the_warp_field = "520 476";

std::string status_text(const host_frame& f, int x, int y, int n)
{
    return read_large_text(frame_pixels(f), x, y, n, 5, 8);  // colour 5 on 8
}

TEST(PointerRuns, ASmoothFlightToAStarEndsWithThePointerAtTheCentre)
{
    const std::vector<predicted_star> stars = predict_stars(au_ly, true, 7780, 240, 480, 480);
    const predicted_star* star = lone_star_in_view(stars);
    ASSERT_NE(star, nullptr);
    const std::string on_the_star =
        std::to_string(std::lround(star->x)) + " " + std::to_string(std::lround(star->y));
    struct Case {
        const char* name;
        std::string script;  // Smooth from 600 ms; the flight starts at 1000 ms
    };
    const Case cases[] = {
        {"S", "200 text x\n600 key ins\n700 move " + on_the_warp_field + "\n1000 text S\n"},
        {"N",
         "200 text x\n400 text n\n600 key ins\n700 move " + on_the_warp_field + "\n1000 text N\n"},
        {"Goto from the picker", "600 key ins\n700 move " + on_the_warp_field +
                                     "\n1000 text g\n1200 key down\n1400 key enter\n"},
        {"a double click on a star", "600 key ins\n700 move " + on_the_star +
                                         "\n1000 down left\n1020 up left\n1060 down left\n"
                                         "1080 up left\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing after the flight draws a frame.
        const program_run r = run_program(c.script + "4000 close\n");
        ASSERT_GT(r.frames.size(), 20u);
        EXPECT_GT(r.frames.back().ms, 1500u);  // it flew, frame by frame
        EXPECT_EQ(r.end_pointer_x, 320);
        EXPECT_EQ(r.end_pointer_y, 240);
    }
}

TEST(PointerRuns, TheClickAfterAFlightToTheSunLandsOnTheSunNotOnTheWarpField)
{
    const program_run r = run_program("200 text x\n600 key ins\n700 move " + on_the_warp_field +
                                      "\n1000 text S\n3000 down left\n3020 up left\n4000 close\n");
    EXPECT_NEAR(r.end_position.y * ly_per_unit, -au_ly, 1e-9);
    // The warp is still 1 ly (shown as 4): the click did not step it.
    EXPECT_EQ(status_text(r.last_picture, 480, 472, 20), ": 4   Speed:  1.0 ly");
    EXPECT_EQ(r.end_pointer_x, 320);
    EXPECT_EQ(r.end_pointer_y, 240);
}

TEST(PointerRuns, F10TakesTheMouseLineOffWithThePointer)
{
    // The lines from the bottom with Near2-4 off: bottom 472, Center 464,
    // Nearest 456, Mouse 448.
    struct Case {
        const char* name;
        const char* script;
        bool mouse_line;
    };
    const Case cases[] = {
        {"the pointer on", "", true},
        {"F10 once: off", "500 key f10\n", false},
        {"F10 twice: on again", "500 key f10\n700 key f10\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const program_run r = run_program(std::string(c.script) + "1500 close\n");
        const host_frame& f = r.last_picture;
        EXPECT_EQ(status_text(f, 0, 448, 9) == "Mouse  : ", c.mouse_line)
            << status_text(f, 0, 448, 9);
        EXPECT_EQ(status_text(f, 0, 456, 47), "Nearest: Sol              Distance:   1.00 au  ");
        EXPECT_EQ(status_text(f, 0, 472, 16), "To Sun : 1.00 au");
    }
}

}  // namespace
