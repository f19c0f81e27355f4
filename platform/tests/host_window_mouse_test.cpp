// The window's mouse fed synthetic SDL events, with a window that records
// what it is asked to do: relative motion once a program has reset the
// driver, the first report after taking the mouse, the focus, the release keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/sdl/window_mouse.h"

namespace {

// A 640x480 screen shown twice its size: two window units a frame pixel.
window_geometry doubled()
{
    window_geometry g;
    g.window_w = g.surface_w = 1280;
    g.window_h = g.surface_h = 960;
    g.picture = {0, 0, 1280, 960};
    return g;
}

class WindowMouse : public ::testing::Test {
protected:
    bool focus = true;
    bool refuse = false;            // the desktop has no relative mode
    std::vector<std::string> asks;  // what the window was asked to do
    window_mouse mouse{{
        [this] { return focus; },
        [this](bool on) {
            asks.push_back(on ? "relative on" : "relative off");
            return !refuse;
        },
        [this](int x, int y) {
            asks.push_back("warp " + std::to_string(x) + " " + std::to_string(y));
        },
        [this](bool taken) { asks.push_back(taken ? "taken" : "let go"); },
    }};
    window_geometry g = doubled();

    // A program's driver reset: the pointer at the centre, the mouse wanted.
    void reset()
    {
        mouse.take();
        mouse.warp(320, 240, g);
    }

    std::vector<std::string> feed(const std::vector<SDL_Event>& events, std::uint8_t mods = 0)
    {
        std::vector<host_event> out;
        for (const SDL_Event& e : events)
            mouse.handle(e, g, mods, out);
        std::vector<std::string> got;
        for (const host_event& e : out) {
            if (e.kind == host_event_kind::mouse_move)
                got.push_back("move " + std::to_string(e.x) + " " + std::to_string(e.y) + " by " +
                              std::to_string(e.dx) + " " + std::to_string(e.dy));
            else
                got.push_back(std::string(e.down ? "down " : "up ") + std::to_string(e.button) +
                              " " + std::to_string(e.x) + " " + std::to_string(e.y));
        }
        return got;
    }
};

SDL_Event motion(int xrel, int yrel, int x = 0, int y = 0)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event click(bool down, Uint8 button = SDL_BUTTON_LEFT, int x = 0, int y = 0)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event key(SDL_Scancode code, Uint16 mod)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event focus_event(bool gained)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

using lines = std::vector<std::string>;

TEST_F(WindowMouse, AResetTakesTheMouseAndTheFirstReportMovesNothing)
{
    reset();
    EXPECT_EQ(asks, (lines{"relative on", "taken"}));  // no warp of the desktop's pointer
    EXPECT_TRUE(mouse.taken());
    // The first report is the desktop's pointer's jump into the window.
    EXPECT_EQ(feed({motion(900, 700)}), lines{});
    // Two window units a pixel; half a pixel is kept for the next report.
    EXPECT_EQ(feed({motion(21, -9), motion(1, -1)}),
              (lines{"move 330 236 by 10 -4", "move 331 235 by 1 -1"}));
    // A click is where the program's pointer is, whatever the window position.
    EXPECT_EQ(feed({click(true, SDL_BUTTON_RIGHT, 5, 5), click(false, SDL_BUTTON_RIGHT, 7, 7)}),
              (lines{"down 1 331 235", "up 1 331 235"}));
}

TEST_F(WindowMouse, MotionGoesOnPastTheEdgesWhileThePointerStops)
{
    reset();
    feed({motion(1, 1)});
    EXPECT_EQ(feed({motion(1000, 0), motion(-1000, 0), motion(0, 2000), motion(-200, 0)}),
              (lines{"move 639 240 by 500 0", "move 139 240 by -500 0", "move 139 479 by 0 1000",
                     "move 39 479 by -100 0"}));
    // The program held its pointer at a limit: motion counts from there.
    mouse.warp(634, 474, g);
    EXPECT_EQ(feed({motion(-20, -20)}), lines{"move 624 464 by -10 -10"});
}

TEST_F(WindowMouse, LosingTheFocusLetsGoAndGainingItTakesAgain)
{
    reset();
    feed({motion(1, 1)});
    asks.clear();
    focus = false;
    EXPECT_EQ(feed({focus_event(false), motion(40, 40, 100, 100), click(true), click(false)}),
              lines{});
    EXPECT_EQ(asks, (lines{"relative off", "let go"}));  // the pointer stays where the hand is
    EXPECT_FALSE(mouse.taken());
    asks.clear();
    focus = true;
    EXPECT_EQ(feed({focus_event(true), motion(300, 300), motion(4, 6)}),
              lines{"move 322 243 by 2 3"});
    EXPECT_EQ(asks, (lines{"relative on", "taken"}));
}

TEST_F(WindowMouse, CtrlAltLetsGoAndAClickTakesAgain)
{
    reset();
    feed({motion(1, 1), motion(20, 20)});  // the pointer at (330, 250)
    asks.clear();
    // Ctrl alone, Alt with a key, Ctrl and Alt held while another key goes
    // down: none lets go.
    feed({key(SDL_SCANCODE_LCTRL, KMOD_LCTRL), key(SDL_SCANCODE_F3, KMOD_LALT),
          key(SDL_SCANCODE_X, KMOD_LCTRL | KMOD_LALT)});
    EXPECT_TRUE(mouse.taken());
    // Ctrl held, then Alt: let go, the desktop's pointer put on the
    // program's (the middle of pixel (330, 250)).
    feed({key(SDL_SCANCODE_LALT, KMOD_LCTRL | KMOD_LALT)});
    EXPECT_FALSE(mouse.taken());
    EXPECT_EQ(asks, (lines{"relative off", "warp 661 501", "let go"}));
    // Let go, the hand is on the desktop's business.
    EXPECT_EQ(feed({motion(50, 50, 900, 100)}), lines{});
    // The click that takes the mouse is no click of the program's; the next
    // one is, and the first report after taking moves nothing.
    asks.clear();
    EXPECT_EQ(
        feed({click(true, SDL_BUTTON_LEFT, 900, 100), motion(30, 30),
              click(false, SDL_BUTTON_LEFT, 900, 100), motion(4, 0), click(true), click(false)}),
        (lines{"move 332 250 by 2 0", "down 0 332 250", "up 0 332 250"}));
    EXPECT_EQ(asks, (lines{"relative on", "taken"}));
    // Alt first, then Ctrl, lets go too.
    feed({key(SDL_SCANCODE_RCTRL, KMOD_RCTRL | KMOD_LALT)});
    EXPECT_FALSE(mouse.taken());
}

TEST_F(WindowMouse, WithoutAResetOrRelativeModeThePointerIsWhereTheWindowPositionIs)
{
    for (bool driver : {false, true}) {
        SCOPED_TRACE(driver);
        refuse = driver;  // a reset, on a desktop that cannot take the mouse
        if (driver)
            reset();
        EXPECT_FALSE(mouse.taken());
        EXPECT_EQ(feed({motion(0, 0, 100, 51), click(true, SDL_BUTTON_MIDDLE, 1279, 959)}),
                  (lines{driver ? "move 50 25 by -270 -215" : "move 50 25 by 50 25",
                         "move 639 479 by 589 454", "down 2 639 479"}));
        // The program puts its pointer somewhere: the desktop's goes there
        // (focused), and the motion that warp makes is none.
        asks.clear();
        mouse.warp(100, 200, g);
        EXPECT_EQ(asks, lines{"warp 201 401"});
        EXPECT_EQ(feed({motion(0, 0, 201, 401), motion(0, 0, 205, 401)}),
                  lines{"move 102 200 by 2 0"});
    }
}

TEST_F(WindowMouse, BeforeThePictureHasItsPlaceNothingMoves)
{
    g.picture = {0, 0, 0, 0};
    EXPECT_EQ(feed({motion(5, 5, 100, 100)}), lines{});
    reset();
    EXPECT_EQ(feed({motion(5, 5), motion(8, 8)}), lines{});
}

}  // namespace
