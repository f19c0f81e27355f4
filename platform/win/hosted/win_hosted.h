// What the hosted Windows offers beyond the Windows calls: the module and its
// resources (the stand-in for a resource script), start-up on the host, and
// the state tests look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/hosted/win_types.h"

// One control of a dialog template; positions and sizes in dialog units
// (a quarter of the average character width, an eighth of its height).
struct win_dialog_item {
    enum class kind : std::uint8_t { text, button, default_button };
    kind type;
    const char* text;
    int id;
    int x, y, width, height;
};

struct win_dialog_template {
    const char* name;
    const char* caption;
    int width, height;  // dialog units
    std::vector<win_dialog_item> items;
};

struct win_string_resource {
    unsigned id;
    const char* text;
};

// A loaded program: its name and the resources it carries.
struct win_module {
    std::string name;
    std::vector<win_string_resource> strings;
    std::vector<const win_dialog_template*> dialogs;
};

// Starts a fresh window system with a desktop of the given size. Forgets
// every window, class, message and cursor state of a previous start.
void win_start(int width, int height);

// Shows the desktop through the started host and takes its input; idle
// waits are paced by the host's clock from then on. The host's first pointer
// report places the cursor without a mouse message; later ones are moves.
void win_show_on_host();

// Stops showing through the host; the state stays readable for tests.
void win_stop();

// The string resource `id` of the module, or nullptr.
const char* win_module_string(HINSTANCE module, unsigned id);

// ---- state for tests ---------------------------------------------------

int win_cursor_count();  // the ShowCursor display count
int win_screen_width();
int win_screen_height();
std::uint8_t win_screen_pixel(int x, int y);  // grey level 0-255 shown there
std::uint8_t win_desktop_level();             // the desktop's own grey level

// The user switched to another application: the active window and its
// application are told they lost activation, as Windows does.
void win_switch_away();
