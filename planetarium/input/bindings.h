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
    // Opens a modal screen: TURBO runs it once and ends.
    bool modal = false;
};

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
