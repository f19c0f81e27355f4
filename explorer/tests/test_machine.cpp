// Headless machines for the explorer's tests.
#include "test_machine.h"

#include "platform/pc/pc.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

void test_power_on(const char* adapter, bool mono)
{
    host_options o;
    o.backend = "headless";
    o.adapter = adapter;
    o.mono = mono;
    pc_reset(o);
}

void test_power_on_scripted(const char* adapter, const std::string& script, bool mouse,
                            const char* cpu)
{
    host_options o;
    o.backend = "headless";
    o.adapter = adapter;
    o.mouse = mouse;
    o.cpu = cpu;
    // ctest runs each test in a process of its own, side by side.
    o.script =
        std::string(SUITE_BINARY_DIR) + "/explorer_script_" + std::to_string(getpid()) + ".txt";
    // The temporary stream closes at the end of the statement, so host_start finds the script
    // complete on disk.
    std::ofstream(o.script) << script;
    std::string error;
    // A failed start is only printed; the reset below still runs and the test goes on.
    if (!host_start(o, error))
        std::fprintf(stderr, "%s\n", error.c_str());
    // The script is deleted as soon as host_start returns, so the host must have read or opened it
    // by then.
    std::remove(o.script.c_str());
    pc_reset(o);
}

void test_power_off() { host_stop(); }

host_frame test_scanout()
{
    host_frame frame;
    pc_scanout(frame);
    return frame;
}
