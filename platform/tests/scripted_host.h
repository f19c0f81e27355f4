// The headless host started on an input script written for the running test
// (ctest runs tests in parallel: each gets its own script file).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/host/host.h"

// The script goes to "<prefix>_<test name>.txt" in the build folder.
inline bool start_scripted_host(const std::string& prefix, const std::string& script,
                                std::string& error)
{
    host_options o;
    o.backend = "headless";
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/')
            c = '_';
    o.script = std::string(SUITE_BINARY_DIR) + "/" + prefix + "_" + name + ".txt";
    std::ofstream(o.script) << script;
    return host_start(o, error);
}
