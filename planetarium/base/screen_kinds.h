// The five screens the program runs on, as disp.screen_kind holds them; the
// projection set-up of the sky model reads them too.
#pragma once

#include <cstdint>

enum : std::uint8_t {
    SCREEN_VGA = 0,       // 640 x 480, 16 colours
    SCREEN_SVGA = 1,      // 800 x 600, 16 colours
    SCREEN_EGA = 2,       // 640 x 350, 16 colours
    SCREEN_CGA = 3,       // 640 x 200, 2 colours
    SCREEN_HERCULES = 4,  // 720 x 348, 2 colours
};
