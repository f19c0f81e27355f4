// The key codes that the input reads and the command tables bind: a character
// 1-255, or 256 + the scan code of an extended key, and the pseudo-keys of
// clicks.
#pragma once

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
