// A seeded storm of keys with every modifier, typed text, pointer moves and
// clicks, then Esc a few times (it leaves the picker, asks to quit and
// answers the question): the program ends on them, not by the host closing
// its window.
#include <gtest/gtest.h>

#include "explorer/tests/program_run.h"
#include "platform/tests/key_storm.h"

namespace {

class key_storm_run : public testing::TestWithParam<int> {};

TEST_P(key_storm_run, QuitsOnEscAfterTheStorm)
{
    key_storm storm;
    storm.seed = static_cast<std::uint32_t>(GetParam());
    storm.events = 2000;
    storm.start_ms = 1000;
    for (const char* k : {"q", "esc"})
        leave_out_key(storm, k);
    storm.left_out.insert("ctrl+[");
    storm.left_out.insert("shift+ctrl+[");
    storm.left_out_chars = "qQ";
    std::uint64_t end = 0;
    std::string script = storm_script(storm, end);
    for (int i = 1; i <= 6; ++i)
        script += std::to_string(end + 3000 * i) + " key esc\n";
    const program_run r = run_program(script);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_LT(r.end_ms, end + 20000) << "ended by the host's close, not the quit keys";
}

INSTANTIATE_TEST_SUITE_P(Seeds, key_storm_run, testing::Range(1, 6));

}  // namespace
