#include "platform/host/sdl/window_mouse.h"

#include <algorithm>

namespace {

int button_number(Uint8 sdl_button)
{
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

bool ctrl_or_alt(SDL_Scancode s)
{
    return s == SDL_SCANCODE_LCTRL || s == SDL_SCANCODE_RCTRL || s == SDL_SCANCODE_LALT ||
           s == SDL_SCANCODE_RALT;
}

}  // namespace

bool window_mouse::handle(const SDL_Event& ev, const window_geometry& g, std::uint8_t mods,
                          std::vector<host_event>& out)
{
    switch (ev.type) {
        case SDL_MOUSEMOTION:
            if (taken_)
                moved_by(ev.motion.xrel, ev.motion.yrel, g, mods, out);
            else if (!wanted_ || unavailable_)
                moved_to(ev.motion.x, ev.motion.y, g, mods, out);
            // else the hand is on the desktop's business, not the program's
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            button(ev.button, g, mods, out);
            return true;
        case SDL_KEYDOWN: {
            // Both held, the second just pressed: no program uses that.
            const auto m = static_cast<SDL_Keymod>(ev.key.keysym.mod);
            if (taken_ && !ev.key.repeat && ctrl_or_alt(ev.key.keysym.scancode) &&
                (m & KMOD_CTRL) && (m & KMOD_ALT))
                let_go(true, g);
            return false;  // the modifiers still reach the program
        }
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                if (wanted_)
                    take_now();
                return true;
            }
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                let_go(false, g);
                return true;
            }
            return false;
        default:
            return false;
    }
}

void window_mouse::take()
{
    wanted_ = true;
    if (calls_.focused())
        take_now();
}

void window_mouse::take_now()
{
    if (taken_ || unavailable_)
        return;
    if (!calls_.relative(true)) {
        unavailable_ = true;  // the pointer's place over the picture, then
        return;
    }
    taken_ = true;
    // Whatever the desktop's pointer did meanwhile is no motion of the
    // program's pointer.
    skip_motion_ = true;
    rest_x_ = rest_y_ = 0;
    calls_.taken(true);
}

void window_mouse::let_go(bool to_the_pointer, const window_geometry& g)
{
    if (!taken_)
        return;
    calls_.relative(false);
    taken_ = false;
    // Let go with a key, the desktop's pointer comes out where the program's
    // pointer is.
    if (to_the_pointer && g.picture.w > 0 && g.picture.h > 0) {
        int wx = 0, wy = 0;
        window_position(x_, y_, g, wx, wy);
        calls_.warp(wx, wy);
    }
    calls_.taken(false);
}

void window_mouse::warp(int x, int y, const window_geometry& g)
{
    x_ = x;
    y_ = y;
    // Taken, the desktop's pointer is held where it is; let go, it is the
    // user's to move.
    if (wanted_ && !unavailable_)
        return;
    if (g.picture.w <= 0 || g.picture.h <= 0 || !calls_.focused())
        return;
    window_position(x, y, g, warped_x_, warped_y_);
    calls_.warp(warped_x_, warped_y_);
}

// The middle of frame pixel (x, y), so the motion the warp makes maps back to
// that pixel.
void window_mouse::window_position(int x, int y, const window_geometry& g, int& wx, int& wy) const
{
    const double px = g.picture.x + (x + 0.5) * g.picture.w / std::max(1, g.frame_w);
    const double py = g.picture.y + (y + 0.5) * g.picture.h / std::max(1, g.frame_h);
    wx = static_cast<int>(px * g.window_w / std::max(1, g.surface_w));
    wy = static_cast<int>(py * g.window_h / std::max(1, g.surface_h));
}

// Relative motion: as far over the emulated screen as the same hand motion
// over the picture, unbounded; the host's pointer stops at the edges.
void window_mouse::moved_by(int wx, int wy, const window_geometry& g, std::uint8_t mods,
                            std::vector<host_event>& out)
{
    if (g.picture.w <= 0 || g.picture.h <= 0)
        return;
    if (skip_motion_) {
        skip_motion_ = false;
        return;
    }
    rest_x_ +=
        static_cast<double>(wx) * g.surface_w / std::max(1, g.window_w) * g.frame_w / g.picture.w;
    rest_y_ +=
        static_cast<double>(wy) * g.surface_h / std::max(1, g.window_h) * g.frame_h / g.picture.h;
    const int dx = static_cast<int>(rest_x_), dy = static_cast<int>(rest_y_);
    if (dx == 0 && dy == 0)
        return;
    rest_x_ -= dx;
    rest_y_ -= dy;
    x_ = std::clamp(x_ + dx, 0, g.frame_w - 1);
    y_ = std::clamp(y_ + dy, 0, g.frame_h - 1);
    host_event e{host_event_kind::mouse_move};
    e.x = x_;
    e.y = y_;
    e.dx = dx;
    e.dy = dy;
    e.mods = mods;
    out.push_back(e);
}

// Window position to the emulated screen's pixel.
void window_mouse::moved_to(int wx, int wy, const window_geometry& g, std::uint8_t mods,
                            std::vector<host_event>& out)
{
    // Before the first picture is shown the window has no place for one:
    // a position there means nothing yet.
    if (g.picture.w <= 0 || g.picture.h <= 0)
        return;
    // The motion the last warp made lands where the emulated pointer
    // already is, even when the picture's place in the window changed in
    // between (a new video mode).
    if (wx == warped_x_ && wy == warped_y_) {
        warped_x_ = warped_y_ = -1;
        return;
    }
    const long long px =
        static_cast<long long>(wx) * g.surface_w / std::max(1, g.window_w) - g.picture.x;
    const long long py =
        static_cast<long long>(wy) * g.surface_h / std::max(1, g.window_h) - g.picture.y;
    const int x =
        static_cast<int>(std::clamp<long long>(px * g.frame_w / g.picture.w, 0, g.frame_w - 1));
    const int y =
        static_cast<int>(std::clamp<long long>(py * g.frame_h / g.picture.h, 0, g.frame_h - 1));
    if (x == x_ && y == y_)
        return;
    host_event e{host_event_kind::mouse_move};
    e.x = x;
    e.y = y;
    e.dx = x - x_;
    e.dy = y - y_;
    e.mods = mods;
    x_ = x;
    y_ = y;
    out.push_back(e);
}

void window_mouse::button(const SDL_MouseButtonEvent& b, const window_geometry& g,
                          std::uint8_t mods, std::vector<host_event>& out)
{
    const int n = button_number(b.button);
    if (n < 0)
        return;
    const unsigned bit = 1u << n;
    const bool down = b.type == SDL_MOUSEBUTTONDOWN;
    if (!down && (swallowed_ & bit)) {
        swallowed_ &= ~bit;
        return;
    }
    if (!taken_ && wanted_ && !unavailable_) {
        // Let go, a click in the window takes the mouse again, and is no
        // click of the program's.
        if (!down || !calls_.focused())
            return;
        take_now();
        if (taken_) {
            swallowed_ |= bit;
            return;
        }
    }
    if (!taken_)
        moved_to(b.x, b.y, g, mods, out);
    host_event e{host_event_kind::mouse_button};
    e.button = static_cast<std::uint8_t>(n);
    e.down = down;
    e.x = x_;
    e.y = y_;
    e.mods = mods;
    out.push_back(e);
}
