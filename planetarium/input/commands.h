// The command bindings: what each key code does to the viewing state.
//
// Two tables. The range table holds the commands a pending Home or End
// turns into setting a first or a last value; the command table holds every
// other command. A key is in at most one of them.
#pragma once

#include <cstdint>

#include "planetarium/input/bindings.h"
#include "planetarium/screens/messages.h"

// Null when the key has no binding in that table.
const range_binding* find_range_binding(int key);
const command_binding* find_command_binding(int key);

// Runs a binding's command, applying the TURBO rule for modal commands.
void run_range_binding(const range_binding& b, std::uint8_t modifier);
void run_command_binding(const command_binding& b, int key);

// The slot a key loads (one of the shifted digits or Alt-U/Alt-I), or -1.
int slot_of_load_key(int key);
