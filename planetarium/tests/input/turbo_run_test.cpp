// Whole runs of TURBO with the commands that open a screen of their own:
// TURBO repeating another key goes on after them (p ends it, as always);
// TURBO repeating such a command opens it once and ends. Read back from
// slot U, written at the quit.
#include "planetarium/tests/support/slot_file.h"
#include "planetarium/tests/support/whole_runs.h"
#include "planetarium/tests/support/work_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class turbo_run : public in_work_folder {
protected:
    turbo_run() : in_work_folder("turbo") {}
};

TEST_F(turbo_run, ModalCommandsEndTurboOnlyWhenTurboRepeatsThem)
{
    // The form's eight lines left as they are: nothing is changed.
    const std::string form_answers = [] {
        std::string s;
        for (int i = 0; i < 8; ++i)
            s += std::to_string(9000 + 200 * i) + " key enter\n";
        return s;
    }();
    // The second press after the first is seen and released, within 225 ms.
    const std::string double_click =
        "8900 move 200 300\n9000 down left\n9030 up left\n9150 down left\n9180 up left\n";
    struct turbo_case {
        const char* what;
        const char* turbo_key;
        std::string command;  // from 8000 ms
        int turbo_after;
    } cases[] = {
        {"TURBO of Right, f and Esc", "right", "8000 key f\n9000 key esc\n", 1},
        {"TURBO of Right, l and Esc", "right", "8000 key l\n9000 key esc\n", 1},
        {"TURBO of Right, Enter and the form", "right", "8000 key enter\n" + form_answers, 1},
        {"TURBO of Right, a double click", "right", double_click, 1},
        {"TURBO of Right, p and Esc", "right", "8000 key p\n9000 key esc\n", 0},
        {"TURBO of f, Esc in the finder", "f", "9000 key esc\n", 0},
        {"TURBO of l, Esc in the chooser", "l", "9000 key esc\n", 0},
    };
    viewing_state s;
    s.year = 2021;
    s.cursor_mode = 1;
    for (const turbo_case& c : cases) {
        SCOPED_TRACE(c.what);
        whole_runs::write_bytes(dir / "HALVORIN.CF3", whole_runs::slot_bytes(s));
        std::filesystem::remove(dir / "HALVORIN.CFU");
        // Shift-F, a key that does nothing, ends the start-up pause.
        const std::string script = std::string("6000 key shift+f\n7000 key space\n7100 key ") +
                                   c.turbo_key + "\n" + c.command + "12000 key q\n";
        const whole_runs::outcome o =
            whole_runs::run(dir, {"3"}, script, {{"PCHOST_ADAPTER", "vga"}});
        EXPECT_EQ(o.code, 0);
        const viewing_state u = read_slot_file(dir / "HALVORIN.CFU");
        EXPECT_EQ(u.turbo_on, c.turbo_after);
    }
}

}  // namespace
