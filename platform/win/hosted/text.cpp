// Hosted text for dialog captions, labels and message boxes, in the
// emulated PC's 8x16 character set.
#include "platform/pc/text_font.h"
#include "platform/win/hosted/win_internal.h"

namespace {
constexpr int glyph_width = 8, glyph_height = 16;
}

int win_text_width(const char* text)
{
    int n = 0;
    while (text && text[n])
        ++n;
    return n * glyph_width;
}

void win_draw_text(int x, int y, const char* text, std::uint8_t level, int max_x)
{
    for (; text && *text && x + glyph_width <= max_x; ++text, x += glyph_width) {
        const std::uint8_t* glyph = text_font_8x16[static_cast<unsigned char>(*text)];
        for (int row = 0; row < glyph_height; ++row)
            for (int col = 0; col < glyph_width; ++col)
                if (glyph[row] & (0x80 >> col))
                    win_screen_set(x + col, y + row, level);
    }
}
