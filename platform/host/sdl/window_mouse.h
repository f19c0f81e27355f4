// The mouse of a window, as the emulated PC sees it. A program that reads the
// mouse driver's motion counts gets the mouse taken while the window has the
// focus: relative motion, unbounded by the window's edges, the desktop's
// pointer hidden and held in the window. Ctrl+Alt or losing the focus lets it
// go; a click in the window takes it again. Programs that never reset the
// driver (and a desktop where the mouse cannot be taken) get the pointer's
// place over the picture instead.
#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/host/host.h"

// Where the picture lies in the window.
struct window_geometry {
    int window_w = 1, window_h = 1;    // the window, in the pointer's units
    int surface_w = 1, surface_h = 1;  // its surface, in pixels
    SDL_Rect picture{0, 0, 0, 0};      // on the surface; empty before the first one
    int frame_w = 640, frame_h = 480;  // the emulated screen's pixels
};

// What the mouse needs the window to do.
struct window_mouse_calls {
    std::function<bool()> focused;
    // Relative mode on or off; false when the desktop cannot give it.
    std::function<bool(bool)> relative;
    // The desktop's pointer to a window position.
    std::function<void(int, int)> warp;
    // Taken or let go: the window's title and pointer say so.
    std::function<void(bool)> taken;
};

// The keys that let the mouse go, for the title and the README.
inline constexpr const char* mouse_release_keys = "Ctrl+Alt";

class window_mouse {
public:
    explicit window_mouse(window_mouse_calls calls) : calls_(std::move(calls)) {}

    // Turns a mouse, focus or release-key event into host events. Returns
    // true when the event is the mouse's alone (the window has nothing more
    // to do with it).
    bool handle(const SDL_Event& ev, const window_geometry& g, std::uint8_t mods,
                std::vector<host_event>& out);
    // A program reset the driver: take the mouse now or when the focus comes.
    void take();
    // The emulated driver put its pointer at frame pixel (x, y).
    void warp(int x, int y, const window_geometry& g);
    bool taken() const { return taken_; }

private:
    void take_now();
    void let_go(bool to_the_pointer, const window_geometry& g);
    void moved_by(int wx, int wy, const window_geometry& g, std::uint8_t mods,
                  std::vector<host_event>& out);
    void moved_to(int wx, int wy, const window_geometry& g, std::uint8_t mods,
                  std::vector<host_event>& out);
    void button(const SDL_MouseButtonEvent& b, const window_geometry& g, std::uint8_t mods,
                std::vector<host_event>& out);
    void window_position(int x, int y, const window_geometry& g, int& wx, int& wy) const;

    window_mouse_calls calls_;
    bool wanted_ = false;       // a program reads motion counts
    bool unavailable_ = false;  // the desktop refused relative mode
    bool taken_ = false;
    bool skip_motion_ = false;           // the first report after taking
    unsigned swallowed_ = 0;             // buttons whose press took the mouse
    double rest_x_ = 0, rest_y_ = 0;     // motion below a frame pixel, kept
    int x_ = 0, y_ = 0;                  // the host's pointer, frame pixels
    int warped_x_ = -1, warped_y_ = -1;  // window position of the last warp, until its motion
};
