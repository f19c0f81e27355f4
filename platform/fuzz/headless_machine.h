// The emulated PC on the headless host, started once for a fuzz target whose
// code reads the host (files, clock); a host that cannot start ends the run.
#pragma once

#include <cstdlib>
#include <string>

#include "platform/host/host.h"
#include "platform/pc/pc.h"

inline void start_headless_machine()
{
    host_options o;
    o.backend = "headless";
    std::string error;
    if (!host_start(o, error))
        std::abort();
    pc_reset(o);
}
