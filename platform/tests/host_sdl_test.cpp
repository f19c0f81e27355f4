// The SDL back end under SDL's dummy video driver, fed synthetic SDL events.
#include <gtest/gtest.h>

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/host/host.h"

namespace {

class HostSdl : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_options o;
        o.backend = "sdl";
        o.scale = 2;
        std::string error;
        ASSERT_TRUE(host_start(o, error)) << error;
        // A 640x350 picture: shown 4:3, so the window is 1280x960.
        host_set_scanout([](host_frame& f, bool& dirty) {
            f.width = 640;
            f.height = 350;
            f.pixels.assign(640 * 350, 1);
            dirty = true;
        });
        host_present();
        host_pump();  // drop the window's own events
    }
    void TearDown() override
    {
        host_set_scanout(nullptr);
        host_stop();
    }

    static void key(SDL_Scancode code, SDL_Keycode sym, Uint16 mod, bool down = true)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    static void text(const char* utf8)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
};

std::string describe(const host_event& e)
{
    switch (e.kind) {
        case host_event_kind::key:
            return "key " + std::to_string(e.scan) + " " + std::to_string(e.mods);
        case host_event_kind::text:
            return "text " + std::to_string(e.character);
        case host_event_kind::mouse_move:
            return "move " + std::to_string(e.x) + " " + std::to_string(e.y);
        case host_event_kind::mouse_button:
            return std::string(e.down ? "down " : "up ") + std::to_string(e.button) + " " +
                   std::to_string(e.x) + " " + std::to_string(e.y);
        case host_event_kind::break_key:
            return "break";
        case host_event_kind::close:
            return "close";
        case host_event_kind::modifiers:
            return "mods " + std::to_string(e.mods);
    }
    return "?";
}

std::vector<std::string> pumped()
{
    std::vector<std::string> out;
    for (const auto& e : host_pump())
        if (e.kind != host_event_kind::mouse_move || e.x || e.y)
            out.push_back(describe(e));
    return out;
}

TEST_F(HostSdl, KeysBecomeScanCodesOrText)
{
    key(SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE);
    key(SDL_SCANCODE_A, SDLK_a, KMOD_NONE);  // types: the text follows
    text("a");
    key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT);
    key(SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT);
    key(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_NONE, false);
    key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL);
    key(SDL_SCANCODE_P, SDLK_p, KMOD_LCTRL);  // a command: no text
    text("p");
    key(SDL_SCANCODE_UP, SDLK_UP, KMOD_LCTRL);
    key(SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_LCTRL);
    key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_NONE, false);
    key(SDL_SCANCODE_F3, SDLK_F3, KMOD_LALT);
    key(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE);  // Num Lock off: an arrow
    key(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM);   // on: a digit, as text
    text("8");
    key(SDL_SCANCODE_Q, SDLK_a, KMOD_LCTRL);  // a French layout's A key
    key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_NONE, false);
    text("\u00fc\u00b2");  // ü is 129; 253 is never typed
    const std::vector<std::string> want = {
        "key 59 0", "text 97", "mods 1",   "key 15 1", "mods 0",   "mods 2", "key 25 2",
        "key 72 2", "break",   "mods 0",   "mods 4",   "key 61 4", "mods 0", "key 72 0",
        "text 56",  "mods 2",  "key 30 2", "mods 0",   "text 129",
    };
    EXPECT_EQ(pumped(), want);
}

TEST_F(HostSdl, MouseIsInTheEmulatedScreensPixels)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 640;
    e.motion.y = 480;  // the window's centre
    SDL_PushEvent(&e);
    e.motion.x = 1279;
    e.motion.y = 959;
    SDL_PushEvent(&e);
    SDL_Event b{};
    b.type = SDL_MOUSEBUTTONDOWN;
    b.button.button = SDL_BUTTON_RIGHT;
    b.button.x = 2;
    b.button.y = 275;  // row 100 of 350 spans window rows 275-277
    SDL_PushEvent(&b);
    const std::vector<std::string> want = {"move 320 175", "move 639 349", "move 1 100",
                                           "down 1 1 100"};
    EXPECT_EQ(pumped(), want);
}

// Before the program's first frame the window shows a black 640x480 picture,
// and the pointer maps onto it as onto any frame.
TEST(HostSdlStart, MouseMapsBeforeTheFirstFrame)
{
    host_options o;
    o.backend = "sdl";
    o.scale = 1;
    std::string error;
    ASSERT_TRUE(host_start(o, error)) << error;
    host_pump();  // the window's own events
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 100;
    e.motion.y = 50;
    SDL_PushEvent(&e);
    EXPECT_EQ(pumped(), std::vector<std::string>{"move 100 50"});
    host_stop();
}

TEST_F(HostSdl, WindowCloseIsACloseEvent)
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_EQ(pumped(), std::vector<std::string>{"close"});
}

// The desktop resizes the window: the host tells its new size, and the
// picture, centred in it again, is where the pointer lands on it.
TEST_F(HostSdl, PictureFollowsAResizedWindow)
{
    int w = 0, h = 0;
    ASSERT_TRUE(host_window_size(w, h));
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 960);
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 700, 600);
    host_pump();
    ASSERT_TRUE(host_window_size(w, h));
    EXPECT_EQ(w, 700);
    EXPECT_EQ(h, 600);
    // 640x350 shown 640x480 at (30, 60): the window's middle is the frame's.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 350;
    e.motion.y = 300;
    SDL_PushEvent(&e);
    e.motion.x = 669;
    e.motion.y = 539;
    SDL_PushEvent(&e);
    const std::vector<std::string> want = {"move 320 175", "move 639 349"};
    EXPECT_EQ(pumped(), want);
}

// Without a display SDL would fall back to an invisible window that waits
// for keys forever: the start fails with a clear message instead.
TEST(HostSdlStart, NoDisplayIsAnError)
{
    const char* names[] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
    std::string saved[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        if (v)
            saved[i] = v;
        unsetenv(names[i]);
    }
    host_options o;
    o.backend = "sdl";
    std::string error;
    EXPECT_FALSE(host_start(o, error));
    EXPECT_NE(error.find("display"), std::string::npos) << error;
    for (int i = 0; i < 3; ++i)
        if (had[i])
            setenv(names[i], saved[i].c_str(), 1);
}

TEST(HostSignals, InterruptReachesTheNextPollAsBreak)
{
    host_options o;
    o.backend = "headless";
    std::string error;
    ASSERT_TRUE(host_start(o, error)) << error;
    std::raise(SIGINT);
    auto ev = host_pump();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].kind, host_event_kind::break_key);
    host_stop();
}

}  // namespace
