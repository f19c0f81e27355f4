// The screen-saver shell's application and window.
#include "screensaver/screen_saver.h"

#include <cstring>

// Case matters and only the first two characters count: "/c:1234" asks for configure mode, "/C"
// does not. A null line gives false, and strncmp stops at the NUL of a shorter one.
bool screen_saver_config_request(const char* cmd_line)
{
    return cmd_line &&
           (std::strncmp(cmd_line, "/c", 2) == 0 || std::strncmp(cmd_line, "-c", 2) == 0);
}

// ---- TScreenSaverApp -----------------------------------------------------

TScreenSaverApp::TScreenSaverApp(const char* name, HINSTANCE instance, HINSTANCE prev_instance,
                                 LPSTR cmd_line, int cmd_show)
    : TApplication(name, instance, prev_instance, cmd_line, cmd_show)
{
}

void TScreenSaverApp::InitMainWindow()
{
    // The virtual Init calls may make no window, as the base InitConfigWindow does; MainWindow
    // then keeps the value it had.
    if (screen_saver_config_request(lpCmdLine)) {
        ConfigMode = 1;
        InitConfigWindow();
        if (ConfigWindow)
            MainWindow = ConfigWindow;
    } else {
        ConfigMode = 0;
        InitSaverWindow();
        if (SaverWindow)
            MainWindow = SaverWindow;
    }
}

void TScreenSaverApp::IdleAction()
{
    // In configure mode SaverWindow stays null; the second test also covers a derived
    // InitSaverWindow that made no window.
    if (ConfigMode == 0 && SaverWindow)
        SaverWindow->AnimateScreen();
}

void TScreenSaverApp::InitSaverWindow()
{
    SaverWindow = new TScreenSaverWindow(nullptr, nullptr, nullptr);
}

// ---- TScreenSaverWindow --------------------------------------------------

TScreenSaverWindow::TScreenSaverWindow(TWindowsObject* parent, const char* title, TModule* module)
    : TWindow(parent, title, module)
{
    // ShowCursor keeps a count, so this call has to be balanced by the one in the destructor.
    ShowCursor(FALSE);
    Attr.Style = WS_POPUP;
    SetResponse(WM_SYSCOMMAND, [this](RTMessage msg) { WMSysCommand(msg); });
}

TScreenSaverWindow::~TScreenSaverWindow() { ShowCursor(TRUE); }

void TScreenSaverWindow::GetWindowClass(WNDCLASS& wc)
{
    TWindow::GetWindowClass(wc);
    wc.hIcon = nullptr;
    wc.style |= CS_SAVEBITS;
    // With the null brush nothing is painted behind the window; a derived class that wants a
    // background sets its brush after calling this.
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

void TScreenSaverWindow::SetupWindow()
{
    TWindow::SetupWindow();
    GetCursorPos(&StartCursor);
    RECT desktop{};
    GetWindowRect(GetDesktopWindow(), &desktop);
    // The desktop starts at 0, 0, so its right and bottom are its size.
    MoveWindow(HWindow, desktop.left, desktop.top, desktop.right, desktop.bottom, TRUE);
}

void TScreenSaverWindow::DefWndProc(RTMessage msg)
{
    bool close = false;
    switch (msg.Message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            close = true;
            break;
        case WM_ACTIVATE:
            // The high word carries the minimised flag on 32-bit Windows.
            close = LOWORD(msg.WParam) == WA_INACTIVE;
            break;
        case WM_ACTIVATEAPP:
            close = msg.WParam == 0;
            break;
        case WM_MOUSEMOVE: {
            // The halves are signed 16-bit numbers: 0xFFFF is -1, not 65535.
            const auto x = static_cast<std::int16_t>(LOWORD(static_cast<WPARAM>(msg.LParam)));
            const auto y = static_cast<std::int16_t>(HIWORD(static_cast<WPARAM>(msg.LParam)));
            // StartCursor is in screen coordinates and the message in client ones; they agree
            // because the popup has no border and sits at 0, 0. A report of the starting point
            // itself is no move, and a held button, Shift or Ctrl makes WParam nonzero, which
            // keeps the window open.
            close = (x != StartCursor.x || y != StartCursor.y) && msg.WParam == 0;
            break;
        }
        default:
            break;
    }
    // The close is posted, not carried out here, so the window still exists while the message goes
    // on to TWindow::DefWndProc.
    if (close)
        PostMessage(HWindow, WM_CLOSE, 0, 0);
    TWindow::DefWndProc(msg);
}

void TScreenSaverWindow::WMSysCommand(RTMessage msg)
{
    // The mask drops the low four bits, so 0xF14F still counts as SC_SCREENSAVE, 0xF140.
    if ((msg.WParam & 0xFFF0) == SC_SCREENSAVE)
        msg.Result = 1;
    else
        DefWndProc(msg);
}
