// The shell: mode choice, the full-screen window, the closing rules, the
// screen-saver command and the cursor, driven as Windows would drive them.
#include <algorithm>
#include <ostream>

#include "screensaver/tests/saver_fixture.h"

namespace {

using ShellTest = SaverTest;

TEST_F(ShellTest, CommandLineChoosesTheMode)
{
    // "/C" and "c" show that case and the leading sign matter; "/c:1234" and "-c more text" show
    // that whatever follows the first two characters is ignored.
    const struct {
        const char* cmd_line;
        bool configure;
    } cases[] = {
        {"", false},  {"/s", false}, {"-s", false},     {"/C", false},          {"c", false},
        {"/c", true}, {"-c", true},  {"/c:1234", true}, {"-c more text", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cmd_line);
        start_hosted("");
        make_app(c.cmd_line);
        ASSERT_NE(app->MainWindow, nullptr);
        EXPECT_EQ(app->ConfigMode, c.configure ? 1 : 0);
        if (c.configure) {
            EXPECT_EQ(app->MainWindow, app->ConfigWindow);
            EXPECT_EQ(app->SaverWindow, nullptr);
            EXPECT_TRUE(app->MainWindow->IsDialog());
        } else {
            EXPECT_EQ(app->MainWindow, app->SaverWindow);
            EXPECT_EQ(app->ConfigWindow, nullptr);
        }
        // Each case needs a fresh host and desktop, so the fixture is torn down by hand. The
        // framework calls TearDown once more after the body, so it has to bear being run twice.
        TearDown();
    }
}

TEST_F(ShellTest, SaverWindowCoversTheDesktopAndHidesTheCursor)
{
    start_hosted("");
    // This establishes that the desktop is not black beforehand; otherwise the check for level 0
    // below would prove nothing.
    ASSERT_TRUE(screen_all(win_desktop_level()));
    make_app("/s");
    RECT window{}, desktop{};
    ASSERT_TRUE(GetWindowRect(saver_hwnd(), &window));
    GetWindowRect(GetDesktopWindow(), &desktop);
    EXPECT_EQ(window.left, 0);
    EXPECT_EQ(window.top, 0);
    EXPECT_EQ(window.right, desktop.right);
    EXPECT_EQ(window.bottom, desktop.bottom);
    EXPECT_TRUE(screen_all(0)) << "the black class brush paints the whole desktop";
    // The cursor is hidden while the display count is below zero.
    EXPECT_LT(win_cursor_count(), 0);
    EXPECT_EQ(GetActiveWindow(), saver_hwnd());
}

TEST_F(ShellTest, ShellWindowClassPaintsNothing)
{
    start_hosted("");
    // The text is kept in the fixture because InitMainWindow reads lpCmdLine after the
    // application's constructor has returned.
    cmd = "";
    // The base application is used on purpose: its window keeps the null brush and the shell's own
    // class name, both of which the star window replaces.
    auto shell = std::make_unique<TScreenSaverApp>("Shell", vesprin_module(), nullptr, cmd.data(),
                                                   SW_SHOWNORMAL);
    shell->InitInstance();
    ASSERT_NE(shell->SaverWindow, nullptr);
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(vesprin_module(), "_ScreenSaverClass", &wc));
    EXPECT_TRUE(wc.style & CS_SAVEBITS);
    EXPECT_EQ(wc.hIcon, nullptr);
    // The null brush leaves the desktop as it was under the full-screen window.
    EXPECT_TRUE(screen_all(win_desktop_level()));
    // Destroying the application is expected to destroy its window too, whose destructor raises
    // the cursor count back to 0.
    shell.reset();
    EXPECT_EQ(win_cursor_count(), 0);
}

TEST_F(ShellTest, ClosingRules)
{
    start_hosted("");
    make_app("");
    HWND hwnd = saver_hwnd();
    const POINT start = app->SaverWindow->StartCursor;
    // The pointer starts in the middle of the 640 x 480 desktop. The mouse cases below are written
    // around 320, 240, so they mean nothing if this fails.
    ASSERT_EQ(start.x, 320);
    ASSERT_EQ(start.y, 240);
    // Packs a point as a mouse message does, x in the low word and y in the high word, which is
    // how DefWndProc takes it apart.
    auto at = [](int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); };
    const struct {
        const char* what;
        UINT message;
        WPARAM wparam;
        LPARAM lparam;
        bool closes;
    } cases[] = {
        {"key", WM_KEYDOWN, 'A', 0x001E0001, true},
        {"system key", WM_SYSKEYDOWN, VK_MENU, 0x20380001, true},
        {"key up", WM_KEYUP, 'A', 0, false},
        {"character", WM_CHAR, 'a', 1, false},
        {"left button", WM_LBUTTONDOWN, MK_LBUTTON, at(320, 240), true},
        {"right button", WM_RBUTTONDOWN, MK_RBUTTON, at(320, 240), true},
        {"middle button", WM_MBUTTONDOWN, MK_MBUTTON, at(320, 240), true},
        {"button up", WM_LBUTTONUP, 0, at(10, 10), false},
        {"window deactivated", WM_ACTIVATE, WA_INACTIVE, 0, true},
        {"window activated", WM_ACTIVATE, WA_ACTIVE, 0, false},
        {"window click-activated", WM_ACTIVATE, WA_CLICKACTIVE, 0, false},
        {"application deactivated", WM_ACTIVATEAPP, 0, 0, true},
        {"application activated", WM_ACTIVATEAPP, 1, 0, false},
        {"move to the start", WM_MOUSEMOVE, 0, at(320, 240), false},
        {"move one right", WM_MOUSEMOVE, 0, at(321, 240), true},
        {"move one down", WM_MOUSEMOVE, 0, at(320, 241), true},
        {"move far", WM_MOUSEMOVE, 0, at(0, 0), true},
        {"move with left button", WM_MOUSEMOVE, MK_LBUTTON, at(100, 100), false},
        {"move with right button", WM_MOUSEMOVE, MK_RBUTTON, at(100, 100), false},
        {"move with middle button", WM_MOUSEMOVE, MK_MBUTTON, at(100, 100), false},
        {"move with Shift", WM_MOUSEMOVE, MK_SHIFT, at(100, 100), false},
        {"move with Ctrl", WM_MOUSEMOVE, MK_CONTROL, at(100, 100), false},
        {"paint", WM_PAINT, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A WM_CLOSE left in the queue by setup or by the case before would be counted for this
        // one.
        drain_close_for(hwnd);
        // SendMessage runs the window procedure before it returns, while the close is only posted,
        // so the answer has to be looked for in the queue.
        SendMessage(hwnd, c.message, c.wparam, c.lparam);
        EXPECT_EQ(drain_close_for(hwnd), c.closes);
        // The drained WM_CLOSE was removed without being dispatched, so the same window serves for
        // the next case.
        ASSERT_TRUE(IsWindow(hwnd));
    }
}

TEST_F(ShellTest, ScreenSaveCommandIsAnsweredByTheSaver)
{
    start_hosted("");
    make_app("");
    HWND hwnd = saver_hwnd();
    // All sixteen values of the low four bits are tried, 0xF140 to 0xF14F, since WMSysCommand
    // masks them off.
    for (WPARAM low = 0; low < 16; ++low) {
        SCOPED_TRACE(low);
        EXPECT_EQ(SendMessage(hwnd, WM_SYSCOMMAND, SC_SCREENSAVE | low, 0), 1);
        EXPECT_FALSE(drain_close_for(hwnd));
    }
    // Other commands take the normal path: SC_CLOSE asks the window to close.
    EXPECT_EQ(SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
    EXPECT_TRUE(drain_close_for(hwnd));
}

TEST_F(ShellTest, CursorHiddenFromConstructionToDestruction)
{
    start_hosted("");
    {
        // The object alone is made here, with no window created for it, so the change in the count
        // comes from its constructor.
        TStarSphereWindow window(nullptr, star_sphere_name);
        EXPECT_EQ(win_cursor_count(), -1);
    }
    EXPECT_EQ(win_cursor_count(), 0);
}

TEST_F(ShellTest, IdleActionAnimatesOnlyInSaverMode)
{
    start_hosted("");
    make_app("/c");
    app->IdleAction();  // nothing to animate, nothing to crash on
    EXPECT_EQ(app->SaverWindow, nullptr);
    // The second half needs a new host and application, since the mode is chosen once, while the
    // main window is made.
    TearDown();

    start_hosted("");
    make_app("/s");
    app->IdleAction();
    app->IdleAction();
    // Angle starts at 1 and each step adds one. make_app does not run the message loop, so the two
    // calls above are the only steps.
    EXPECT_EQ(sphere().Angle, 3);
}

// ---- whole runs with scripted input ---------------------------------------

struct scripted_end {
    // This also becomes the last part of the test's name, so it must be unique within its suite
    // and hold only letters, digits and underscores.
    const char* what;
    // One event a line: the time in milliseconds, the action, then its arguments.
    const char* script;
    // Lets the test framework print a case by its name.
    friend std::ostream& operator<<(std::ostream& out, const scripted_end& e)
    {
        return out << e.what;
    }
};

class ScriptedEnd : public SaverTest, public ::testing::WithParamInterface<scripted_end> {};

TEST_P(ScriptedEnd, EndsTheSaverWithStatusZero)
{
    start_hosted(GetParam().script);
    EXPECT_EQ(run_program("/s"), 0);
    EXPECT_EQ(win_cursor_count(), 0) << "the cursor is shown again at the end";
    // It ran until the input at 500 ms: ten steps, one frame each.
    EXPECT_GE(frames.size(), 9u);
    // Animation is paced at 20 slots a second, so a slot is 50 ms and 500 ms hold ten. The limits
    // leave a little room for the frames at the start and the end.
    EXPECT_LE(frames.size(), 12u);
}

// In each script the event meant to end the run is the one at 500 ms. Earlier moves must leave the
// saver running, or it would fall short of nine frames; a move to 320, 240 does so because it
// matches StartCursor.
INSTANTIATE_TEST_SUITE_P(
    Input, ScriptedEnd,
    ::testing::Values(
        scripted_end{"key", "500 key space\n"}, scripted_end{"escape", "500 key esc\n"},
        scripted_end{"alt_key", "500 key alt+x\n"}, scripted_end{"left", "500 down left\n"},
        scripted_end{"right", "500 down right\n"}, scripted_end{"middle", "500 down middle\n"},
        scripted_end{"move", "0 move 320 240\n500 move 100 100\n"},
        scripted_end{"window_closed", "500 close\n"},
        scripted_end{"move_to_the_start_first", "0 move 320 240\n200 move 320 240\n500 key a\n"},
        // The host's first report says where its pointer is.
        scripted_end{"pointer_placed_first", "100 move 37 41\n500 key a\n"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SaverTest, EmptyCommandLineRunsTheSaverFullScreen)
{
    start_hosted("300 key enter\n");
    EXPECT_EQ(run_program(""), 0);
    ASSERT_FALSE(frames.empty());
    // The first frame is the black window before any star, with no cursor.
    const host_frame& first = frames.front();
    EXPECT_EQ(first.width, 640);
    EXPECT_EQ(first.height, 480);
    EXPECT_TRUE(std::all_of(first.pixels.begin(), first.pixels.end(),
                            [](std::uint8_t p) { return p == 0; }));
    // 200 is 0xC8, repeated here for red, green and blue.
    EXPECT_EQ(first.palette[200], 0xC8C8C8u) << "palette index is the grey level";
}

TEST_F(SaverTest, LossOfActivationEndsTheSaver)
{
    start_hosted("");
    make_app("/s");
    // The empty script brings no input, so the loop below can end only because of this
    // deactivation. DefWndProc answers it by posting WM_CLOSE.
    win_switch_away();
    app->MessageLoop();
    EXPECT_EQ(app->Status, 0);
    EXPECT_EQ(app->MainWindow, app->SaverWindow);
    // The window object must outlive its system window here, since saver_hwnd reads the handle
    // through app->SaverWindow.
    EXPECT_FALSE(IsWindow(saver_hwnd()));
}

TEST_F(SaverTest, PreviewRequestEndsAtOnce)
{
    for (const char* cmd_line : {"/p", "/p 1234", "-p"}) {
        SCOPED_TRACE(cmd_line);
        start_hosted("");
        EXPECT_EQ(run_program(cmd_line), 0);
        // The frame hook was set before the run, so an empty list means that no frame was
        // presented at all.
        EXPECT_TRUE(frames.empty());
        EXPECT_TRUE(screen_all(win_desktop_level())) << "no window was shown";
        EXPECT_EQ(win_cursor_count(), 0);
        TearDown();
    }
}

TEST_F(SaverTest, ConfigureModeShowsTheDialogUntilOk)
{
    start_hosted("500 key enter\n");
    EXPECT_EQ(run_program("/c"), 0);
    ASSERT_FALSE(frames.empty());
    // The dialog sits in the middle of the desktop with the cursor shown.
    const host_frame& f = frames.back();
    // Pixels are stored row by row, so this is x = 250, y = 245: inside the dialog, below its text
    // and above the buttons, which begin at y = 259.
    EXPECT_EQ(f.pixels[245 * 640 + 250], 192) << "dialog face";
    EXPECT_EQ(f.pixels[10 * 640 + 10], win_desktop_level()) << "desktop around it";
    EXPECT_EQ(win_cursor_count(), 0);
}

class ConfigureEnd : public SaverTest, public ::testing::WithParamInterface<scripted_end> {};

// The dialog's OK and Cancel, by key or by click (the buttons sit at
// 212-300 and 340-428 across, 259-287 down), and the host window's close.
TEST_P(ConfigureEnd, EndsConfigureModeWithStatusZero)
{
    start_hosted(GetParam().script);
    EXPECT_EQ(run_program("-c"), 0);
    // It stayed until the input at 300 ms and no longer.
    EXPECT_GE(frames.size(), 5u);
    // At 50 ms a slot, 300 ms hold six frames; the limits allow for a few at the edges.
    EXPECT_LE(frames.size(), 9u);
}

// The pointer is first parked at 1, 1, away from the dialog. The clicks at 250, 270 and 380, 270
// then press and release inside OK and Cancel, and both buttons must give status 0.
INSTANTIATE_TEST_SUITE_P(
    Input, ConfigureEnd,
    ::testing::Values(
        scripted_end{"escape", "300 key esc\n"},
        scripted_end{"click_ok", "0 move 1 1\n300 move 250 270\n310 down left\n320 up left\n"},
        scripted_end{"click_cancel", "0 move 1 1\n300 move 380 270\n310 down left\n320 up left\n"},
        scripted_end{"window_closed", "300 close\n"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SaverTest, MissingDialogTemplateIsReported)
{
    // This module has a name but no strings and no dialogs, so the configure dialog finds no
    // template. The module handle is a pointer to it, so it has to outlive both runs.
    win_module bare{"BARE", {}, {}};
    // "No" to "OK to proceed ?" ends the program with the error.
    start_hosted("300 key n\n");
    // The error code itself becomes the program's status, unlike the 0 of a normal end.
    EXPECT_EQ(run_program("/c", &bare), EM_INVALIDWINDOW);
    // The second answer needs a new host, because the script is given when the host starts.
    TearDown();
    // "Yes" cannot proceed without a main window either; it ends the same way.
    start_hosted("300 key y\n");
    EXPECT_EQ(run_program("/c", &bare), EM_INVALIDWINDOW);
}

}  // namespace
