// Push buttons as Windows 3.x draws them: a black outline with its corners
// cut, raised by a light top-left edge and a dark bottom-right one; sunken
// while held down; a second outline on the default button; a dotted
// rectangle round the text of the focused one.
#include <algorithm>

#include "platform/win/hosted/win_internal.h"

namespace {

constexpr std::uint8_t face = 192, ink = 0, light = 255, shadow = 128;

void line_across(LONG x0, LONG x1, LONG y, std::uint8_t level)
{
    win_fill_screen_rect({x0, y, x1, y + 1}, level);
}

void line_down(LONG x, LONG y0, LONG y1, std::uint8_t level)
{
    win_fill_screen_rect({x, y0, x + 1, y1}, level);
}

// Every other pixel, as the focus rectangle's dots.
void dotted_frame(const RECT& r)
{
    for (LONG x = r.left; x < r.right; x += 2) {
        win_screen_set(x, r.top, ink);
        win_screen_set(x, r.bottom - 1, ink);
    }
    for (LONG y = r.top; y < r.bottom; y += 2) {
        win_screen_set(r.left, y, ink);
        win_screen_set(r.right - 1, y, ink);
    }
}

}  // namespace

void win_draw_button(const RECT& r, const char* text, const win_button_look& look)
{
    win_fill_screen_rect(r, face);
    // The outline, one pixel in from each corner.
    line_across(r.left + 1, r.right - 1, r.top, ink);
    line_across(r.left + 1, r.right - 1, r.bottom - 1, ink);
    line_down(r.left, r.top + 1, r.bottom - 1, ink);
    line_down(r.right - 1, r.top + 1, r.bottom - 1, ink);
    RECT in{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    if (look.is_default) {
        line_across(in.left, in.right, in.top, ink);
        line_across(in.left, in.right, in.bottom - 1, ink);
        line_down(in.left, in.top, in.bottom, ink);
        line_down(in.right - 1, in.top, in.bottom, ink);
        in = {in.left + 1, in.top + 1, in.right - 1, in.bottom - 1};
    }
    int shift = 0;
    if (look.pressed) {
        line_across(in.left, in.right, in.top, shadow);
        line_down(in.left, in.top, in.bottom, shadow);
        shift = 1;
    } else {
        line_across(in.left, in.right - 1, in.top, light);
        line_down(in.left, in.top, in.bottom - 1, light);
        for (int t = 0; t < 2; ++t) {
            line_across(in.left + 1 - t, in.right, in.bottom - 1 - t, shadow);
            line_down(in.right - 1 - t, in.top + t, in.bottom, shadow);
        }
    }
    const int width = win_text_width(text), height = 16;
    const int tx = r.left + shift + std::max<int>(3, ((r.right - r.left) - width) / 2);
    const int ty = r.top + shift + ((r.bottom - r.top) - height) / 2;
    win_draw_text(tx, ty, text, ink, r.right - 3);
    if (look.focused)
        dotted_frame({std::max<LONG>(in.left + 1, tx - 2), std::max<LONG>(in.top + 1, ty - 1),
                      std::min<LONG>(in.right - 2, tx + width + 2),
                      std::min<LONG>(in.bottom - 2, ty + height + 1)});
}
