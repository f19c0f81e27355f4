// Whole runs of nearvoyager on the headless machine (VGA, a mouse), driven
// by an input script, with every presented frame recorded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "explorer/vectors.h"
#include "platform/host/host.h"

struct recorded_frame {
    std::uint64_t ms;  // virtual time it was shown
    dpoint3 position;
    view_frame frame;
};

struct program_run {
    int exit_code = -1;
    std::uint64_t end_ms = 0;
    dpoint3 end_position;
    view_frame end_frame;
    std::int16_t end_pointer_x = -1, end_pointer_y = -1;  // the driver's pointer at the end
    std::vector<recorded_frame> frames;
    host_frame last_picture;
};

// The script's times are from the start; a key at 0 ms ends the opening
// at once, so the viewer starts 1 au from the Sun looking at it, in Fast
// mode, the pointer on. `on_frame` sees every presented picture.
program_run run_program(const std::string& script, const char* cpu = "386",
                        const std::function<void(const host_frame&)>& on_frame = {});
