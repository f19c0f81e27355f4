// Quitting where slot U cannot be written: the old file stays byte for byte,
// no temporary is left, and one line on standard error says so (the DOS
// screen is gone by then). Files here cannot grow past a few bytes, as on a
// full disk.
#include "planetarium/tests/support/whole_runs.h"
#include "planetarium/tests/support/work_folder.h"

#include "platform/tests/file_size_limit.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class unwritable_slot : public in_work_folder {
protected:
    unwritable_slot() : in_work_folder("unwritable") {}
};

TEST_F(unwritable_slot, QuitOnAFullDiskKeepsTheOldSlotAndSaysSo)
{
    viewing_state stored;
    stored.year = 1999;
    stored.zoom = 42.5f;
    const std::vector<std::uint8_t> old = whole_runs::slot_bytes(stored);
    whole_runs::write_bytes(dir / "HALVORIN.CFU", old);
    whole_runs::outcome o;
    {
        const file_size_limit full(64);
        // "n": start without a slot, so the record at quit differs from the old.
        o = whole_runs::run(dir, {"n"}, "100 key space\n200 key q\n", {},
                            whole_runs::capture::pipes);
    }
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(whole_runs::read_bytes(dir / "HALVORIN.CFU"), old);
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_NE(o.err.find("HALVORIN.CFU"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("File too large"), std::string::npos) << o.err;
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"HALVORIN.CFU", "input.txt"}));
}

// The same quit where the slot can be written says nothing.
TEST_F(unwritable_slot, QuitThatSavesSaysNothing)
{
    const whole_runs::outcome o = whole_runs::run(dir, {"n"}, "100 key space\n200 key q\n");
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(whole_runs::read_bytes(dir / "HALVORIN.CFU").size(), 113u);
}

}  // namespace
