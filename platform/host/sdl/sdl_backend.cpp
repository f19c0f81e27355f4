// SDL back end: a real window scaled from the emulated display, keyboard as
// PC scan codes plus text input, mouse in emulated pixels, a speaker voice.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "platform/host/backend.h"
#include "platform/host/keys.h"
#include "platform/host/sdl/square_wave.h"
#include "platform/host/sdl/window_mouse.h"
#include "platform/host/sdl/window_picture.h"
#include "platform/host/sdl/window_size.h"

namespace {

// Scan codes of the physical keys, by their script names.
struct sdl_key {
    SDL_Scancode code;
    const char* name;
};
constexpr sdl_key sdl_keys[] = {
    {SDL_SCANCODE_ESCAPE, "esc"},
    {SDL_SCANCODE_1, "1"},
    {SDL_SCANCODE_2, "2"},
    {SDL_SCANCODE_3, "3"},
    {SDL_SCANCODE_4, "4"},
    {SDL_SCANCODE_5, "5"},
    {SDL_SCANCODE_6, "6"},
    {SDL_SCANCODE_7, "7"},
    {SDL_SCANCODE_8, "8"},
    {SDL_SCANCODE_9, "9"},
    {SDL_SCANCODE_0, "0"},
    {SDL_SCANCODE_MINUS, "-"},
    {SDL_SCANCODE_EQUALS, "="},
    {SDL_SCANCODE_BACKSPACE, "backspace"},
    {SDL_SCANCODE_TAB, "tab"},
    {SDL_SCANCODE_Q, "q"},
    {SDL_SCANCODE_W, "w"},
    {SDL_SCANCODE_E, "e"},
    {SDL_SCANCODE_R, "r"},
    {SDL_SCANCODE_T, "t"},
    {SDL_SCANCODE_Y, "y"},
    {SDL_SCANCODE_U, "u"},
    {SDL_SCANCODE_I, "i"},
    {SDL_SCANCODE_O, "o"},
    {SDL_SCANCODE_P, "p"},
    {SDL_SCANCODE_LEFTBRACKET, "["},
    {SDL_SCANCODE_RIGHTBRACKET, "]"},
    {SDL_SCANCODE_RETURN, "enter"},
    {SDL_SCANCODE_A, "a"},
    {SDL_SCANCODE_S, "s"},
    {SDL_SCANCODE_D, "d"},
    {SDL_SCANCODE_F, "f"},
    {SDL_SCANCODE_G, "g"},
    {SDL_SCANCODE_H, "h"},
    {SDL_SCANCODE_J, "j"},
    {SDL_SCANCODE_K, "k"},
    {SDL_SCANCODE_L, "l"},
    {SDL_SCANCODE_SEMICOLON, ";"},
    {SDL_SCANCODE_APOSTROPHE, "'"},
    {SDL_SCANCODE_GRAVE, "`"},
    {SDL_SCANCODE_BACKSLASH, "\\"},
    {SDL_SCANCODE_Z, "z"},
    {SDL_SCANCODE_X, "x"},
    {SDL_SCANCODE_C, "c"},
    {SDL_SCANCODE_V, "v"},
    {SDL_SCANCODE_B, "b"},
    {SDL_SCANCODE_N, "n"},
    {SDL_SCANCODE_M, "m"},
    {SDL_SCANCODE_COMMA, ","},
    {SDL_SCANCODE_PERIOD, "."},
    {SDL_SCANCODE_SLASH, "/"},
    {SDL_SCANCODE_SPACE, "space"},
    {SDL_SCANCODE_F1, "f1"},
    {SDL_SCANCODE_F2, "f2"},
    {SDL_SCANCODE_F3, "f3"},
    {SDL_SCANCODE_F4, "f4"},
    {SDL_SCANCODE_F5, "f5"},
    {SDL_SCANCODE_F6, "f6"},
    {SDL_SCANCODE_F7, "f7"},
    {SDL_SCANCODE_F8, "f8"},
    {SDL_SCANCODE_F9, "f9"},
    {SDL_SCANCODE_F10, "f10"},
    {SDL_SCANCODE_F11, "f11"},
    {SDL_SCANCODE_F12, "f12"},
    {SDL_SCANCODE_HOME, "home"},
    {SDL_SCANCODE_UP, "up"},
    {SDL_SCANCODE_PAGEUP, "pgup"},
    {SDL_SCANCODE_LEFT, "left"},
    {SDL_SCANCODE_RIGHT, "right"},
    {SDL_SCANCODE_END, "end"},
    {SDL_SCANCODE_DOWN, "down"},
    {SDL_SCANCODE_PAGEDOWN, "pgdn"},
    {SDL_SCANCODE_INSERT, "ins"},
    {SDL_SCANCODE_DELETE, "del"},
    {SDL_SCANCODE_KP_7, "kp7"},
    {SDL_SCANCODE_KP_8, "kp8"},
    {SDL_SCANCODE_KP_9, "kp9"},
    {SDL_SCANCODE_KP_MINUS, "kp-"},
    {SDL_SCANCODE_KP_4, "kp4"},
    {SDL_SCANCODE_KP_5, "kp5"},
    {SDL_SCANCODE_KP_6, "kp6"},
    {SDL_SCANCODE_KP_PLUS, "kp+"},
    {SDL_SCANCODE_KP_1, "kp1"},
    {SDL_SCANCODE_KP_2, "kp2"},
    {SDL_SCANCODE_KP_3, "kp3"},
    {SDL_SCANCODE_KP_0, "kp0"},
    {SDL_SCANCODE_KP_PERIOD, "kp."},
    {SDL_SCANCODE_KP_MULTIPLY, "kp*"},
    {SDL_SCANCODE_KP_DIVIDE, "kp/"},
    {SDL_SCANCODE_KP_ENTER, "kpenter"},
};

std::uint8_t pc_mods(SDL_Keymod m)
{
    std::uint8_t r = 0;
    if (m & KMOD_SHIFT)
        r |= HOST_MOD_SHIFT;
    if (m & KMOD_CTRL)
        r |= HOST_MOD_CTRL;
    if (m & KMOD_ALT)
        r |= HOST_MOD_ALT;
    return r;
}

class sdl_backend final : public host_backend {
public:
    bool start(const host_options& options, std::string& error) override
    {
        options_ = options;
        // Ctrl+C in the terminal is the program's break, not a quit.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot open a window (no display?): ") + SDL_GetError();
            return false;
        }
        // With no display SDL falls back to drivers nobody can see; a window
        // nobody sees would wait for keys forever. Only on request (tests).
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && !SDL_getenv("SDL_VIDEODRIVER") &&
            (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
            SDL_Quit();
            error = "no display to open a window on (set DISPLAY, or PCHOST_BACKEND=headless)";
            return false;
        }
        // X11 takes changed rectangles of the window's own surface straight
        // to the screen; through a texture every frame would be redrawn whole.
        if (driver && std::strcmp(driver, "x11") == 0)
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        for (const auto& k : sdl_keys)
            if (auto info = host_keys::by_name(k.name))
                keymap_[k.code] = {true, *info};
#ifdef __GLIBC__
        title_ = program_invocation_short_name;
#endif
        int s = window_scale(frame_w_, frame_h_);
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (options.fullscreen)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   frame_w_ * s, display_height(frame_w_, frame_h_) * s, flags);
        if (!window_ || !SDL_GetWindowSurface(window_)) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            stop();
            return false;
        }
        picture_ = std::make_unique<window_picture>(window_, frame_w_, frame_h_);
        follow_window();
        SDL_ShowCursor(SDL_DISABLE);  // the mouse driver draws its own pointer
        SDL_StartTextInput();
        start_ticks_ = SDL_GetTicks64();
        render();
        return true;
    }

    void stop() override
    {
        if (audio_)
            SDL_CloseAudioDevice(audio_);
        audio_ = 0;
        picture_.reset();
        if (window_)
            SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_Quit();
    }

    void poll(std::vector<host_event>& out) override
    {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (mouse_.handle(ev, geometry(), mods_, out))
                continue;
            switch (ev.type) {
                case SDL_QUIT:
                    out.push_back(host_event{host_event_kind::close});
                    break;
                case SDL_KEYDOWN:
                    track_mods(static_cast<SDL_Keymod>(ev.key.keysym.mod), out);
                    key_down(ev.key.keysym, out);
                    break;
                case SDL_KEYUP:
                    track_mods(static_cast<SDL_Keymod>(ev.key.keysym.mod), out);
                    break;
                case SDL_TEXTINPUT:
                    text_input(ev.text.text, out);
                    break;
                case SDL_WINDOWEVENT:
                    if (follow_window() || ev.window.event == SDL_WINDOWEVENT_EXPOSED ||
                        ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                        render();
                    break;
                default:
                    break;
            }
        }
    }

    std::uint64_t now_ms() override { return SDL_GetTicks64() - start_ticks_; }

    void wait_until(std::uint64_t until_ms) override
    {
        std::uint64_t now = now_ms();
        if (until_ms <= now)
            return;
        // Wakes early on input so the caller can take it; a long wait goes
        // in steps of a second, which the timeout's int holds.
        SDL_WaitEventTimeout(nullptr,
                             static_cast<int>(std::min<std::uint64_t>(until_ms - now, 1000)));
    }

    void show(const host_frame& frame) override
    {
        if (frame.width <= 0 || frame.height <= 0 ||
            frame.pixels.size() !=
                static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height))
            return;
        if (frame.width != frame_w_ || frame.height != frame_h_) {
            frame_w_ = frame.width;
            frame_h_ = frame.height;
            if (!options_.fullscreen) {
                int s = window_scale(frame_w_, frame_h_);
                SDL_SetWindowSize(window_, frame_w_ * s, display_height(frame_w_, frame_h_) * s);
            }
        }
        picture_->show(frame);
        dst_ = picture_->placement();
    }

    std::uint8_t modifiers() override { return pc_mods(SDL_GetModState()); }

    bool window_size(int& width, int& height) override
    {
        if (!window_)
            return false;
        width = shown_w_;
        height = shown_h_;
        return true;
    }

    void warp_mouse(int x, int y) override { mouse_.warp(x, y, geometry()); }
    void take_mouse() override { mouse_.take(); }

    // The audio device opens at the first tone: until a program sounds the
    // speaker, no audio thread wakes to play silence.
    void tone(int frequency_hz) override
    {
        if (!audio_tried_)
            open_audio();
        frequency_.store(frequency_hz > 0 ? frequency_hz : 0);
    }
    void silence() override { frequency_.store(0); }

private:
    // The integer scale that fits the desktop, unless the options fix one.
    int window_scale(int w, int h)
    {
        if (options_.scale > 0)
            return options_.scale;
        SDL_Rect r;
        if (SDL_GetDisplayUsableBounds(0, &r) != 0)
            return 1;
        int s = std::min((r.w - 32) / w, (r.h - 64) / display_height(w, h));
        return std::max(1, s);
    }

    // The desktop may give the window another size than it asked for (a
    // full screen refused or granted late, a resize by hand): the picture is
    // laid out for the size it really has. True when that size changed.
    bool follow_window()
    {
        int w = 0, h = 0;
        window_real_size(window_, w, h);
        if (w == shown_w_ && h == shown_h_)
            return false;
        shown_w_ = w;
        shown_h_ = h;
        picture_->set_shown_area(w, h);
        return true;
    }

    // The whole picture again (the window was uncovered or resized).
    void render()
    {
        if (!picture_)
            return;
        picture_->redraw();
        dst_ = picture_->placement();
    }

    // Modifiers as of the latest key event, so text input is judged in order.
    void track_mods(SDL_Keymod mod, std::vector<host_event>& out)
    {
        sdl_mods_ = mod;
        std::uint8_t m = pc_mods(mod);
        if (m == mods_)
            return;
        mods_ = m;
        host_event e{host_event_kind::modifiers};
        e.mods = m;
        out.push_back(e);
    }

    void key_down(const SDL_Keysym& k, std::vector<host_event>& out)
    {
        const auto mod = static_cast<SDL_Keymod>(k.mod);
        const bool command = (mod & (KMOD_CTRL | KMOD_LALT)) != 0;
        if (k.scancode == SDL_SCANCODE_PAUSE && (mod & KMOD_CTRL)) {
            out.push_back(host_event{host_event_kind::break_key});
            return;
        }
        if (k.scancode < 0 || k.scancode >= SDL_NUM_SCANCODES)
            return;
        auto [known, info] = keymap_[k.scancode];
        if (!known)
            return;
        // Letters follow the user's layout, as a DOS keyboard driver would.
        if (k.sym >= 'a' && k.sym <= 'z' && !info.keypad)
            if (auto letter = host_keys::by_name(std::string(1, static_cast<char>(k.sym))))
                info = *letter;
        if (!command) {
            // Keys that type a character arrive as text input instead.
            if (info.plain)
                return;
            if (info.keypad) {
                const bool operator_key =
                    k.scancode == SDL_SCANCODE_KP_PLUS || k.scancode == SDL_SCANCODE_KP_MINUS ||
                    k.scancode == SDL_SCANCODE_KP_MULTIPLY || k.scancode == SDL_SCANCODE_KP_DIVIDE;
                if (operator_key || ((mod & KMOD_NUM) && k.scancode != SDL_SCANCODE_KP_ENTER))
                    return;
            }
        }
        host_event e{host_event_kind::key};
        e.scan = info.scan;
        e.mods = pc_mods(mod);
        out.push_back(e);
    }

    void text_input(const char* utf8, std::vector<host_event>& out)
    {
        if (sdl_mods_ & (KMOD_CTRL | KMOD_LALT))
            return;  // sent as a key
        std::vector<std::uint8_t> chars;
        if (!host_keys::cp437_from_utf8(utf8, chars))
            return;
        for (auto c : chars) {
            host_event e{host_event_kind::text};
            e.character = c;
            e.mods = mods_;
            out.push_back(e);
        }
    }

    // Where the picture lies in the window, for the mouse.
    window_geometry geometry() const
    {
        window_geometry g;
        if (!window_ || !picture_)
            return g;
        SDL_GetWindowSize(window_, &g.window_w, &g.window_h);
        picture_->surface_size(g.surface_w, g.surface_h);
        g.picture = dst_;
        g.frame_w = frame_w_;
        g.frame_h = frame_h_;
        return g;
    }

    bool focused() const
    {
        return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS);
    }

    // Taken, the title says how to let go; let go, the desktop's pointer
    // shows, since the hand is no longer the program's.
    void mouse_taken(bool taken)
    {
        if (!window_)
            return;
        const std::string title =
            taken ? title_ + " (" + mouse_release_keys + " releases the mouse)" : title_;
        SDL_SetWindowTitle(window_, title.c_str());
        if (!taken)
            SDL_ShowCursor(SDL_ENABLE);
    }

    void open_audio()
    {
        audio_tried_ = true;
        // No audio device means a silent speaker, never an error.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return;
        SDL_AudioSpec want{}, have{};
        want.freq = voice_.sample_rate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = &sdl_backend::audio_callback;
        want.userdata = this;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (audio_)
            SDL_PauseAudioDevice(audio_, 0);
    }

    static void audio_callback(void* self, Uint8* stream, int len)
    {
        auto* b = static_cast<sdl_backend*>(self);
        b->voice_.fill(reinterpret_cast<std::int16_t*>(stream), len / 2, b->frequency_.load());
    }

    host_options options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<window_picture> picture_;
    int frame_w_ = 640, frame_h_ = 480;
    SDL_Rect dst_{0, 0, 640, 480};
    int shown_w_ = 0, shown_h_ = 0;  // the window's real size in pixels
    std::array<std::pair<bool, host_keys::key_info>, SDL_NUM_SCANCODES> keymap_{};
    std::uint64_t start_ticks_ = 0;
    std::uint8_t mods_ = 0;
    SDL_Keymod sdl_mods_ = KMOD_NONE;
    std::string title_ = "PC";
    window_mouse mouse_{{
        [this] { return focused(); },
        [](bool on) { return SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE) == 0; },
        [this](int x, int y) { SDL_WarpMouseInWindow(window_, x, y); },
        [this](bool taken) { mouse_taken(taken); },
    }};
    SDL_AudioDeviceID audio_ = 0;
    bool audio_tried_ = false;
    std::atomic<int> frequency_{0};
    square_wave voice_;
};

}  // namespace

std::unique_ptr<host_backend> make_sdl_backend() { return std::make_unique<sdl_backend>(); }
