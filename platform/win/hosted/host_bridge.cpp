// The hosted Windows on platform/host: the desktop is shown as the host's
// frame (grey levels as palette indices, the cursor drawn over it while
// shown), and host input becomes keyboard, mouse and close messages.
#include <algorithm>
#include <iterator>

#include "platform/host/host.h"
#include "platform/win/hosted/win_internal.h"

namespace {

// The arrow cursor, hot spot at its top left: 'X' outline, '.' fill.
constexpr const char* cursor_shape[] = {
    "X",        "XX",       "X.X",       "X..X",       "X...X",      "X....X",
    "X.....X",  "X......X", "X.......X", "X........X", "X.....XXXX", "X..X..X",
    "X.X X..X", "XX  X..X", "X    X..X", "     X..X",  "      XX",
};

constexpr int cursor_rows = static_cast<int>(std::size(cursor_shape));
constexpr int cursor_columns = 11;  // wider than the widest row

void mark_cursor(POINT at)
{
    if (at.x >= 0)
        win_screen_changed(at.x, at.y, at.x + cursor_columns, at.y + cursor_rows);
}

void draw_cursor(host_frame& frame, POINT at)
{
    const auto& s = win_state();
    int row = 0;
    for (const char* line : cursor_shape) {
        for (int col = 0; line[col]; ++col) {
            const int x = at.x + col, y = at.y + row;
            if (line[col] == ' ' || x >= s.width || y >= s.height)
                continue;
            frame.pixels[static_cast<std::size_t>(y) * s.width + x] = line[col] == 'X' ? 0 : 255;
        }
        ++row;
    }
}

// Copies the changed tiles of the desktop into the frame, a run of tiles
// along a tile row at a time, and names them as the frame's changes.
void copy_changed_tiles(host_frame& frame)
{
    auto& s = win_state();
    frame.all_changed = false;
    frame.changed.clear();
    const int tiles_down = static_cast<int>(s.changed_tiles.size()) / s.tiles_across;
    for (int ty = 0; ty < tiles_down; ++ty) {
        std::uint8_t* tiles =
            s.changed_tiles.data() + static_cast<std::size_t>(ty) * s.tiles_across;
        for (int tx = 0; tx < s.tiles_across;) {
            if (!tiles[tx]) {
                ++tx;
                continue;
            }
            const int first = tx;
            while (tx < s.tiles_across && tiles[tx])
                tiles[tx++] = 0;
            const int x0 = first * win_tile_px, x1 = std::min(s.width, tx * win_tile_px);
            const int y0 = ty * win_tile_px, y1 = std::min(s.height, y0 + win_tile_px);
            for (int y = y0; y < y1; ++y) {
                const std::size_t at = static_cast<std::size_t>(y) * s.width + x0;
                std::copy_n(s.screen.begin() + static_cast<std::ptrdiff_t>(at), x1 - x0,
                            frame.pixels.begin() + static_cast<std::ptrdiff_t>(at));
            }
            frame.changed.push_back({x0, y0, x1 - x0, y1 - y0});
        }
    }
}

// Every slot is a frame (that is the saver's pace), but only the tiles that
// changed since the last one, and the cursor if it moved, reach the window.
void scan_out(host_frame& frame, bool& dirty)
{
    auto& s = win_state();
    dirty = true;
    const POINT cursor = s.cursor_count >= 0 ? s.cursor : POINT{-1, -1};
    if (cursor.x != s.scanned_cursor.x || cursor.y != s.scanned_cursor.y) {
        mark_cursor(s.scanned_cursor);
        mark_cursor(cursor);
        s.scanned_cursor = cursor;
    }
    for (int i = 0; i < 256; ++i)
        frame.palette[i] = 0x010101u * static_cast<std::uint32_t>(i);
    if (frame.width != s.width || frame.height != s.height ||
        frame.pixels.size() != s.screen.size()) {
        frame.width = s.width;
        frame.height = s.height;
        frame.pixels = s.screen;
        std::fill(s.changed_tiles.begin(), s.changed_tiles.end(), 0);
    } else {
        copy_changed_tiles(frame);
    }
    if (cursor.x >= 0)
        draw_cursor(frame, cursor);
}

// PC set-1 scan codes to virtual keys; letters and digits map to their
// upper-case character as on Windows.
WPARAM virtual_key(std::uint8_t scan)
{
    static constexpr char row_q[] = "QWERTYUIOP", row_a[] = "ASDFGHJKL", row_z[] = "ZXCVBNM";
    if (scan >= 0x02 && scan <= 0x0A)
        return static_cast<WPARAM>('1' + scan - 0x02);
    if (scan == 0x0B)
        return '0';
    if (scan >= 0x10 && scan <= 0x19)
        return static_cast<WPARAM>(row_q[scan - 0x10]);
    if (scan >= 0x1E && scan <= 0x26)
        return static_cast<WPARAM>(row_a[scan - 0x1E]);
    if (scan >= 0x2C && scan <= 0x32)
        return static_cast<WPARAM>(row_z[scan - 0x2C]);
    if (scan >= 0x3B && scan <= 0x44)
        return VK_F1 + (scan - 0x3B);
    switch (scan) {
        case 0x01:
            return VK_ESCAPE;
        case 0x0E:
            return VK_BACK;
        case 0x0F:
            return VK_TAB;
        case 0x1C:
            return VK_RETURN;
        case 0x39:
            return VK_SPACE;
        case 0x1D:
            return VK_CONTROL;
        case 0x2A:
        case 0x36:
            return VK_SHIFT;
        case 0x38:
            return VK_MENU;
        case 0x48:
            return VK_UP;
        case 0x50:
            return VK_DOWN;
        case 0x4B:
            return VK_LEFT;
        case 0x4D:
            return VK_RIGHT;
        default:
            return 0xFF;  // a key with no virtual key of its own
    }
}

WPARAM character_key(std::uint8_t c, std::uint8_t scan)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<WPARAM>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return c;
    switch (c) {
        case ' ':
            return VK_SPACE;
        case '\r':
            return VK_RETURN;
        case 27:
            return VK_ESCAPE;
        case 8:
            return VK_BACK;
        case 9:
            return VK_TAB;
        default:
            return scan ? virtual_key(scan) : 0xFF;
    }
}

WPARAM mouse_flags()
{
    const auto& s = win_state();
    WPARAM flags = s.buttons;
    if (s.mods & HOST_MOD_SHIFT)
        flags |= MK_SHIFT;
    if (s.mods & HOST_MOD_CTRL)
        flags |= MK_CONTROL;
    return flags;
}

// Keys go to the active window, as there is no focus within a window here.
HWND key_target() { return GetActiveWindow(); }

void post_key(WPARAM vk, std::uint8_t scan, bool alt)
{
    HWND target = key_target();
    if (!target)
        return;
    const LPARAM lparam =
        static_cast<LPARAM>(1u | (static_cast<DWORD>(scan) << 16) | (alt ? 1u << 29 : 0u));
    PostMessage(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, lparam);
}

void post_mouse(UINT message)
{
    const auto& s = win_state();
    // A window that captured the mouse gets it wherever the pointer is.
    HWND target = win_alive(s.capture) ? s.capture : win_window_at(s.cursor);
    if (!target)
        return;
    const LONG x = s.cursor.x - target->rect.left, y = s.cursor.y - target->rect.top;
    PostMessage(target, message, mouse_flags(),
                MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}

void take(const host_event& e)
{
    auto& s = win_state();
    switch (e.kind) {
        case host_event_kind::key:
            s.mods = e.mods;
            post_key(virtual_key(e.scan), e.scan, (e.mods & HOST_MOD_ALT) != 0);
            break;
        case host_event_kind::text:
            // A key that types a character comes from the host as text alone;
            // on Windows it is a key press first.
            post_key(character_key(e.character, e.scan), e.scan, false);
            if (HWND target = key_target())
                PostMessage(target, WM_CHAR, e.character, 1);
            break;
        case host_event_kind::modifiers: {
            // A modifier pressed on its own is a key press too.
            const std::uint8_t pressed = static_cast<std::uint8_t>(e.mods & ~s.mods);
            s.mods = e.mods;
            if (pressed & HOST_MOD_SHIFT)
                post_key(VK_SHIFT, 0x2A, false);
            if (pressed & HOST_MOD_CTRL)
                post_key(VK_CONTROL, 0x1D, false);
            if (pressed & HOST_MOD_ALT)
                post_key(VK_MENU, 0x38, true);
            break;
        }
        case host_event_kind::mouse_move:
            s.mods = e.mods;
            s.cursor = {std::clamp(e.x, 0, s.width - 1), std::clamp(e.y, 0, s.height - 1)};
            // The host learns where the pointer is from its first report (a
            // window opening under a still pointer gives one): that places the
            // cursor, it is no move of the user's.
            if (s.pointer_placed)
                post_mouse(WM_MOUSEMOVE);
            s.pointer_placed = true;
            break;
        case host_event_kind::mouse_button: {
            s.mods = e.mods;
            static constexpr WPARAM bits[] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
            static constexpr UINT downs[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
            if (e.button > 2)
                break;
            if (e.down)
                s.buttons |= bits[e.button];
            else
                s.buttons &= ~bits[e.button];
            post_mouse(e.down ? downs[e.button] : downs[e.button] + 1);
            break;
        }
        case host_event_kind::break_key:
            post_key(VK_CANCEL, 0x46, false);
            break;
        case host_event_kind::close:
            // Closing the host window closes the active window.
            if (HWND target = key_target())
                PostMessage(target, WM_CLOSE, 0, 0);
            break;
    }
}

}  // namespace

bool win_pull_host_input()
{
    const std::vector<host_event> events = host_pump();
    for (const auto& e : events)
        take(e);
    return !events.empty();
}

void win_show_on_host()
{
    win_state().hosted = true;
    host_set_scanout(scan_out);
}

void win_stop()
{
    if (!win_state().hosted)
        return;
    win_state().hosted = false;
    host_set_scanout(nullptr);
}

// The host's presentation pace is the idle pace: one frame slot per step.
bool win_idle_wait()
{
    if (!win_state().hosted)
        return true;
    host_present();
    return true;
}
