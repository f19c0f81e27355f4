// Text read back from a frame the host showed: the cells whose pixels have
// the text's colour matched against the 8x8 font, so whole runs compare what
// the user saw on the screen.
#pragma once

#include "planetarium/tests/support/bitmap_text.h"

#include "platform/host/host.h"

#include <string>

namespace frametext {

// The n cells from screen pixel (x, y) in `colour`, trailing blanks dropped.
inline std::string read(const host_frame& f, int x, int y, int n, int colour)
{
    auto is_lit = [&f, colour](int px, int py) {
        return px >= 0 && py >= 0 && px < f.width && py < f.height &&
               f.pixels[static_cast<std::size_t>(py * f.width + px)] == colour;
    };
    std::string text = bitmaptext::read_big_from(is_lit, x, y, n);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace frametext
