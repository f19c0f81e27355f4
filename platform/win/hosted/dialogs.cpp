// Hosted dialogs from a module's templates and the modal message box, worked
// as Windows 3.x works them: Tab and Shift+Tab move the focus between the
// buttons (the default outline goes with it), Space presses the focused
// button, Enter the default one, Esc cancels; a button held down with the
// mouse looks sunken and counts when the mouse comes up on it.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win/hosted/win_internal.h"
#include "platform/win/winapi.h"

namespace {

// Keeps each dialog as a window that points to its template and records the focused and the held
// button by item index, with -1 for none. Messages reach win_dialog_window_proc, which offers them
// to the dialog procedure first and otherwise paints or turns keys and mouse clicks into
// WM_COMMAND with a button's id. MessageBox builds a temporary template, runs its own message loop
// and waits for box_proc to store an answer in the state g_box points to. The template and its
// strings must outlive the dialog, since only pointers to them are kept.
constexpr int caption_px = 18;
constexpr int dlu_x_px = 2, dlu_y_px = 2;  // pixels per dialog unit
constexpr std::uint8_t face = 192, ink = 0, title_bar = 64, paper = 255;

bool same_name(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) !=
            std::toupper(static_cast<unsigned char>(*b)))
            return false;
    // The names match only if both end together: "Main" against "MainMenu" leaves the loop with a
    // terminator on one side and 'M' on the other.
    return *a == *b;
}

const std::vector<win_dialog_item>& items_of(HWND dlg) { return dlg->dialog->items; }

bool is_button(const win_dialog_item& item) { return item.type != win_dialog_item::kind::text; }

// Template positions count from below the caption. With the client area at (100, 50), an item at
// (8, 6) starts at x = 100 + 16 = 116 and y = 50 + 18 + 12 = 80.
RECT item_rect(HWND dlg, const win_dialog_item& item)
{
    const RECT c = win_client_rect_screen(dlg);
    const LONG x = c.left + item.x * dlu_x_px, y = c.top + caption_px + item.y * dlu_y_px;
    return {x, y, x + item.width * dlu_x_px, y + item.height * dlu_y_px};
}

void frame_rect(const RECT& r, std::uint8_t level)
{
    win_fill_screen_rect({r.left, r.top, r.right, r.top + 1}, level);
    win_fill_screen_rect({r.left, r.bottom - 1, r.right, r.bottom}, level);
    win_fill_screen_rect({r.left, r.top, r.left + 1, r.bottom}, level);
    win_fill_screen_rect({r.right - 1, r.top, r.right, r.bottom}, level);
}

// The button Enter presses: the focused one, else the template's default.
int default_button(HWND dlg)
{
    if (dlg->focus >= 0)
        return dlg->focus;
    const auto& items = items_of(dlg);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].type == win_dialog_item::kind::default_button)
            return static_cast<int>(i);
    return -1;
}

void draw_item(HWND dlg, int index)
{
    const win_dialog_item& item = items_of(dlg)[static_cast<std::size_t>(index)];
    const RECT r = item_rect(dlg, item);
    if (!is_button(item)) {
        win_draw_text(r.left, r.top, item.text, ink, r.right);
        return;
    }
    win_button_look look;
    look.is_default = index == default_button(dlg);
    look.focused = index == dlg->focus;
    // A held button dragged off with the mouse stays held but is drawn raised until the pointer
    // comes back.
    look.pressed = index == dlg->held && dlg->held_inside;
    win_draw_button(r, item.text, look);
}

void draw_buttons(HWND dlg)
{
    if (!dlg->visible)
        return;
    const auto& items = items_of(dlg);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (is_button(items[i]))
            draw_item(dlg, static_cast<int>(i));
}

// The frame and caption every hosted dialog has.
void paint_dialog(HWND dlg)
{
    const RECT c = win_client_rect_screen(dlg);
    win_fill_screen_rect(c, face);
    win_fill_screen_rect({c.left, c.top, c.right, c.top + caption_px}, title_bar);
    frame_rect(c, ink);
    win_draw_text(c.left + 6, c.top + 1, dlg->title.c_str(), paper, c.right - 4);
    for (std::size_t i = 0; i < items_of(dlg).size(); ++i)
        draw_item(dlg, static_cast<int>(i));
}

// The next button after `from` going `step` (+1 or -1) round the template,
// or -1 when there is none.
int next_tab_stop(HWND dlg, int from, int step)
{
    const auto& items = items_of(dlg);
    const int n = static_cast<int>(items.size());
    // With no starting button the search begins just outside the list, so the first step lands on
    // item 0 going forward or n - 1 going back.
    if (from < 0)
        from = step > 0 ? -1 : n;
    for (int k = 1; k <= n; ++k) {
        // The remainder of a negative number is negative in C++, so n is added before the second
        // one: from 0 going back with n = 3, -1 becomes 2. At k = n the search is back at its
        // start, so a lone button finds itself. An empty template never enters the loop, so there
        // is no division by zero.
        const int i = ((from + step * k) % n + n) % n;
        if (is_button(items[static_cast<std::size_t>(i)]))
            return i;
    }
    return -1;
}

void press(HWND dlg, int index)
{
    // With no button to press, Enter still sends IDOK.
    const int id = index >= 0 ? items_of(dlg)[static_cast<std::size_t>(index)].id : IDOK;
    SendMessage(dlg, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

// The button under a mouse message's position, or -1.
int button_at(HWND dlg, LPARAM lparam)
{
    const RECT c = win_client_rect_screen(dlg);
    // Positions are signed 16-bit values. While the mouse is captured it can lie left of or above
    // the window, and 0xFFFF has to read as -1, not 65535.
    const int x = c.left + static_cast<std::int16_t>(LOWORD(static_cast<WPARAM>(lparam)));
    const int y = c.top + static_cast<std::int16_t>(HIWORD(static_cast<WPARAM>(lparam)));
    const auto& items = items_of(dlg);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!is_button(items[i]))
            continue;
        const RECT r = item_rect(dlg, items[i]);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return static_cast<int>(i);
    }
    return -1;
}

void key_down(HWND dlg, WPARAM key)
{
    switch (key) {
        case VK_TAB: {
            const int to = next_tab_stop(dlg, dlg->focus, GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
            // A lone button is its own next stop, and then nothing needs redrawing.
            if (to >= 0 && to != dlg->focus) {
                dlg->focus = to;
                draw_buttons(dlg);
            }
            break;
        }
        case VK_SPACE:
            if (dlg->focus >= 0)
                press(dlg, dlg->focus);
            break;
        case VK_RETURN:
            press(dlg, default_button(dlg));
            break;
        case VK_ESCAPE:
        case VK_CANCEL:  // Ctrl-Break, and the signals that stand for it
            SendMessage(dlg, WM_COMMAND, IDCANCEL, 0);
            break;
        default:
            break;
    }
}

void mouse_down(HWND dlg, LPARAM lparam)
{
    const int i = button_at(dlg, lparam);
    if (i < 0)
        return;
    // The click takes the focus as well, so the default outline moves too and all the buttons are
    // redrawn.
    dlg->focus = dlg->held = i;
    dlg->held_inside = true;
    // Capture keeps the moves and the release coming here when the pointer leaves the window;
    // without it the button could stay held.
    SetCapture(dlg);
    draw_buttons(dlg);
}

void mouse_moved(HWND dlg, LPARAM lparam)
{
    if (dlg->held < 0)
        return;
    const bool inside = button_at(dlg, lparam) == dlg->held;
    // Only a crossing of the button's edge changes its look, so other moves draw nothing.
    if (inside != dlg->held_inside) {
        dlg->held_inside = inside;
        draw_item(dlg, dlg->held);
    }
}

void mouse_up(HWND dlg, LPARAM lparam)
{
    const int held = dlg->held;
    if (held < 0)
        return;
    const bool inside = button_at(dlg, lparam) == held;
    // The hold is ended and the button redrawn before press, because the command may destroy the
    // dialog; dlg is not touched after that.
    dlg->held = -1;
    dlg->held_inside = false;
    ReleaseCapture();
    draw_item(dlg, held);
    if (inside)
        press(dlg, held);
}

HWND make_window(const char* title, int width, int height, WNDPROC proc, HWND parent)
{
    auto& s = win_state();
    auto w = std::make_unique<win_window>();
    w->class_name = "#dialog";
    w->title = title ? title : "";
    w->proc = proc;
    w->style = WS_POPUP | WS_CAPTION;
    w->parent = parent;
    const int x = (s.width - width) / 2, y = (s.height - height) / 2;
    w->rect = {x, y, x + width, y + height};
    // The pointer is taken before the move, which empties w. From then on the list in the shared
    // state owns the window.
    HWND hwnd = w.get();
    s.windows.push_back(std::move(w));
    return hwnd;
}

// A dialog window from a template, the focus on its first button.
HWND make_dialog(const win_dialog_template* t, HWND parent, DLGPROC proc, LPARAM init_param)
{
    HWND hwnd = make_window(t->caption, t->width * dlu_x_px, caption_px + t->height * dlu_y_px,
                            win_dialog_window_proc, parent);
    // Template, procedure and focus are in place before WM_INITDIALOG, so its handler can already
    // use the dialog and change the focus.
    hwnd->dialog = t;
    hwnd->dialog_proc = proc;
    hwnd->focus = next_tab_stop(hwnd, -1, 1);
    if (proc)
        proc(hwnd, WM_INITDIALOG, 0, init_param);
    // The WM_INITDIALOG handler may have destroyed the window, and the caller then gets null, not
    // a dead handle.
    return win_alive(hwnd) ? hwnd : nullptr;
}

}  // namespace

LRESULT win_dialog_window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    // A nonzero answer ends the matter, so a dialog procedure can take over any message here,
    // painting included.
    if (hwnd->dialog_proc && hwnd->dialog_proc(hwnd, message, wparam, lparam))
        return 0;
    switch (message) {
        case WM_ERASEBKGND:
            // Nothing is erased, because paint_dialog fills the whole client area itself.
            return 1;
        case WM_PAINT:
            paint_dialog(hwnd);
            return 0;
        case WM_LBUTTONDOWN:
            mouse_down(hwnd, lparam);
            return 0;
        case WM_MOUSEMOVE:
            mouse_moved(hwnd, lparam);
            return 0;
        case WM_LBUTTONUP:
            mouse_up(hwnd, lparam);
            return 0;
        case WM_KEYDOWN:
            key_down(hwnd, wparam);
            return 0;
        case WM_CLOSE:
            // Closing takes the same path as Esc, so a dialog procedure needs to handle only
            // IDCANCEL.
            SendMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
            return 0;
        default:
            return DefWindowProc(hwnd, message, wparam, lparam);
    }
}

HWND CreateDialogParam(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc,
                       LPARAM init_param)
{
    if (!instance || !template_name)
        return nullptr;
    const win_dialog_template* found = nullptr;
    // The search does not stop at a match, so of two templates with the same name the later one is
    // used.
    for (const auto* t : instance->dialogs)
        if (t && t->name && same_name(t->name, template_name))
            found = t;
    return found ? make_dialog(found, parent, proc, init_param) : nullptr;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    if (!msg || !win_alive(dialog) || msg->hwnd != dialog)
        return FALSE;
    if (msg->message != WM_KEYDOWN)
        return FALSE;
    // The key goes straight to the window procedure, and TRUE tells the caller not to dispatch it
    // again, even if the dialog had no use for it.
    SendMessage(dialog, msg->message, msg->wParam, msg->lParam);
    return TRUE;
}

// ---- message box ---------------------------------------------------------

namespace {

// An answer of 0 means that none has been given yet, and MessageBox loops until it changes.
struct message_box_state {
    UINT type;
    int answer;
};
// Points to the state of the innermost open box, since box_proc is given no pointer of its own.
message_box_state* g_box;

// The low four bits hold the choice of buttons; the mask drops flags such as MB_ICONEXCLAMATION
// that are combined with it.
int yes_answer(UINT type) { return (type & 0xF) == MB_YESNO ? IDYES : IDOK; }
int no_answer(UINT type)
{
    switch (type & 0xF) {
        case MB_YESNO:
            return IDNO;
        case MB_OKCANCEL:
            return IDCANCEL;
        default:
            return IDOK;
    }
}

// Its buttons answer; Esc (and closing it) gives the "no" answer; Y and N
// answer too.
INT_PTR box_proc(HWND, UINT message, WPARAM wparam, LPARAM)
{
    message_box_state& box = *g_box;
    if (message == WM_COMMAND) {
        const int id = LOWORD(wparam);
        // Esc sends IDCANCEL even to a box without a Cancel button, so it is translated: IDNO for
        // MB_YESNO, IDOK for MB_OK.
        box.answer = id == IDCANCEL ? no_answer(box.type) : id;
        return TRUE;
    }
    if (message == WM_KEYDOWN && (wparam == 'Y' || wparam == 'N')) {
        box.answer = wparam == 'Y' ? yes_answer(box.type) : no_answer(box.type);
        return TRUE;
    }
    return FALSE;
}

// Relies on the message numbers of each group being consecutive; WM_CHAR falls within the keyboard
// range.
bool is_input(UINT message)
{
    return (message >= WM_KEYDOWN && message <= WM_SYSKEYUP) ||
           (message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP);
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    // The <= lets an empty last line through: "" gives one empty line and "a\n" gives "a" and "".
    // The loop ends because start moves past size once no newline is left.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The box as a dialog template: a text line each line of the message, then
// the buttons centred along the bottom, the first the default.
win_dialog_template box_template(const char* caption, const std::vector<std::string>& lines,
                                 UINT type, int max_width_px)
{
    int width_px = 240;
    for (const auto& line : lines)
        width_px = std::max(width_px, 32 + win_text_width(line.c_str()));
    // The cap comes last, so a narrow screen wins over both the longest line and the 240 pixel
    // minimum.
    width_px = std::min(width_px, max_width_px);
    // Up to two lines fit the minimum height, as 16 * 2 + 70 = 102; a third makes it 118. The text
    // starts 12 pixels below the caption and the buttons 34 above the bottom, so at least 24
    // pixels stay free between them.
    const int body_px = std::max(102, 16 * static_cast<int>(lines.size()) + 70);
    win_dialog_template t{"", caption, width_px / dlu_x_px, body_px / dlu_y_px, {}};
    for (std::size_t i = 0; i < lines.size(); ++i)
        t.items.push_back({win_dialog_item::kind::text, lines[i].c_str(), -1, 8,
                           6 + 8 * static_cast<int>(i), (width_px - 24) / dlu_x_px, 8});
    const bool yesno = (type & 0xF) == MB_YESNO, two = (type & 0xF) != MB_OK;
    const int count = two ? 2 : 1, w = 60, gap = 16, total = count * w + (count - 1) * gap;
    for (int i = 0; i < count; ++i) {
        // In a 240 pixel box two buttons take 60 + 16 + 60 = 136, so they start at 52 and 128
        // pixels, or 26 and 64 dialog units.
        const int x = (width_px - total) / 2 + i * (w + gap);
        const char* text = i == 0 ? (yesno ? "Yes" : "OK") : (yesno ? "No" : "Cancel");
        const int id = i == 0 ? yes_answer(type) : (yesno ? IDNO : IDCANCEL);
        t.items.push_back(
            {i == 0 ? win_dialog_item::kind::default_button : win_dialog_item::kind::button, text,
             id, x / dlu_x_px, (body_px - 34) / dlu_y_px, w / dlu_x_px, 11});
    }
    return t;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    auto& s = win_state();
    const std::string message = text ? text : "";
    // The box is also written out: whoever starts the program from a
    // terminal sees why it stopped.
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "Error", message.c_str());
    // Answering for the user keeps an unattended run from waiting for ever.
    if (!s.hosted)
        return no_answer(type);  // nobody to ask

    message_box_state box{type, 0};
    // A handler run from the loop below may open another box, so the previous state is kept and
    // put back at the end.
    message_box_state* outer = g_box;
    g_box = &box;
    // The template items point into these strings, and the window points to the template, so both
    // must stay in scope until DestroyWindow.
    const std::vector<std::string> lines = lines_of(message);
    const win_dialog_template t = box_template(caption ? caption : "Error", lines, type, s.width);
    HWND hwnd = make_dialog(&t, owner, box_proc, 0);
    HWND was_active = s.active;
    hwnd->visible = true;
    s.active = hwnd;
    win_paint(hwnd);

    // A modal loop: input goes to the box only, everything else is handled.
    MSG msg;
    while (!box.answer) {
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            win_idle_wait();
            continue;
        }
        if (msg.message == WM_QUIT) {
            // The quit message has been taken off the queue, so it is posted again for the
            // program's own loop, which would otherwise never end.
            PostQuitMessage(static_cast<int>(msg.wParam));
            box.answer = no_answer(type);
            break;
        }
        // Input for other windows is dropped, not saved for later, while their other messages
        // still go through. Key presses for the box are consumed by IsDialogMessage, and the rest
        // are dispatched.
        if ((msg.hwnd == hwnd || !is_input(msg.message)) && !IsDialogMessage(hwnd, &msg))
            DispatchMessage(&msg);
    }
    // The box is destroyed only after the loop, so the handler that stored the answer has finished
    // with the window by then.
    DestroyWindow(hwnd);
    // Messages handled during the loop may have destroyed the window that was active before.
    if (win_alive(was_active))
        s.active = was_active;
    g_box = outer;
    return box.answer;
}
