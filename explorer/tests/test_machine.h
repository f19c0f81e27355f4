// Headless machines for the explorer's tests: powered on with an adapter,
// optionally with the host started on an input script.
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
