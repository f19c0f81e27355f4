// The prompt and notice texts, the row pieces, and the copy of a composed
// panel line.
#include "planetarium/screens/messages.h"

#include "planetarium/render/bitmap.h"
#include "planetarium/render/display.h"
#include "planetarium/state/state.h"

#include <algorithm>
#include <cstdio>

// Holds the fixed prompt and notice texts, and helpers that join row pieces and send a composed
// line to the screen or the bitmap.
const char* const message_table[9] = {
    "Please Enter TURBO Key",
    "Please Enter Home Key",
    "Please Enter End Key ",
    "Press SPACE to Exit TURBO",
    "Object Not Visible",
    "From This Latitude",
    "It Was Necessary To ",
    "Change The Time",
    "                                          ",
};

void copy_panel_line(int x, int y, int width)
{
    if (disp.panel_to_screen)
        blit_text_band(x, y, width);
    else
        copy_text_band(x / 8, y, width);
}

std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string s;
    for (std::string_view p : pieces)
        s.append(p);
    return s;
}

std::string two_digits(int v)
{
    char s[8];
    // Clamping keeps the result at two characters: -5 gives "00" and 120 gives "99".
    std::snprintf(s, sizeof s, "%02d", std::clamp(v, 0, 99));
    return s;
}
