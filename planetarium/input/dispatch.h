// The command dispatcher: one command per main-loop pass, from the keyboard,
// a mouse click, a screen edge or the TURBO repeat (key_input.h); the
// prompts and notices shown after a pass.
#pragma once

#include "planetarium/devices/key_input.h"
#include "planetarium/screens/messages.h"

// One pass: clears the pass flags, runs at most one command, then automatic
// stepping and the lock.
void dispatch_command();

// One key code of a pass through the dispatcher: Ditto, the undo copy, the
// range commands, the slot saves and the other commands. Sets
// dispatch.no_first_command and no_second_command for the redraw decision.
void run_command_key(int key);

void show_modifier_prompt();
void show_aim_notice();
