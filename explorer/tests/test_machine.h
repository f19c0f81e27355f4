// The emulated machine as the explorer's tests drive it. The machine's own
// header declares a processor query named like the explorer's cpu_is_386
// variable, so the two cannot meet in one file; this header is the bridge.
#pragma once

#include "platform/host/host.h"

#include <string>

// Power-on state for a headless machine with this adapter.
void test_power_on(const char* adapter, bool mono = false);
// The same with the headless host started on this input script (lines as
// PCHOST_SCRIPT takes them); test_power_off stops the host again.
void test_power_on_scripted(const char* adapter, const std::string& script, bool mouse = true,
                            const char* cpu = "386");
void test_power_off();
// The picture the monitor shows now.
host_frame test_scanout();
// Runs a whole program on the machine the PCHOST_* variables describe.
int test_run(int argc, char** argv, int (*program_main)(int, char**));
