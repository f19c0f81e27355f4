// The command dispatcher: one command per main-loop pass, from the keyboard,
// a mouse click, a screen edge or the TURBO repeat (key_input.h); the
// prompts and notices shown after a pass.
#pragma once

#include "planetarium/input/key_input.h"

// One pass: clears the pass flags, runs at most one command, then automatic
// stepping and the lock.
void dispatch_command();

void show_modifier_prompt();
void show_aim_notice();
// A line composed in the text band: straight to the screen while
// disp.panel_to_screen is set, else into the visible window of the bitmap.
void copy_panel_line(int x, int y, int width);
