// Key input and the command dispatcher: one command per main-loop pass, from
// the keyboard, a mouse click, a screen edge or the TURBO repeat; the key
// legend's click map; the prompts and notices shown after a pass.
#pragma once

#include <array>
#include <cstdint>

// Key codes: a character 1-255, or 256 + the scan code of an extended key.
namespace key {
constexpr int ctrl(char letter) { return letter - 'a' + 1; }

constexpr int BACKSPACE = 8, TAB = 9, ENTER = 13, ESC = 27, SPACE = 32;
constexpr int DITTO = 34, DITTO_APOSTROPHE = 39;
constexpr int F1 = 315;        // F1..F10: 315..324
constexpr int SHIFT_F1 = 340;  // 340..349
constexpr int CTRL_F1 = 350;   // 350..359
constexpr int ALT_F1 = 360;    // 360..369
constexpr int F11 = 389, F12 = 390, SHIFT_F11 = 391, SHIFT_F12 = 392;
constexpr int HOME = 327, UP = 328, PGUP = 329, LEFT = 331, RIGHT = 333, END = 335, DOWN = 336,
              PGDN = 337, INS = 338;
constexpr int SHIFT_TAB = 271;
constexpr int CTRL_LEFT = 371, CTRL_RIGHT = 372, CTRL_UP = 397, CTRL_DOWN = 401;
constexpr int ALT_UP = 408, ALT_LEFT = 411, ALT_RIGHT = 413, ALT_DOWN = 416;
// Pseudo-keys of clicks on the sky and of the legend's aspect row.
constexpr int LEFT_CLICK = 255, RIGHT_CLICK = 254, LEFT_DOUBLE = 253, RIGHT_DOUBLE = 252;
constexpr int ASPECT_RESET = 900;

// F1..F10 with n = 1..10 in each of the four forms.
constexpr int f(int n) { return F1 + n - 1; }
constexpr int shift_f(int n) { return SHIFT_F1 + n - 1; }
constexpr int ctrl_f(int n) { return CTRL_F1 + n - 1; }
constexpr int alt_f(int n) { return ALT_F1 + n - 1; }
// Alt with a letter: 256 + the letter key's scan code; 0 for a non-letter.
int alt(char letter);
}  // namespace key

// One pass: clears the pass flags, runs at most one command, then automatic
// stepping and the lock.
void dispatch_command();

// The next key code; 0 when `wait` is 0 and no key is waiting. Ctrl-P is
// always read through the BIOS; other keys through DOS, or the BIOS while
// KeyType is 1.
int read_key(std::uint8_t wait);

// 0 no click, 1 left, 2 right, 3 left double, 4 right double. A second press
// within 225 ms of the release makes a double click.
std::int16_t poll_mouse_buttons();

// The one-degree pan key of the screen edge under the pointer, or 0.
int edge_pan_key();

// Legend rows shown for help_length 1-4 (index 0 unused).
constexpr std::int16_t legend_row_counts[5] = {0, 7, 32, 42, 49};
constexpr int LEGEND_ROWS = 49;
// Per click kind (0 left, 1 right, 2 left double, 3 right double) the key of
// each legend line, in the legend's order: F1, F2, ESC, SPACE, +, -, A-Z,
// F3-F12, ", [, ], >, <, /, =.
using legend_table = std::array<std::array<std::int16_t, LEGEND_ROWS>, 4>;
extern const legend_table legend_key_table;
// The key a click of kind 1-4 at screen pixel (x, y) gives on the legend, or 0.
int legend_key_at(int x, int y, int click_kind);

// 0 none, 1 Home pending, 2 End pending: the next range command takes its
// first or last value.
extern std::uint8_t value_modifier;

// Prompt, notice and panel texts.
extern const char* const message_table[9];

void show_modifier_prompt();
void show_aim_notice();
// A line composed in the text band: straight to the screen while
// panel_to_screen is set, else into the visible window of the bitmap.
void copy_panel_line(int x, int y, int width);

// The dispatcher's state within one pass, for the commands.
struct dispatch_pass {
    std::uint8_t no_first_command = 0;      // no range command ran
    std::uint8_t no_second_command = 0;     // no other command ran
    std::int16_t click_x = 0, click_y = 0;  // click position, bitmap coordinates
};
extern dispatch_pass dispatch;
// A command that changed nothing on the sky asks for no redraw this pass.
inline void ask_no_redraw() { dispatch.no_first_command = dispatch.no_second_command = 1; }

void reset_dispatch();  // tests: modifier and pass state back to the start
