// The form of a command binding, shared by the command tables of commands.cpp
// and the tables of the layer commands it looks into after its own.
#pragma once

#include <cstdint>

#include "planetarium/state/state.h"

struct range_binding {
    std::int16_t key;
    void (*step)();  // no modifier
    // The Home and End values; null: the modifier is ignored and the key steps.
    void (*first)();
    void (*last)();
};

struct command_binding {
    std::int16_t key;
    void (*run)(int key);
    // Opens a modal screen: TURBO repeating it runs it once and ends.
    bool modal = false;
};

// A command that opens a modal screen ends TURBO when TURBO is repeating
// that command (its key, or Ditto of it, is the TURBO key), which would open
// it again at every pass; TURBO of another key goes on after it.
inline void end_turbo_repeating(int key)
{
    if (key == vs.turbo_key || dispatch.turbo_key_pass)
        vs.turbo_on = 0;
}

// Switches a flag: 1 - flag.
template <typename T>
void toggle(T& flag)
{
    flag = static_cast<T>(1 - flag);
}

// A command that changed the time or the place: the frames are rebuilt.
inline void time_place() { pass.recompute_frames = 1; }

// A command that changed nothing on the sky asks for no redraw this pass.
inline void ask_no_redraw() { dispatch.no_first_command = dispatch.no_second_command = 1; }
