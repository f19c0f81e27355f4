// A hosted dialog worked as a Windows 3.x dialog, through the host's input:
// the keys move the focus and press buttons; a button held with the mouse
// looks sunken and counts only when the mouse comes up on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/tests/scripted_host.h"
#include "platform/win/hosted/win_internal.h"
#include "platform/win/winapi.h"

namespace {

constexpr int help_id = 9;

// 200 x 60 units (400 x 138 pixels with the caption), centred on 640 x 480:
// its client area starts at (120, 171), the items 18 pixels below that.
const win_dialog_template three_buttons{
    "ASK",
    "Ask",
    200,
    60,
    {
        {win_dialog_item::kind::text, "Go on?", -1, 10, 6, 100, 10},
        {win_dialog_item::kind::default_button, "OK", IDOK, 10, 30, 50, 14},
        {win_dialog_item::kind::button, "Cancel", IDCANCEL, 75, 30, 50, 14},
        {win_dialog_item::kind::button, "Help", help_id, 140, 30, 50, 14},
    },
};

// Screen rectangles of the buttons: x from 120 + 2 * x units, y from 189 + 2 * y.
constexpr RECT ok_rect{140, 249, 240, 277}, cancel_rect{270, 249, 370, 277},
    help_rect{400, 249, 500, 277};

std::vector<int> g_commands;

INT_PTR record_commands(HWND, UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_COMMAND)
        g_commands.push_back(LOWORD(wparam));
    return FALSE;
}

class HostedDialog : public ::testing::Test {
protected:
    void TearDown() override
    {
        win_stop();
        host_stop();
    }

    // The host scripted with `script`, a fresh desktop and the dialog shown.
    void start(const std::string& script)
    {
        std::string error;
        ASSERT_TRUE(start_scripted_host("hosted_dialog", script, error)) << error;
        win_start(640, 480);
        win_show_on_host();
        module.dialogs = {&three_buttons};
        g_commands.clear();
        dialog = CreateDialogParam(&module, "ASK", nullptr, record_commands, 0);
        ASSERT_NE(dialog, nullptr);
        ShowWindow(dialog, SW_SHOW);
    }

    // The message loop a dialog's application runs, until `ms` on the clock.
    void run_until(std::uint64_t ms)
    {
        MSG msg;
        while (host_now_ms() < ms) {
            if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
                win_idle_wait();
                continue;
            }
            if (!IsDialogMessage(dialog, &msg))
                DispatchMessage(&msg);
        }
    }

    // The item index of the focused button, as the dialog shows it: the
    // dotted rectangle's top-left dot, two pixels left of and one above the
    // centred text, is black on that button alone.
    static int shown_focus()
    {
        int found = -1, count = 0;
        const RECT rects[] = {ok_rect, cancel_rect, help_rect};
        const int text_px[] = {16, 48, 32};
        for (int i = 0; i < 3; ++i) {
            const RECT& r = rects[i];
            const int tx = r.left + (100 - text_px[i]) / 2, ty = r.top + 6;
            if (win_screen_pixel(tx - 2, ty - 1) == 0) {
                found = i + 1;
                ++count;
            }
        }
        return count == 1 ? found : -count;
    }

    win_module module{"TEST", {}, {}};
    HWND dialog = nullptr;
};

struct key_case {
    const char* name;
    std::vector<const char*> keys;  // script key names, one every 100 ms
    int focus;                      // item index of the focused button after them
    std::vector<int> commands;      // what the dialog was told
};

class DialogKeys : public HostedDialog, public ::testing::WithParamInterface<key_case> {};

TEST_P(DialogKeys, MoveTheFocusAndPress)
{
    const key_case& c = GetParam();
    std::string script;
    int at = 100;
    for (const char* k : c.keys) {
        script += std::to_string(at) + " key " + k + "\n";
        at += 100;
    }
    start(script);
    EXPECT_EQ(dialog->focus, 1) << "the focus starts on the first button";
    EXPECT_EQ(shown_focus(), 1);
    run_until(static_cast<std::uint64_t>(at));
    EXPECT_EQ(g_commands, c.commands);
    EXPECT_EQ(dialog->focus, c.focus);
    EXPECT_EQ(shown_focus(), c.focus);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DialogKeys,
    ::testing::Values(
        key_case{"enter", {"enter"}, 1, {IDOK}}, key_case{"space", {"space"}, 1, {IDOK}},
        key_case{"esc", {"esc"}, 1, {IDCANCEL}}, key_case{"other_key", {"a", "f1"}, 1, {}},
        key_case{"tab_space", {"tab", "space"}, 2, {IDCANCEL}},
        // The default goes with the focus among the buttons.
        key_case{"tab_enter", {"tab", "enter"}, 2, {IDCANCEL}},
        key_case{"tab_esc", {"tab", "tab", "esc"}, 3, {IDCANCEL}},
        key_case{"tab_tab_space", {"tab", "tab", "space"}, 3, {help_id}},
        key_case{"tab_round", {"tab", "tab", "tab", "enter"}, 1, {IDOK}},
        key_case{"shift_tab_round", {"shift+tab", "space"}, 3, {help_id}},
        key_case{"shift_tab_twice", {"shift+tab", "shift+tab", "enter"}, 2, {IDCANCEL}},
        key_case{"tab_and_back", {"tab", "shift+tab", "enter"}, 1, {IDOK}}),
    [](const auto& info) { return std::string(info.param.name); });

// A break (Ctrl-Break, or a terminating signal the host turns into one)
// cancels the dialog, so the program ends in order.
TEST_F(HostedDialog, ABreakCancels)
{
    start("100 break\n");
    run_until(200);
    EXPECT_EQ(g_commands, std::vector<int>{IDCANCEL});
}

// The held button's top-left inner edge: light while raised, the shadow's
// grey while sunken (it has the default outline then, so two pixels in).
std::uint8_t edge_of(const RECT& r) { return win_screen_pixel(r.left + 2, r.top + 2); }

TEST_F(HostedDialog, AHeldButtonLooksPressedAndCountsOnlyReleasedOnIt)
{
    start("0 move 10 10\n"
          "100 move 300 260\n200 down left\n"  // held on Cancel
          "300 move 600 400\n"                 // dragged off the dialog
          "400 move 310 262\n"                 // and back
          "500 move 20 20\n600 up left\n"      // let go outside: nothing
          "700 move 420 260\n800 down left\n"  // Help
          "900 up left\n");
    run_until(250);
    EXPECT_EQ(edge_of(cancel_rect), 128) << "sunken while held";
    run_until(350);
    EXPECT_EQ(edge_of(cancel_rect), 255) << "raised with the pointer off it";
    run_until(450);
    EXPECT_EQ(edge_of(cancel_rect), 128) << "sunken again with the pointer back";
    run_until(650);
    EXPECT_EQ(edge_of(cancel_rect), 255);
    EXPECT_TRUE(g_commands.empty()) << "released off the button";
    EXPECT_EQ(shown_focus(), 2) << "the press gave it the focus";
    run_until(850);
    EXPECT_EQ(edge_of(help_rect), 128);
    run_until(950);
    EXPECT_EQ(edge_of(help_rect), 255);
    EXPECT_EQ(g_commands, std::vector<int>{help_id});
}

struct box_case {
    const char* name;
    const char* script;
    UINT type;
    int answer;
};

class MessageBoxKeys : public HostedDialog, public ::testing::WithParamInterface<box_case> {};

// The message box is a dialog of the same kind.
TEST_P(MessageBoxKeys, AnswerFromTheKeyboard)
{
    const box_case& c = GetParam();
    start(c.script);
    EXPECT_EQ(MessageBox(nullptr, "Go on?", "Ask", c.type), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxKeys,
    ::testing::Values(
        box_case{"enter", "100 key enter\n", MB_YESNO, IDYES},
        box_case{"space", "100 key space\n", MB_YESNO, IDYES},
        box_case{"tab_enter", "100 key tab\n200 key enter\n", MB_YESNO, IDNO},
        box_case{"tab_tab_space", "100 key tab\n200 key tab\n300 key space\n", MB_YESNO, IDYES},
        box_case{"esc", "100 key esc\n", MB_YESNO, IDNO},
        box_case{"n", "100 key n\n", MB_YESNO, IDNO},
        box_case{"tab_space_cancel", "100 key tab\n200 key space\n", MB_OKCANCEL, IDCANCEL},
        box_case{"ok_alone", "100 key tab\n200 key space\n", MB_OK, IDOK}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
