// Seeded storms of keys with every modifier, typed text, pointer moves and
// clicks: the saver ends at the first of them with status 0; the configure
// dialog takes them all (none on its buttons, none of its closing keys) and
// still ends on Esc afterwards.
#include "platform/tests/key_storm.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "screensaver/tests/saver_fixture.h"

namespace {

class StormTest : public SaverTest, public ::testing::WithParamInterface<int> {};

TEST_P(StormTest, SaverEndsAtTheFirstEvent)
{
    key_storm storm;
    storm.seed = static_cast<std::uint32_t>(GetParam());
    storm.events = 500;
    storm.start_ms = 1000;
    std::uint64_t end = 0;
    const std::string script = storm_script(storm, end);
    start_hosted(script);
    EXPECT_EQ(run_program("/s"), 0);
    const std::uint64_t first = std::stoull(script.substr(0, script.find(' ')));
    EXPECT_GE(host_now_ms(), first);
    EXPECT_LT(host_now_ms(), first + 1000);
}

TEST_P(StormTest, ConfigureDialogEndsOnEscAfterTheStorm)
{
    key_storm storm;
    storm.seed = static_cast<std::uint32_t>(GetParam());
    storm.events = 2000;
    storm.start_ms = 500;
    // Alt with F4 closes the window.
    for (const char* k : {"esc", "enter", "kpenter", "space", "f4"})
        leave_out_key(storm, k);
    for (const char* k : {"ctrl+m", "shift+ctrl+m", "ctrl+[", "shift+ctrl+["})
        storm.left_out.insert(k);
    storm.left_out_chars = " ";
    // The OK and Cancel buttons, with a margin.
    const int buttons[4] = {200, 250, 440, 295};
    std::copy(std::begin(buttons), std::end(buttons), storm.keep_clear);
    std::uint64_t end = 0;
    std::string script = storm_script(storm, end);
    script += std::to_string(end + 1000) + " key esc\n";
    start_hosted(script);
    EXPECT_EQ(run_program("/c"), 0);
    EXPECT_GE(host_now_ms(), end + 1000) << "ended before the storm was over";
    EXPECT_LT(host_now_ms(), end + 3000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StormTest, ::testing::Range(1, 4));

}  // namespace
