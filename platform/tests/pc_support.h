// Test set-up for the emulated PC: a headless host with an optional input
// script and a machine reset for one adapter.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/host/host.h"
#include "platform/pc/pc.h"

namespace pc_test {

// ctest runs tests in parallel: each test gets its own files.
inline std::string temp_path(const std::string& name)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(SUITE_BINARY_DIR) + "/pc_test_" + info->test_suite_name() + "_" +
           info->name() + "_" + name;
}

inline host_options options(const char* adapter = "vga")
{
    host_options o;
    o.backend = "headless";
    o.adapter = adapter;
    return o;
}

// Starts the headless host (with `script` as its input) and resets the machine.
inline void start(host_options o, const std::string& script = "")
{
    if (!script.empty()) {
        o.script = temp_path("script.txt");
        std::ofstream(o.script) << script;
    }
    std::string error;
    ASSERT_TRUE(host_start(o, error)) << error;
    pc_reset(o);
}

inline host_frame scan()
{
    host_frame f;
    pc_scanout(f);
    return f;
}

inline std::uint32_t rgb_at(const host_frame& f, int x, int y)
{
    return f.palette[f.pixels[static_cast<std::size_t>(y) * f.width + x]];
}

// The sixteen colours of the EGA/VGA default palette, as monitors show them.
constexpr std::uint32_t standard_colours[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

class PcTest : public ::testing::Test {
protected:
    void TearDown() override { host_stop(); }
};

}  // namespace pc_test
