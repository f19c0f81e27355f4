// Hosted windows: classes, windows, the message queue, activation, the
// cursor and the system metrics of one full-screen desktop.
#include <algorithm>
#include <cstring>

#include "platform/host/host.h"
#include "platform/win/hosted/win_internal.h"

namespace {

// The state shared by the calls below. It owns the windows, and an HWND is the plain address of
// one of them, so when win_start replaces this object the handles from before must not be kept.
win_system g_system;

// Entry i of class_names names entry i of classes, so the two must grow together. The result
// points into classes and is meant for use at once, since a later RegisterClass can move the
// entries.
const WNDCLASS* find_class(LPCSTR name)
{
    auto& s = g_system;
    for (std::size_t i = 0; i < s.classes.size(); ++i)
        if (s.class_names[i] == name)
            return &s.classes[i];
    return nullptr;
}

// DestroyWindow calls this after clearing alive, when PostMessage already refuses the handle, so
// no new message for the window can follow the purge.
void remove_messages_for(HWND hwnd)
{
    auto& q = g_system.queue;
    q.erase(std::remove_if(q.begin(), q.end(),
                           [hwnd](const win_queued& m) { return m.msg.hwnd == hwnd; }),
            q.end());
}

// Moves activation to hwnd, telling the old window before the new one. A null active window means
// the application itself was in the background or just starting, so WM_ACTIVATEAPP goes out first
// in that case. Moving between two windows of the application sends WM_ACTIVATE alone.
void activate(HWND hwnd)
{
    auto& s = g_system;
    if (s.active == hwnd)
        return;
    HWND previous = s.active;
    if (previous && win_alive(previous))
        SendMessage(previous, WM_ACTIVATE, WA_INACTIVE, 0);
    if (!previous)
        SendMessage(hwnd, WM_ACTIVATEAPP, TRUE, 0);
    // Set before WM_ACTIVATE is sent, so a handler that asks GetActiveWindow gets its own window.
    s.active = hwnd;
    SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, 0);
}

}  // namespace

win_system& win_state() { return g_system; }

// Compares addresses and reads through a list entry, not through hwnd, until a match is found, so
// a handle that was never a window can be passed. DestroyWindow clears alive but keeps the object
// in the list, which is why the flag is needed as well as the match.
bool win_alive(HWND hwnd)
{
    if (!hwnd)
        return false;
    for (const auto& w : g_system.windows)
        if (w.get() == hwnd)
            return w->alive;
    return false;
}

void win_start(int width, int height)
{
    // Dropping the old state destroys its windows, and the device contexts are reset with it.
    g_system = win_system{};
    win_reset_dcs();
    auto& s = g_system;
    // At least one pixel each way, so a zero or negative size still gives a screen with a valid
    // pixel.
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    s.cursor = {s.width / 2, s.height / 2};
    s.screen.assign(static_cast<std::size_t>(s.width) * s.height, win_desktop_level());
    // Rounds up so that a partial tile at the right or bottom edge is counted. With tiles of 64
    // pixels, a width of 100 would give (100 + 63) / 64 = 2.
    s.tiles_across = (s.width + win_tile_px - 1) / win_tile_px;
    s.changed_tiles.assign(
        static_cast<std::size_t>(s.tiles_across) * ((s.height + win_tile_px - 1) / win_tile_px), 1);
    // The desktop goes in first, which puts it below the windows created later. It gets no window
    // procedure or class here, and DestroyWindow and MoveWindow refuse it by its desktop flag.
    auto desk = std::make_unique<win_window>();
    desk->class_name = "#desktop";
    desk->rect = {0, 0, s.width, s.height};
    desk->visible = true;
    desk->desktop = true;
    s.desktop = desk.get();
    s.windows.push_back(std::move(desk));
}

int win_cursor_count() { return g_system.cursor_count; }
int win_screen_width() { return g_system.width; }
int win_screen_height() { return g_system.height; }
std::uint8_t win_desktop_level() { return 0x80; }

std::uint8_t win_screen_pixel(int x, int y)
{
    const auto& s = g_system;
    // Outside the screen the answer is 0, which is also the level of black, so a caller that must
    // tell them apart checks the range itself.
    if (x < 0 || y < 0 || x >= s.width || y >= s.height)
        return 0;
    return s.screen[static_cast<std::size_t>(y) * s.width + x];
}

// Sends the messages a window gets when the user leaves the application. With active now null, the
// next activate call sends WM_ACTIVATEAPP with TRUE again.
void win_switch_away()
{
    auto& s = g_system;
    HWND was = s.active;
    s.active = nullptr;
    if (was && win_alive(was)) {
        SendMessage(was, WM_ACTIVATE, WA_INACTIVE, 0);
        // Checked a second time because the WM_ACTIVATE handler may have destroyed the window.
        if (win_alive(was))
            SendMessage(was, WM_ACTIVATEAPP, FALSE, 0);
    }
}

const char* win_module_string(HINSTANCE module, unsigned id)
{
    if (!module)
        return nullptr;
    for (const auto& s : module->strings)
        if (s.id == id)
            return s.text;
    return nullptr;
}

// ---- classes and windows --------------------------------------------------

// The hosted display draws one cursor shape of its own and no icons.
HICON LoadIcon(HINSTANCE, LPCSTR) { return nullptr; }
HCURSOR LoadCursor(HINSTANCE, LPCSTR) { return nullptr; }

// Fails for a name already registered, so the first registration stands and callers can probe with
// GetClassInfo beforehand.
BOOL RegisterClass(const WNDCLASS* wc)
{
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || find_class(wc->lpszClassName))
        return FALSE;
    auto& s = g_system;
    s.class_names.emplace_back(wc->lpszClassName);
    s.classes.push_back(*wc);
    // The caller's strings may be gone after this call, so the stored copy keeps neither pointer.
    s.classes.back().lpszClassName = nullptr;  // the name lives in class_names
    s.classes.back().lpszMenuName = nullptr;
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR class_name, WNDCLASS* out)
{
    const WNDCLASS* wc = class_name ? find_class(class_name) : nullptr;
    if (!wc || !out)
        return FALSE;
    *out = *wc;
    // Hands back the caller's own string, since the stored pointer was cleared; it is valid as
    // long as the caller keeps it.
    out->lpszClassName = class_name;
    return TRUE;
}

HWND CreateWindowEx(DWORD, LPCSTR class_name, LPCSTR title, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU, HINSTANCE, void*)
{
    const WNDCLASS* wc = class_name ? find_class(class_name) : nullptr;
    if (!wc)
        return nullptr;
    auto& s = g_system;
    auto w = std::make_unique<win_window>();
    w->class_name = class_name;
    w->title = title ? title : "";
    w->proc = wc->lpfnWndProc;
    w->background = wc->hbrBackground;
    w->style = style;
    w->parent = parent;
    // A popup window given default placement starts empty at the origin;
    // an overlapped one gets a cascade position of its own.
    const bool popup = (style & WS_POPUP) != 0;
    // On a 640 x 480 screen an overlapped window with four defaults gets x = 80, y = 60, width =
    // 480 and height = 360, so its rectangle is {80, 60, 560, 420}.
    if (x == CW_USEDEFAULT)
        x = popup ? 0 : s.width / 8;
    if (y == CW_USEDEFAULT)
        y = popup ? 0 : s.height / 8;
    if (width == CW_USEDEFAULT)
        width = popup ? 0 : s.width * 3 / 4;
    if (height == CW_USEDEFAULT)
        height = popup ? 0 : s.height * 3 / 4;
    w->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
    HWND hwnd = w.get();
    // The window must be in the list before WM_CREATE, because SendMessage drops messages for a
    // handle that win_alive can't find. Moving the unique_ptr leaves the object where it is, so
    // hwnd stays valid.
    s.windows.push_back(std::move(w));
    // A handler vetoes creation with -1. DestroyWindow then runs in full, so the procedure still
    // gets WM_DESTROY and WM_NCDESTROY.
    if (SendMessage(hwnd, WM_CREATE, 0, 0) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    if (style & WS_VISIBLE)
        ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd)
{
    if (!win_alive(hwnd) || hwnd->desktop)
        return FALSE;
    auto& s = g_system;
    // Owned windows go first, as on Windows.
    for (const auto& w : s.windows)
        if (w->alive && w->parent == hwnd)
            DestroyWindow(w.get());
    // Remembered before the flag is cleared, as it decides whether the screen needs repainting at
    // the end.
    const bool was_visible = hwnd->visible;
    hwnd->visible = false;
    // Activation and capture are given up before the messages, so handlers no longer see this
    // window as holding either.
    if (s.active == hwnd)
        s.active = nullptr;
    if (s.capture == hwnd)
        s.capture = nullptr;
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    // Cleared after both messages, since SendMessage would not deliver them to a dead window. From
    // here a second DestroyWindow returns FALSE.
    hwnd->alive = false;
    remove_messages_for(hwnd);
    if (was_visible)
        win_repaint_all();
    return TRUE;
}

BOOL IsWindow(HWND hwnd) { return win_alive(hwnd) ? TRUE : FALSE; }

// Any command but SW_HIDE shows the window. The result is the earlier visibility, not success, so
// FALSE also comes back when a hidden window has just been shown.
BOOL ShowWindow(HWND hwnd, int command)
{
    if (!win_alive(hwnd))
        return FALSE;
    const BOOL was = hwnd->visible;
    if (command == SW_HIDE) {
        if (was) {
            hwnd->visible = false;
            win_repaint_all();
        }
        return was;
    }
    if (!was) {
        // Set first, so the WM_SHOWWINDOW handler and the painting both find the window visible.
        hwnd->visible = true;
        SendMessage(hwnd, WM_SHOWWINDOW, TRUE, 0);
        win_paint(hwnd);
    }
    // A child without WS_POPUP is shown without taking activation from its parent.
    if (!hwnd->parent || (hwnd->style & WS_POPUP))
        activate(hwnd);
    return was;
}

BOOL UpdateWindow(HWND hwnd) { return win_alive(hwnd) ? TRUE : FALSE; }

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    if (!win_alive(hwnd) || hwnd->desktop)
        return FALSE;
    // Stored before the messages, so a WM_SIZE handler that calls GetClientRect gets the new size.
    hwnd->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
    SendMessage(hwnd, WM_SIZE, 0, MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
    if (repaint && hwnd->visible)
        win_repaint_all();
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* out)
{
    if (!win_alive(hwnd) || !out)
        return FALSE;
    *out = hwnd->rect;
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* out)
{
    if (!win_alive(hwnd) || !out)
        return FALSE;
    const RECT c = win_client_rect_screen(hwnd);
    *out = {0, 0, c.right - c.left, c.bottom - c.top};
    return TRUE;
}

RECT win_client_rect_screen(HWND hwnd)
{
    // Windows of this system draw their own frames inside their rectangle,
    // so the client area is the whole rectangle.
    return hwnd->rect;
}

HWND GetDesktopWindow() { return g_system.desktop; }
HWND GetActiveWindow() { return g_system.active; }

HWND win_window_at(POINT p)
{
    const auto& ws = g_system.windows;
    // Walks from the newest window to the oldest, so the topmost match wins. The right and bottom
    // edges are exclusive, and bare desktop gives null.
    for (auto it = ws.rbegin(); it != ws.rend(); ++it) {
        const win_window& w = **it;
        if (!w.alive || !w.visible || w.desktop)
            continue;
        if (p.x >= w.rect.left && p.x < w.rect.right && p.y >= w.rect.top && p.y < w.rect.bottom)
            return it->get();
    }
    return nullptr;
}

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM)
{
    switch (message) {
        case WM_CLOSE:
            DestroyWindow(hwnd);
            return 0;
        case WM_ERASEBKGND: {
            // Returning 0 reports that the background was not erased; 1 reports that it was.
            if (!hwnd->background || hwnd->background->hollow)
                return 0;
            win_fill_screen_rect(win_client_rect_screen(hwnd), hwnd->background->level);
            return 1;
        }
        case WM_SYSCOMMAND:
            // Windows keeps the low four bits of the command for itself, so they are masked off:
            // 0xF063 still compares equal to SC_CLOSE, 0xF060. The close is posted, so it runs
            // from the message loop and not inside this call.
            if ((wparam & 0xFFF0) == SC_CLOSE)
                PostMessage(hwnd, WM_CLOSE, 0, 0);
            // No other saver is installed here, so SC_SCREENSAVE starts nothing.
            return 0;
        case WM_SYSKEYDOWN:
            if (wparam == VK_F1 + 3)
                SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);  // Alt+F4
            return 0;
        default:
            return 0;
    }
}

// ---- messages ----------------------------------------------------------

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (!win_alive(hwnd))
        return FALSE;
    auto& s = g_system;
    // The cursor and modifier keys are recorded at posting time, so they still fit the message
    // when it is read later.
    s.queue.push_back({{hwnd, message, wparam, lparam, 0, s.cursor}, s.mods});
    return TRUE;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (!win_alive(hwnd) || !hwnd->proc)
        return 0;
    return hwnd->proc(hwnd, message, wparam, lparam);
}

void PostQuitMessage(int exit_code)
{
    // Quitting is a flag and not a queue entry. A second call before WM_QUIT is taken replaces the
    // exit code.
    g_system.quit_posted = true;
    g_system.quit_code = exit_code;
}

BOOL PeekMessage(MSG* out, HWND hwnd, UINT, UINT, UINT remove)
{
    auto& s = g_system;
    // The host is asked for input once the queue is empty, so messages already waiting keep their
    // place ahead of new input.
    if (s.queue.empty() && !s.quit_posted && s.hosted)
        win_pull_host_input();
    for (auto it = s.queue.begin(); it != s.queue.end(); ++it) {
        if (hwnd && it->msg.hwnd != hwnd)
            continue;
        if (out)
            *out = it->msg;
        if (remove & PM_REMOVE) {
            // GetKeyState answers from this copy, so it describes the message just taken. A peek
            // without PM_REMOVE leaves it alone.
            s.message_mods = it->mods;
            s.queue.erase(it);
        }
        return TRUE;
    }
    // WM_QUIT comes only once the queue has run dry, as on Windows.
    if (s.quit_posted && !hwnd) {
        if (out)
            *out = {nullptr, WM_QUIT, static_cast<WPARAM>(s.quit_code), 0, 0, s.cursor};
        if (remove & PM_REMOVE)
            s.quit_posted = false;
        return TRUE;
    }
    return FALSE;
}

BOOL TranslateMessage(const MSG*)
{
    // Characters come from the host's text input as WM_CHAR already.
    return FALSE;
}

LRESULT DispatchMessage(const MSG* msg)
{
    // The window may have been destroyed after its message left the queue. WM_QUIT also ends here,
    // as its handle is null.
    if (!msg || !win_alive(msg->hwnd))
        return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

// ---- cursor and screen -------------------------------------------------

int ShowCursor(BOOL show)
{
    auto& s = g_system;
    // Calls nest: two hides need two shows to bring the count back.
    s.cursor_count += show ? 1 : -1;
    return s.cursor_count;
}

BOOL GetCursorPos(POINT* out)
{
    if (!out)
        return FALSE;
    *out = g_system.cursor;
    return TRUE;
}

HWND SetCapture(HWND hwnd)
{
    auto& s = g_system;
    HWND was = s.capture;
    // A null or dead handle clears the capture, the same as ReleaseCapture.
    s.capture = win_alive(hwnd) ? hwnd : nullptr;
    return was;
}

BOOL ReleaseCapture()
{
    g_system.capture = nullptr;
    return TRUE;
}

HWND GetCapture() { return g_system.capture; }

SHORT GetKeyState(int virtual_key)
{
    const std::uint8_t m = g_system.message_mods;
    const bool held = (virtual_key == static_cast<int>(VK_SHIFT) && (m & HOST_MOD_SHIFT)) ||
                      (virtual_key == static_cast<int>(VK_CONTROL) && (m & HOST_MOD_CTRL)) ||
                      (virtual_key == static_cast<int>(VK_MENU) && (m & HOST_MOD_ALT));
    // -128 is 0xFF80 as a SHORT: negative and with the high bit set, so both usual tests for a
    // held key work. Keys other than Shift, Ctrl and Alt read as up.
    return held ? static_cast<SHORT>(-128) : 0;
}

int GetSystemMetrics(int index)
{
    switch (index) {
        case SM_CXSCREEN:
            return g_system.width;
        case SM_CYSCREEN:
            return g_system.height;
        default:
            return 0;
    }
}
