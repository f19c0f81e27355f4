// Bridge to the emulated machine for the explorer's tests.
#include "test_machine.h"

#include "platform/pc/pc.h"

void test_power_on(const char* adapter, bool mono) {
    host_options o;
    o.backend = "headless";
    o.adapter = adapter;
    o.mono = mono;
    pc_reset(o);
}

host_frame test_scanout() {
    host_frame frame;
    pc_scanout(frame);
    return frame;
}

int test_run(int argc, char** argv, int (*program_main)(int, char**)) {
    return pc_run(argc, argv, program_main);
}
