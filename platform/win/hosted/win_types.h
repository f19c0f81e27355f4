// The Windows services of the hosted back end: the types, message numbers and
// calls a Windows program of the class library sees, with the numeric values
// of the real system so message tables read the same on both back ends.
// Implemented on platform/host by the files beside this one.
#pragma once

#include <cstdint>

#define WINAPI
#define CALLBACK
#define PASCAL
#define FALSE 0
#define TRUE 1

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using SHORT = std::int16_t;
using LONG = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;
using COLORREF = DWORD;
using LPCSTR = const char*;
using LPSTR = char*;

// Declared without bodies, so programs hold only opaque pointers. Distinct types let the compiler
// refuse a window where a device context is expected; icons and cursors share one type and can be
// mixed.
struct win_window;
struct win_dc;
struct win_module;
struct win_brush;
struct win_icon;
struct win_menu;
using HWND = win_window*;
using HDC = win_dc*;
using HINSTANCE = win_module*;
using HBRUSH = win_brush*;
using HICON = win_icon*;
using HCURSOR = win_icon*;
using HMENU = win_menu*;
using HGDIOBJ = void*;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

struct POINT {
    LONG x, y;
};

// Half-open in the drawing code: right and bottom lie just outside, so the width is right - left,
// and a rectangle with right <= left is empty.
struct RECT {
    LONG left, top, right, bottom;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCSTR lpszMenuName;
    // A plain pointer that owns nothing; the window system has its own class_names strings to hold
    // the names.
    LPCSTR lpszClassName;
};

// Takes an unsigned value; a negative LPARAM converts with its low bits intact. The result is
// unsigned too, so a signed coordinate must be cast to SHORT: 0xFFFF is then -1, not 65535.
constexpr WORD LOWORD(std::uintptr_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
// Widens hi to DWORD before the shift, since a WORD promotes to int and 0x8000 << 16 does not fit
// a signed int. MAKELPARAM(10, 20) gives 0x0014000A.
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi)
{
    return static_cast<LPARAM>(static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16));
}
// Red is in the lowest byte: RGB(1, 2, 3) is 0x030201. Each part is masked, not clamped, so 256
// becomes 0.
constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr BYTE GetRValue(COLORREF c) { return static_cast<BYTE>(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return static_cast<BYTE>((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return static_cast<BYTE>((c >> 16) & 0xFF); }
// RGB leaves the top byte zero, so no colour it builds can equal this failure value of SetPixel
// and GetPixel.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Messages.
constexpr UINT WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003,
               WM_SIZE = 0x0005, WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008,
               WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_QUIT = 0x0012, WM_ERASEBKGND = 0x0014,
               WM_SHOWWINDOW = 0x0018, WM_ACTIVATEAPP = 0x001C, WM_NCDESTROY = 0x0082,
               WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102, WM_SYSKEYDOWN = 0x0104,
               WM_SYSKEYUP = 0x0105, WM_INITDIALOG = 0x0110, WM_COMMAND = 0x0111,
               WM_SYSCOMMAND = 0x0112, WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201,
               WM_LBUTTONUP = 0x0202, WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205,
               WM_MBUTTONDOWN = 0x0207, WM_MBUTTONUP = 0x0208;
constexpr WPARAM WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2;
constexpr WPARAM SC_CLOSE = 0xF060, SC_SCREENSAVE = 0xF140;
// Separate bits, combined in the wParam of mouse messages: the left button held with Shift gives
// 0x0005. The host bridge keeps the button bits in win_state and adds the two key bits as it
// posts.
constexpr WPARAM MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008,
                 MK_MBUTTON = 0x0010;

// Virtual keys.
constexpr WPARAM VK_CANCEL = 0x03, VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10,
                 VK_CONTROL = 0x11, VK_MENU = 0x12, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
                 VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_F1 = 0x70;

// Window styles, class styles, show commands.
constexpr DWORD WS_OVERLAPPED = 0x00000000, WS_POPUP = 0x80000000, WS_VISIBLE = 0x10000000,
                WS_CAPTION = 0x00C00000, WS_SYSMENU = 0x00080000, WS_BORDER = 0x00800000,
                WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr UINT CS_VREDRAW = 0x0001, CS_HREDRAW = 0x0002, CS_SAVEBITS = 0x0800;
// The cast starts from an unsigned literal because 0x80000000 is too large for int; the result is
// the most negative int.
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);
constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOW = 5;

// Peek, system metrics, stock objects, drawing modes.
constexpr UINT PM_NOREMOVE = 0x0000, PM_REMOVE = 0x0001;
constexpr int SM_CXSCREEN = 0, SM_CYSCREEN = 1;
// These values index the brush table in gdi.cpp, and GetStockObject uses the first and last as its
// bounds, so table and numbers must change together.
constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4,
              NULL_BRUSH = 5;
// SetROP2 takes the whole range from R2_BLACK to R2_WHITE, including modes not named here. A
// context starts with R2_COPYPEN.
constexpr int R2_BLACK = 1, R2_NOT = 6, R2_XORPEN = 7, R2_COPYPEN = 13, R2_WHITE = 16;

// Message boxes and dialog commands.
constexpr UINT MB_OK = 0x0000, MB_OKCANCEL = 0x0001, MB_YESNO = 0x0004, MB_ICONEXCLAMATION = 0x0030;
constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;

// Carries a number in a pointer, so the result must not be read as a string. The WORD cast keeps
// 16 bits: 32512 becomes the pointer value 0x7F00, and 65537 would become 1.
#define MAKEINTRESOURCE(i)                                                                         \
    (reinterpret_cast<LPSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
// Has the same number as IDI_APPLICATION; the call it is passed to, LoadCursor or LoadIcon, tells
// them apart.
#define IDC_ARROW MAKEINTRESOURCE(32512)

// Window classes and windows.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
BOOL RegisterClass(const WNDCLASS* wc);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR class_name, WNDCLASS* out);
HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR title, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                    void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int command);
BOOL UpdateWindow(HWND hwnd);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL GetWindowRect(HWND hwnd, RECT* out);
BOOL GetClientRect(HWND hwnd, RECT* out);
HWND GetDesktopWindow();
// Receives the host's key presses, characters and close request. It can be null, and the host
// bridge then drops them.
HWND GetActiveWindow();
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

// Messages.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
// Runs the window procedure before returning, unlike PostMessage, which queues. win_paint relies
// on this to finish erasing before it paints.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
void PostQuitMessage(int exit_code);
BOOL PeekMessage(MSG* out, HWND hwnd, UINT first, UINT last, UINT remove);
// Text from the host already arrives as a key press followed by WM_CHAR, both posted by the host
// bridge.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);

// Cursor and screen.
int ShowCursor(BOOL show);
BOOL GetCursorPos(POINT* out);
// While the capturing window is alive, the host bridge sends it the mouse messages wherever the
// pointer is. Their coordinates count from that window's top left corner, so they can be negative.
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
// High bit set while the key is held, as of the message being handled.
SHORT GetKeyState(int virtual_key);
int GetSystemMetrics(int index);

// Drawing.
HDC GetDC(HWND hwnd);
// Returns 1 if dc was out and is now free, 0 otherwise, as on a second release; the window
// argument plays no part. Each GetDC needs its release, because only five contexts exist and GetDC
// returns null when all are out.
int ReleaseDC(HWND hwnd, HDC dc);
int SetROP2(HDC dc, int mode);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);
// Takes client coordinates. Returns 0 for a bad context, null rectangle or null brush, and 1
// otherwise, even if clipping or a hollow brush leaves nothing painted.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
// Gives a pointer into a static table, or null for an unknown index. The caller casts it to HBRUSH
// and must not free it.
HGDIOBJ GetStockObject(int index);

// Dialogs and message boxes.
HWND CreateDialogParam(HINSTANCE instance, LPCSTR template_name, HWND parent, DLGPROC proc,
                       LPARAM init_param);
// Belongs in the message loop ahead of TranslateMessage and DispatchMessage; a message it reports
// as handled must not be dispatched again.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
