// The class library over the hosted Windows: start-up, the message loop and
// its idle hook, class registration, response functions and dialogs; and the
// hosted system's drawing and host input.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/win/classlib.h"
#include "platform/win/hosted/win_hosted.h"

namespace {

// Records what the class library does to a window, so the tests can check the calls and messages
// afterwards.
class TestWindow : public TWindow {
public:
    using TWindow::TWindow;
    const char* GetClassName() override { return "TestWindow"; }
    void GetWindowClass(WNDCLASS& wc) override
    {
        // The base fills in the structure first; the two fields set after it are the ones the
        // class registration test reads back.
        TWindow::GetWindowClass(wc);
        wc.style = CS_SAVEBITS;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH));
    }
    void SetupWindow() override
    {
        ++setups;
        // Shows whether the handle already named a live window when SetupWindow ran.
        existed_at_setup = IsWindow(HWindow);
    }
    void DefWndProc(RTMessage msg) override
    {
        // Messages taken by a response function don't come this way, so seen lists what was left
        // for default handling.
        seen.push_back(msg.Message);
        TWindow::DefWndProc(msg);
    }
    int setups = 0;
    bool existed_at_setup = false;
    std::vector<UINT> seen;
};

class TestApp : public TApplication {
public:
    TestApp(HINSTANCE module) : TApplication("Test", module, nullptr, cmd, SW_SHOWNORMAL) {}
    void InitMainWindow() override { MainWindow = window = new TestWindow(nullptr, "Test"); }
    void IdleAction() override
    {
        // The count is raised before the comparison, so with quit_after = 3 the third idle call
        // posts the quit. With 0 there is no match, as the first value compared is 1.
        if (++idles == quit_after)
            PostQuitMessage(7);
    }
    char cmd[1] = {0};
    TestWindow* window = nullptr;
    int idles = 0;
    int quit_after = 3;
};

class ClassLibTest : public ::testing::Test {
protected:
    // Each test gets a fresh 640 x 480 desktop; the pixel positions and loops below rely on that
    // size.
    void SetUp() override { win_start(640, 480); }
    void TearDown() override
    {
        // The window system goes down before the host it may be showing on.
        win_stop();
        host_set_frame_hook(nullptr);
        host_stop();
    }
    win_module module{"TEST", {}, {}};
};

TEST_F(ClassLibTest, LoopIdlesOnAnEmptyQueueAndEndsOnQuitWithItsCode)
{
    TestApp app(&module);
    app.Run();
    // The queue holds nothing at the start, so the loop idles until the third call posts the quit,
    // and the 7 given there arrives as Status.
    EXPECT_EQ(app.idles, 3);
    EXPECT_EQ(app.Status, 7);
}

TEST_F(ClassLibTest, WindowClassComesFromTheObject)
{
    TestApp app(&module);
    // Creates the main window without entering the loop, so no idle call can quit in the middle of
    // the checks.
    app.InitInstance();
    ASSERT_EQ(app.Status, 0);
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(&module, "TestWindow", &wc));
    EXPECT_EQ(wc.style, CS_SAVEBITS);
    EXPECT_EQ(wc.hbrBackground, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
    EXPECT_EQ(app.window->setups, 1);
    EXPECT_TRUE(app.window->existed_at_setup);
    // Shown with the class brush.
    RECT r{};
    GetWindowRect(app.window->HWindow, &r);
    // One pixel in from the corner. DKGRAY_BRUSH is the grey of level 64, while the bare desktop
    // is 0x80, or 128, so the value proves the window was painted.
    EXPECT_EQ(win_screen_pixel(r.left + 1, r.top + 1), 64);
    // A second window of the class reuses the registration.
    TestWindow second(nullptr, "Second");
    EXPECT_TRUE(second.Create());
}

TEST_F(ClassLibTest, ResponseFunctionsTakeTheirMessagesAndTheRestGoesToDefWndProc)
{
    struct Responding : TestWindow {
        Responding() : TestWindow(nullptr, "R")
        {
            // The function captures this, so the window object must stay in place while messages
            // can reach it.
            SetResponse(WM_COMMAND, [this](RTMessage msg) {
                ++commands;
                msg.Result = 42;
            });
        }
        int commands = 0;
    };
    TestApp app(&module);
    Responding w;
    ASSERT_TRUE(w.Create());
    // The 42 put in msg.Result has to come back as the return value of SendMessage.
    EXPECT_EQ(SendMessage(w.HWindow, WM_COMMAND, 1, 0), 42);
    SendMessage(w.HWindow, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(w.commands, 1);
    // The handled WM_COMMAND must not reach default handling as well, while WM_KEYDOWN, which has
    // no response function, must reach it once.
    EXPECT_EQ(std::count(w.seen.begin(), w.seen.end(), WM_COMMAND), 0);
    EXPECT_EQ(std::count(w.seen.begin(), w.seen.end(), WM_KEYDOWN), 1);
}

TEST_F(ClassLibTest, ClosingTheMainWindowEndsTheLoop)
{
    TestApp app(&module);
    app.quit_after = 0;  // never quits by itself
    app.InitInstance();
    // Kept apart, because the window object's own HWindow is expected to be null after the close.
    HWND hwnd = app.window->HWindow;
    PostMessage(hwnd, WM_CLOSE, 0, 0);
    // With idle quitting turned off, the close is what has to end this loop; if it didn't, the
    // test would hang and not fail.
    app.MessageLoop();
    EXPECT_EQ(app.Status, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(app.window->HWindow, nullptr);
}

TEST_F(ClassLibTest, DialogsComeFromTheModulesTemplates)
{
    const win_dialog_template ask{
        "ASK",
        "Ask",
        100,
        40,
        {{win_dialog_item::kind::default_button, "OK", IDOK, 10, 10, 40, 14}}};
    // The module stores a pointer to the template, so ask must outlive the dialogs made from it.
    module.dialogs.push_back(&ask);
    TestApp app(&module);
    TDialog found(nullptr, "ask");  // resource names ignore case
    ASSERT_TRUE(found.Create());
    EXPECT_TRUE(IsWindow(found.HWindow));
    SendMessage(found.HWindow, WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(found.HWindow, nullptr) << "Cancel closes it";
    TDialog missing(nullptr, "NOSUCH");
    EXPECT_FALSE(missing.Create());
    EXPECT_EQ(missing.Status, EM_INVALIDWINDOW);
}

TEST_F(ClassLibTest, PixelsAreGreyLevelsClippedToTheWindow)
{
    TestApp app(&module);
    TestWindow w(nullptr, "W");
    // A popup at (100, 50), 20 wide and 10 high, so client pixel (3, 4) is screen pixel (103, 54).
    w.Attr = {WS_POPUP, 0, 100, 50, 20, 10};
    ASSERT_TRUE(w.Create());
    HDC dc = GetDC(w.HWindow);
    ASSERT_NE(dc, nullptr);
    // Greys keep their level. Red and blue show that channels are weighted: a plain average would
    // give 85 for both, not 77 and 28.
    const struct {
        COLORREF colour;
        int level;
    } colours[] = {{RGB(0, 0, 0), 0},
                   {RGB(78, 78, 78), 78},
                   {RGB(255, 255, 255), 255},
                   {RGB(255, 0, 0), 77},
                   {RGB(0, 0, 255), 28}};
    for (const auto& c : colours) {
        EXPECT_EQ(SetPixel(dc, 3, 4, c.colour), RGB(c.level, c.level, c.level));
        EXPECT_EQ(win_screen_pixel(103, 54), c.level);
    }
    // One point just past each edge, as the last valid column is 19 and the last row 9, and one
    // beyond the whole screen.
    const int outside[][2] = {{-1, 0}, {0, -1}, {20, 0}, {0, 10}, {5000, 5000}};
    for (const auto& p : outside)
        EXPECT_EQ(SetPixel(dc, p[0], p[1], RGB(9, 9, 9)), CLR_INVALID);
    // Nothing else in this test draws level 9, so finding it anywhere means a clipped pixel
    // leaked. Without clipping, (20, 0) would land on screen pixel (120, 50).
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_NE(win_screen_pixel(x, y), 9);
    ReleaseDC(w.HWindow, dc);
    EXPECT_EQ(SetPixel(dc, 3, 4, RGB(1, 1, 1)), CLR_INVALID) << "a released context draws nothing";
}

// Host input arrives as the window messages Windows sends, in client
// coordinates with the button and Shift/Ctrl flags.
TEST_F(ClassLibTest, HostInputBecomesWindowMessages)
{
    host_options o;
    o.backend = "headless";
    o.script = std::string(SUITE_BINARY_DIR) + "/classlib_input.txt";
    // The first move, to (5, 5), is outside the window and must give no message. The move to (110,
    // 60) is the first one expected, as client point (10, 10).
    std::ofstream(o.script) << "0 move 5 5\n0 move 110 60\n0 down left\n0 move 112 61\n0 up left\n"
                               "0 key shift+f1\n0 key q\n0 close\n";
    std::string error;
    ASSERT_TRUE(host_start(o, error)) << error;
    win_show_on_host();
    TestApp app(&module);
    TestWindow w(nullptr, "W");
    w.Attr = {WS_POPUP, 0, 100, 50, 100, 100};
    ASSERT_TRUE(w.Create());
    w.Show(SW_SHOW);
    std::vector<MSG> got;
    MSG msg;
    // The first call finds the queue empty and pulls in the scripted input. Messages are collected
    // but not dispatched, so WM_CLOSE is recorded and the window stays alive.
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        got.push_back(msg);
    const struct {
        UINT message;
        WPARAM wparam;
        LPARAM lparam;  // -1: not checked
    } want[] = {
        {WM_MOUSEMOVE, 0, MAKELPARAM(10, 10)},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10)},
        {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(12, 11)},
        {WM_LBUTTONUP, 0, MAKELPARAM(12, 11)},
        {WM_KEYDOWN, VK_SHIFT, -1},
        {WM_KEYDOWN, VK_F1, -1},
        {WM_KEYDOWN, 'Q', -1},
        {WM_CHAR, 'q', -1},
        {WM_CLOSE, 0, 0},
    };
    // Stops the test on a mismatch, so the loop below can't read past the end of want.
    ASSERT_EQ(got.size(), std::size(want));
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].hwnd, w.HWindow);
        EXPECT_EQ(got[i].message, want[i].message);
        EXPECT_EQ(got[i].wParam, want[i].wparam);
        if (want[i].lparam != -1) {
            EXPECT_EQ(got[i].lParam, want[i].lparam);
        }
    }
    POINT p{};
    GetCursorPos(&p);
    // The cursor stays in screen coordinates, although the last mouse message carried the client
    // point (12, 11).
    EXPECT_EQ(p.x, 112);
    EXPECT_EQ(p.y, 61);
}

}  // namespace
