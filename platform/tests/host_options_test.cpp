/*
 * Checks how host_read_options turns the PCHOST_ environment variables into a host_options. The
 * environment belongs to the whole process, so the fixture unsets the listed variables before and
 * after each test to keep one test's values out of the next. One test reads with nothing set, one
 * with good values, and one feeds bad values in turn, expecting a refusal that names the variable
 * and leaves the options untouched.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/host/host.h"

namespace {

// A variable that a test sets must be listed here, or clear() leaves it set for later tests in the
// same process.
const char* const all_vars[] = {
    "PCHOST_BACKEND", "PCHOST_SCALE",    "PCHOST_FULLSCREEN", "PCHOST_FPS",    "PCHOST_ADAPTER",
    "PCHOST_MONO",    "PCHOST_TEXTMODE", "PCHOST_CHIPSET",    "PCHOST_MOUSE",  "PCHOST_CPU",
    "PCHOST_MEMORY",  "PCHOST_LPT1",     "PCHOST_LPT2",       "PCHOST_SCRIPT", "PCHOST_SCREENSHOT",
};

class HostOptions : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear()
    {
        for (const char* v : all_vars)
            unsetenv(v);
    }
};

TEST_F(HostOptions, DefaultsWithNothingSet)
{
    host_options o;
    // 99 differs from the default of 20, so the check below proves that an unset variable resets
    // the field instead of keeping the caller's value.
    o.fps = 99;
    std::string error;
    ASSERT_TRUE(host_read_options(o, error)) << error;
    EXPECT_EQ(o.backend, "sdl");
    EXPECT_EQ(o.fps, 20);
    EXPECT_EQ(o.adapter, "svga");
    EXPECT_EQ(o.text_mode, 3);
    EXPECT_TRUE(o.mouse);
    EXPECT_EQ(o.memory_bytes, 573440u);
    EXPECT_EQ(o.lpt1, "lpt1.prn");
}

TEST_F(HostOptions, GoodValuesAreRead)
{
    setenv("PCHOST_BACKEND", "headless", 1);
    setenv("PCHOST_SCALE", "3", 1);
    setenv("PCHOST_FULLSCREEN", "1", 1);
    setenv("PCHOST_FPS", "1000", 1);
    setenv("PCHOST_ADAPTER", "hercules", 1);
    setenv("PCHOST_MONO", "1", 1);
    setenv("PCHOST_TEXTMODE", "7", 1);
    setenv("PCHOST_CHIPSET", "4", 1);
    setenv("PCHOST_MOUSE", "0", 1);
    setenv("PCHOST_CPU", "8086", 1);
    setenv("PCHOST_MEMORY", "1000", 1);
    setenv("PCHOST_LPT2", "out/p2.txt", 1);
    setenv("PCHOST_SCRIPT", "keys.txt", 1);
    setenv("PCHOST_SCREENSHOT", "end.png", 1);
    host_options o;
    std::string error;
    ASSERT_TRUE(host_read_options(o, error)) << error;
    EXPECT_EQ(o.backend, "headless");
    EXPECT_EQ(o.scale, 3);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_EQ(o.fps, 1000);
    EXPECT_EQ(o.adapter, "hercules");
    EXPECT_TRUE(o.mono);
    EXPECT_EQ(o.text_mode, 7);
    EXPECT_EQ(o.chipset, 4);
    EXPECT_FALSE(o.mouse);
    EXPECT_EQ(o.cpu, "8086");
    EXPECT_EQ(o.memory_bytes, 1000u);
    // PCHOST_LPT1 is the one listed variable not set above, so its default must hold while the
    // others are overridden.
    EXPECT_EQ(o.lpt1, "lpt1.prn");
    EXPECT_EQ(o.lpt2, "out/p2.txt");
    EXPECT_EQ(o.script, "keys.txt");
    EXPECT_EQ(o.screenshot, "end.png");
}

TEST_F(HostOptions, BadValuesNameTheVariable)
{
    const struct {
        const char* var;
        const char* value;
    } cases[] = {
        {"PCHOST_BACKEND", "x11"},
        {"PCHOST_SCALE", "0"},
        {"PCHOST_SCALE", "9"},
        {"PCHOST_SCALE", "2x"},
        {"PCHOST_FULLSCREEN", "yes"},
        {"PCHOST_FPS", "0"},
        {"PCHOST_FPS", ""},
        {"PCHOST_FPS", " 20"},
        {"PCHOST_ADAPTER", "VGA"},
        {"PCHOST_MONO", "2"},
        {"PCHOST_TEXTMODE", "2"},
        {"PCHOST_CHIPSET", "-1"},
        {"PCHOST_MOUSE", "on"},
        {"PCHOST_CPU", "486"},
        {"PCHOST_MEMORY", "lots"},
        {"PCHOST_MEMORY", "99999999999"},
        {"PCHOST_LPT1", ""},
        {"PCHOST_SCREENSHOT", ""},
        // A script drives only the headless host.
        {"PCHOST_SCRIPT", "keys.txt"},
        // A folder cannot be read or written as a file.
        {"PCHOST_LPT1", "/"},
        {"PCHOST_LPT2", "."},
        {"PCHOST_SCRIPT", "/tmp"},
        {"PCHOST_SCREENSHOT", "/tmp/"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty environment, so a refusal can't come from the case before
        // it.
        clear();
        // Under the default sdl back end a script is refused whatever its path. The folder cases
        // therefore select headless, so that the path itself is what fails; keys.txt keeps the
        // default because that pairing is its point.
        if (std::string(c.var) == "PCHOST_SCRIPT" && std::string(c.value) != "keys.txt")
            setenv("PCHOST_BACKEND", "headless", 1);
        setenv(c.var, c.value, 1);
        host_options o;
        o.fps = 7;
        std::string error;
        EXPECT_FALSE(host_read_options(o, error)) << c.var << "=" << c.value;
        EXPECT_NE(error.find(c.var), std::string::npos) << error;
        EXPECT_EQ(o.fps, 7) << "options changed on error";
    }
}

}  // namespace
