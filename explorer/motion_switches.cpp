// Motion settings: all off, and the step sizes of the setting.
#include "explorer/motion_switches.h"

#include "explorer/state.h"

void set_step_parameters()
{
    constexpr step_parameter_block smooth = {20, 20, 20, 10, 5, 2.0f, 1.0f};
    constexpr step_parameter_block fast = {1, 1, 10, 5, 1, 5.0f, 2.0f};
    cmd.step_parameters = cmd.fast_mode ? fast : smooth;
}

void stop_motions()
{
    for (std::uint8_t& m : cmd.motion_toggles)
        m = 0;
    cmd.auto_flight = 0;
    tour.exploring = 0;
}
