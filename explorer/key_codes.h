// Key codes as the explorer reads them: the character of an ordinary key,
// or 256 plus the scan code of an extended key; and the reading itself,
// which the commands, the picker and the opening share.
#pragma once

#include <cstdint>

enum key_code : std::int16_t {
    key_enter = 13,
    key_esc = 27,
    key_shift_tab = 271,
    key_f1 = 315,
    key_f10 = 324,
    key_home = 327,
    key_up = 328,
    key_pgup = 329,
    key_left = 331,
    key_right = 333,
    key_end = 335,
    key_down = 336,
    key_pgdn = 337,
    key_ins = 338,
    key_ctrl_left = 371,
    key_ctrl_right = 372,
    key_ctrl_up = 397,
    key_ctrl_down = 401,
    key_alt_up = 408,
    key_alt_left = 411,
    key_alt_right = 413,
    key_alt_down = 416,
};

// The next keyboard key, waiting for one: an extended key as 256 plus its
// second code.
std::int16_t read_key();
