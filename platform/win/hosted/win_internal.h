// Shared state of the hosted window system, private to its source files.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/hosted/win_hosted.h"

struct win_brush {
    bool hollow;         // NULL_BRUSH paints nothing
    std::uint8_t level;  // grey level it paints
};

struct win_window {
    std::string class_name;
    std::string title;
    WNDPROC proc = nullptr;
    DLGPROC dialog_proc = nullptr;  // dialogs only
    const win_dialog_template* dialog = nullptr;
    HBRUSH background = nullptr;
    DWORD style = 0;
    RECT rect{};  // screen coordinates
    HWND parent = nullptr;
    bool visible = false;
    bool alive = true;
    bool desktop = false;
    // Dialogs: the control with the focus and the button held down with the
    // mouse (indexes into the template's items, -1 none), and whether the
    // pointer is on the held button now.
    int focus = -1, held = -1;
    bool held_inside = false;
};

// A posted message, with the modifiers held when it was posted (what
// GetKeyState tells while it is handled).
struct win_queued {
    MSG msg;
    std::uint8_t mods;
};

struct win_system {
    int width = 640, height = 480;
    std::vector<std::uint8_t> screen;  // grey level per pixel
    // Which tiles of the screen changed since the host last took it.
    std::vector<std::uint8_t> changed_tiles;
    int tiles_across = 0;
    POINT scanned_cursor{-1, -1};  // where the host last drew the cursor (-1: nowhere)
    std::vector<std::unique_ptr<win_window>> windows;  // every window ever made
    std::vector<WNDCLASS> classes;
    std::vector<std::string> class_names;  // owned copies of the class names
    std::deque<win_queued> queue;
    std::uint8_t message_mods = 0;  // of the message taken last
    HWND capture = nullptr;         // the window that gets the mouse
    bool quit_posted = false;
    int quit_code = 0;
    HWND active = nullptr;
    HWND desktop = nullptr;
    int cursor_count = 0;
    POINT cursor{320, 240};
    bool pointer_placed = false;  // the host has told where its pointer is
    WPARAM buttons = 0;           // MK_ button bits held
    std::uint8_t mods = 0;        // host modifier bits held
    bool hosted = false;          // showing through the host
};

win_system& win_state();

// Window system internals used across files.
bool win_alive(HWND hwnd);
RECT win_client_rect_screen(HWND hwnd);  // the client area in screen coordinates
void win_paint(HWND hwnd);               // background and WM_PAINT of one window
void win_repaint_all();                  // desktop, then every visible window
HWND win_window_at(POINT p);             // the topmost visible window there
void win_fill_screen_rect(const RECT& r, std::uint8_t level);
// Screen tiles of win_tile_px square; pixels [x0, x1) x [y0, y1) changed.
constexpr int win_tile_px = 8;
void win_screen_changed(int x0, int y0, int x1, int y1);
void win_screen_set(int x, int y, std::uint8_t level);
std::uint8_t win_level_of(COLORREF color);
void win_draw_text(int x, int y, const char* text, std::uint8_t level, int max_x);
int win_text_width(const char* text);
void win_reset_dcs();  // every common DC back in the cache
// How a push button is drawn (dialog_buttons.cpp).
struct win_button_look {
    bool is_default = false;
    bool focused = false;
    bool pressed = false;
};
void win_draw_button(const RECT& r, const char* text, const win_button_look& look);
LRESULT win_dialog_window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Host bridge: takes the host's waiting input into the message queue.
// Returns false when the host has nothing new.
bool win_pull_host_input();
