// Hosted dialogs from a module's templates, their default keyboard and
// mouse handling (OK and Cancel), and the modal message box.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win/hosted/win_internal.h"
#include "platform/win/winapi.h"

namespace {

constexpr int caption_px = 18;
constexpr int dlu_x_px = 2, dlu_y_px = 2;  // pixels per dialog unit
constexpr std::uint8_t face = 192, ink = 0, title_bar = 64, paper = 255;

bool same_name(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) !=
            std::toupper(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

RECT item_rect(HWND dlg, const win_dialog_item& item)
{
    const RECT c = win_client_rect_screen(dlg);
    const LONG x = c.left + item.x * dlu_x_px, y = c.top + caption_px + item.y * dlu_y_px;
    return {x, y, x + item.width * dlu_x_px, y + item.height * dlu_y_px};
}

void frame_rect(const RECT& r, std::uint8_t level, int thickness)
{
    for (int t = 0; t < thickness; ++t) {
        win_fill_screen_rect({r.left + t, r.top + t, r.right - t, r.top + t + 1}, level);
        win_fill_screen_rect({r.left + t, r.bottom - t - 1, r.right - t, r.bottom - t}, level);
        win_fill_screen_rect({r.left + t, r.top + t, r.left + t + 1, r.bottom - t}, level);
        win_fill_screen_rect({r.right - t - 1, r.top + t, r.right - t, r.bottom - t}, level);
    }
}

void draw_button(const RECT& r, const char* text, bool is_default)
{
    win_fill_screen_rect(r, paper);
    frame_rect(r, ink, is_default ? 2 : 1);
    const int tx = r.left + std::max<int>(2, ((r.right - r.left) - win_text_width(text)) / 2);
    win_draw_text(tx, r.top + ((r.bottom - r.top) - 16) / 2, text, ink, r.right - 2);
}

// The frame and caption every hosted dialog and message box has.
void draw_frame(HWND hwnd)
{
    const RECT c = win_client_rect_screen(hwnd);
    win_fill_screen_rect(c, face);
    win_fill_screen_rect({c.left, c.top, c.right, c.top + caption_px}, title_bar);
    frame_rect(c, ink, 1);
    win_draw_text(c.left + 6, c.top + 1, hwnd->title.c_str(), paper, c.right - 4);
}

void paint_dialog(HWND hwnd)
{
    draw_frame(hwnd);
    for (const auto& item : hwnd->dialog->items) {
        const RECT r = item_rect(hwnd, item);
        if (item.type == win_dialog_item::kind::text)
            win_draw_text(r.left, r.top, item.text, ink, r.right);
        else
            draw_button(r, item.text, item.type == win_dialog_item::kind::default_button);
    }
}

int button_at(HWND hwnd, LPARAM lparam)
{
    const RECT c = win_client_rect_screen(hwnd);
    const int x = c.left + static_cast<std::int16_t>(LOWORD(static_cast<WPARAM>(lparam)));
    const int y = c.top + static_cast<std::int16_t>(HIWORD(static_cast<WPARAM>(lparam)));
    for (const auto& item : hwnd->dialog->items) {
        if (item.type == win_dialog_item::kind::text)
            continue;
        const RECT r = item_rect(hwnd, item);
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
            return item.id;
    }
    return 0;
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
    HWND hwnd = w.get();
    s.windows.push_back(std::move(w));
    return hwnd;
}

}  // namespace

LRESULT win_dialog_window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (hwnd->dialog_proc && hwnd->dialog_proc(hwnd, message, wparam, lparam))
        return 0;
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            paint_dialog(hwnd);
            return 0;
        case WM_LBUTTONUP:
            if (const int id = button_at(hwnd, lparam))
                SendMessage(hwnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
            return 0;
        case WM_KEYDOWN:
            if (wparam == VK_RETURN)
                SendMessage(hwnd, WM_COMMAND, IDOK, 0);
            if (wparam == VK_ESCAPE)
                SendMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
            return 0;
        case WM_CLOSE:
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
    for (const auto* t : instance->dialogs)
        if (t && t->name && same_name(t->name, template_name))
            found = t;
    if (!found)
        return nullptr;
    HWND hwnd = make_window(found->caption, found->width * dlu_x_px,
                            caption_px + found->height * dlu_y_px, win_dialog_window_proc, parent);
    hwnd->dialog = found;
    hwnd->dialog_proc = proc;
    if (proc)
        proc(hwnd, WM_INITDIALOG, 0, init_param);
    return win_alive(hwnd) ? hwnd : nullptr;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg)
{
    if (!msg || !win_alive(dialog) || msg->hwnd != dialog)
        return FALSE;
    if (msg->message != WM_KEYDOWN)
        return FALSE;
    SendMessage(dialog, msg->message, msg->wParam, msg->lParam);
    return TRUE;
}

// ---- message box ---------------------------------------------------------

namespace {

struct message_box_state {
    UINT type;
    std::string text;
    int answer;
};
message_box_state* g_box;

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

RECT box_button(HWND hwnd, int index, int count)
{
    const RECT c = win_client_rect_screen(hwnd);
    const int w = 60, gap = 16, total = count * w + (count - 1) * gap;
    const LONG x = c.left + ((c.right - c.left) - total) / 2 + index * (w + gap);
    return {x, c.bottom - 34, x + w, c.bottom - 12};
}

LRESULT box_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    message_box_state& box = *g_box;
    const bool two = (box.type & 0xF) != MB_OK;
    switch (message) {
        case WM_PAINT: {
            draw_frame(hwnd);
            const RECT c = win_client_rect_screen(hwnd);
            int y = c.top + caption_px + 12;
            std::size_t start = 0;
            while (start <= box.text.size()) {
                std::size_t end = box.text.find('\n', start);
                if (end == std::string::npos)
                    end = box.text.size();
                win_draw_text(c.left + 16, y, box.text.substr(start, end - start).c_str(), ink,
                              c.right - 8);
                y += 16;
                start = end + 1;
            }
            const bool yesno = (box.type & 0xF) == MB_YESNO;
            draw_button(box_button(hwnd, 0, two ? 2 : 1), yesno ? "Yes" : "OK", true);
            if (two)
                draw_button(box_button(hwnd, 1, 2), yesno ? "No" : "Cancel", false);
            return 0;
        }
        case WM_KEYDOWN:
            if (wparam == VK_RETURN || wparam == 'Y')
                box.answer = yes_answer(box.type);
            if (wparam == VK_ESCAPE || wparam == 'N')
                box.answer = no_answer(box.type);
            return 0;
        case WM_LBUTTONUP: {
            const RECT c = win_client_rect_screen(hwnd);
            const POINT p{c.left + static_cast<std::int16_t>(LOWORD(static_cast<WPARAM>(lparam))),
                          c.top + static_cast<std::int16_t>(HIWORD(static_cast<WPARAM>(lparam)))};
            for (int i = 0; i < (two ? 2 : 1); ++i) {
                const RECT r = box_button(hwnd, i, two ? 2 : 1);
                if (p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom)
                    box.answer = i == 0 ? yes_answer(box.type) : no_answer(box.type);
            }
            return 0;
        }
        case WM_CLOSE:
            box.answer = no_answer(box.type);
            return 0;
        default:
            return DefWindowProc(hwnd, message, wparam, lparam);
    }
}

bool is_input(UINT message)
{
    return (message >= WM_KEYDOWN && message <= WM_SYSKEYUP) ||
           (message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP);
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    auto& s = win_state();
    message_box_state box{type, text ? text : "", 0};
    // The box is also written out: whoever starts the program from a
    // terminal sees why it stopped.
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "Error", box.text.c_str());
    if (!s.hosted)
        return no_answer(type);  // nobody to ask

    message_box_state* outer = g_box;
    g_box = &box;
    int width = 240;
    for (std::size_t start = 0; start <= box.text.size();) {
        std::size_t end = box.text.find('\n', start);
        if (end == std::string::npos)
            end = box.text.size();
        width = std::max(width, 32 + win_text_width(box.text.substr(start, end - start).c_str()));
        start = end + 1;
    }
    HWND hwnd =
        make_window(caption ? caption : "Error", std::min(width, s.width), 120, box_proc, owner);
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
            PostQuitMessage(static_cast<int>(msg.wParam));
            box.answer = no_answer(type);
            break;
        }
        if (msg.hwnd == hwnd || !is_input(msg.message))
            DispatchMessage(&msg);
    }
    DestroyWindow(hwnd);
    if (win_alive(was_active))
        s.active = was_active;
    g_box = outer;
    return box.answer;
}
