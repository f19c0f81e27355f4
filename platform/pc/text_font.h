// The emulated PC's 8x16 text-mode font (code page 437); also used, with
// rows dropped, for the 8x14 and 8x8 character cells of the graphics modes.
#pragma once

#include <cstdint>

extern const std::uint8_t text_font_8x16[256][16];
