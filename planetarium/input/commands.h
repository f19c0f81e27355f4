// The command bindings: what each key code does to the viewing state.
//
// Two tables. The range table holds the commands a pending Home or End
// turns into setting a first or a last value; the command table holds every
// other command. A key is in at most one of them.
#pragma once

#include <cstdint>

#include "planetarium/program/state.h"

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

// Null when the key has no binding in that table.
const range_binding* find_range_binding(int key);
const command_binding* find_command_binding(int key);

// Runs a binding's command, applying the TURBO rule for modal commands.
void run_range_binding(const range_binding& b, std::uint8_t modifier);
void run_command_binding(const command_binding& b, int key);

// The slot a key loads (one of the shifted digits or Alt-U/Alt-I), or -1.
int slot_of_load_key(int key);

// Prompt, notice and panel texts.
extern const char* const message_table[9];

// A command that changed nothing on the sky asks for no redraw this pass.
inline void ask_no_redraw() { dispatch.no_first_command = dispatch.no_second_command = 1; }
