// Hosted drawing: the desktop's grey frame buffer, device contexts, pixels,
// filled rectangles and the stock brushes. The display is a 256-level grey
// display: a colour is shown as its luminance, a grey RGB(L, L, L) as L.
#include <algorithm>

#include "platform/win/hosted/win_internal.h"

// Draws into the grey screen held in win_state and marks the tiles it changes, so that the host
// bridge copies only those to its frame. A program borrows a device context with GetDC, passes it
// to the pixel and fill calls, and returns it with ReleaseDC to free its slot. Those calls reject
// a context that is not out or whose window is gone, then turn client coordinates into screen
// coordinates and clip them. The win_ functions for pixels and rectangles work on the screen
// directly and need no context.
struct win_dc {
    HWND hwnd;
    int rop;
};

namespace {

// Windows 3.x kept five common device contexts; GetDC fails while all are out.
constexpr int common_dc_count = 5;
win_dc g_dcs[common_dc_count];
// Slot i here tells whether g_dcs[i] is out. A handle is the address of its slot, so a reused slot
// gives the same pointer again.
bool g_dc_used[common_dc_count];

// Indexed directly by the stock object numbers, WHITE_BRUSH (0) to NULL_BRUSH (5), so the order
// must match them.
win_brush g_stock_brushes[] = {
    {false, 255}, {false, 192}, {false, 128}, {false, 64}, {false, 0}, {true, 0},
};

}  // namespace

std::uint8_t win_level_of(COLORREF color)
{
    const int r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
    // The weights add up to 100 and the 50 rounds to nearest: a grey L gives (100 * L + 50) / 100
    // = L, and pure red gives 7700 / 100 = 77.
    return static_cast<std::uint8_t>((r * 30 + g * 59 + b * 11 + 50) / 100);
}

void win_screen_set(int x, int y, std::uint8_t level)
{
    auto& s = win_state();
    if (x < 0 || y < 0 || x >= s.width || y >= s.height)
        return;
    std::uint8_t& pixel = s.screen[static_cast<std::size_t>(y) * s.width + x];
    if (pixel != level) {
        pixel = level;
        win_screen_changed(x, y, x + 1, y + 1);
    }
}

void win_screen_changed(int x0, int y0, int x1, int y1)
{
    auto& s = win_state();
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    x1 = std::min(s.width, x1);
    y1 = std::min(s.height, y1);
    // Needed before the division: with x1 = 0, (x1 - 1) / win_tile_px truncates to 0 and an empty
    // rectangle would mark tile 0.
    if (x0 >= x1 || y0 >= y1)
        return;
    // The ends are exclusive, so the last tile is that of pixel x1 - 1: pixels 0 to 8 mark tile 0
    // alone, 7 to 9 mark tiles 0 and 1.
    for (int ty = y0 / win_tile_px; ty <= (y1 - 1) / win_tile_px; ++ty)
        for (int tx = x0 / win_tile_px; tx <= (x1 - 1) / win_tile_px; ++tx)
            s.changed_tiles[static_cast<std::size_t>(ty) * s.tiles_across + tx] = 1;
}

void win_fill_screen_rect(const RECT& r, std::uint8_t level)
{
    auto& s = win_state();
    const int x0 = std::max<int>(0, r.left), x1 = std::min<int>(s.width, r.right);
    const int y0 = std::max<int>(0, r.top), y1 = std::min<int>(s.height, r.bottom);
    for (int y = y0; y < y1; ++y)
        std::fill_n(s.screen.begin() + static_cast<std::ptrdiff_t>(y) * s.width + x0,
                    std::max(0, x1 - x0), level);
    win_screen_changed(x0, y0, x1, y1);
}

void win_paint(HWND hwnd)
{
    if (!win_alive(hwnd) || !hwnd->visible)
        return;
    // Erasing comes first, as the background would otherwise cover what WM_PAINT drew.
    SendMessage(hwnd, WM_ERASEBKGND, 0, 0);
    SendMessage(hwnd, WM_PAINT, 0, 0);
}

void win_repaint_all()
{
    auto& s = win_state();
    std::fill(s.screen.begin(), s.screen.end(), win_desktop_level());
    win_screen_changed(0, 0, s.width, s.height);
    // Painting may destroy windows; walk by index over a stable list.
    for (std::size_t i = 0; i < s.windows.size(); ++i) {
        HWND w = s.windows[i].get();
        if (w->alive && w->visible && !w->desktop)
            win_paint(w);
    }
}

HDC GetDC(HWND hwnd)
{
    if (!hwnd)
        hwnd = GetDesktopWindow();
    if (!win_alive(hwnd))
        return nullptr;
    for (int i = 0; i < common_dc_count; ++i) {
        if (g_dc_used[i])
            continue;
        g_dc_used[i] = true;
        // Sets the drawing mode afresh, so the last borrower's mode does not carry over.
        g_dcs[i] = {hwnd, R2_COPYPEN};
        return &g_dcs[i];
    }
    return nullptr;
}

int ReleaseDC(HWND, HDC dc)
{
    for (int i = 0; i < common_dc_count; ++i) {
        if (dc != &g_dcs[i] || !g_dc_used[i])
            continue;
        g_dc_used[i] = false;
        return 1;
    }
    return 0;
}

namespace {

// Compares addresses before reading through dc, so a null or foreign pointer is refused without
// being dereferenced.
bool dc_valid(HDC dc)
{
    for (int i = 0; i < common_dc_count; ++i)
        if (dc == &g_dcs[i] && g_dc_used[i])
            return win_alive(dc->hwnd);
    return false;
}

// Client coordinates to screen coordinates, or false outside the window
// (drawing is clipped to the window and the screen).
bool to_screen(HDC dc, int x, int y, int& sx, int& sy)
{
    const RECT c = win_client_rect_screen(dc->hwnd);
    sx = c.left + x;
    sy = c.top + y;
    if (sx < c.left || sx >= c.right || sy < c.top || sy >= c.bottom)
        return false;
    // A window may reach past the screen edge, so being inside the window is not enough to index
    // the screen.
    return sx >= 0 && sy >= 0 && sx < win_state().width && sy < win_state().height;
}

}  // namespace

int SetROP2(HDC dc, int mode)
{
    // Valid modes start at 1, which leaves 0 free to mean failure.
    if (!dc_valid(dc) || mode < R2_BLACK || mode > R2_WHITE)
        return 0;
    const int old = dc->rop;
    dc->rop = mode;
    return old;
}

// The drawing mode applies to pens and brushes, not to SetPixel.
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color)
{
    int sx, sy;
    if (!dc_valid(dc) || !to_screen(dc, x, y, sx, sy))
        return CLR_INVALID;
    const std::uint8_t level = win_level_of(color);
    win_screen_set(sx, sy, level);
    // Returns the colour shown, not the one asked for: RGB(255, 0, 0) comes back as RGB(77, 77,
    // 77).
    return RGB(level, level, level);
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    int sx, sy;
    if (!dc_valid(dc) || !to_screen(dc, x, y, sx, sy))
        return CLR_INVALID;
    const std::uint8_t level = win_screen_pixel(sx, sy);
    return RGB(level, level, level);
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush)
{
    if (!dc_valid(dc) || !rect || !brush)
        return 0;
    if (brush->hollow)
        return 1;
    const RECT c = win_client_rect_screen(dc->hwnd);
    // With a client area from 100 to 300, a rectangle from -10 to 50 becomes 100 to 150. Clipping
    // to the screen is left to win_fill_screen_rect.
    RECT r{std::max<LONG>(c.left, c.left + rect->left), std::max<LONG>(c.top, c.top + rect->top),
           std::min<LONG>(c.right, c.left + rect->right),
           std::min<LONG>(c.bottom, c.top + rect->bottom)};
    win_fill_screen_rect(r, brush->level);
    return 1;
}

HGDIOBJ GetStockObject(int index)
{
    if (index < WHITE_BRUSH || index > NULL_BRUSH)
        return nullptr;
    return &g_stock_brushes[index];
}

void win_reset_dcs()
{
    for (bool& used : g_dc_used)
        used = false;
}
