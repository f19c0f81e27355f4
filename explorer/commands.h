// Command keys and continuous motions: one input step of the main loop.
#pragma once

#include <cstdint>

void process_input();  // one input step; sets view_changed
void apply_motions();  // continuous motions, automatic flight, exploring, once
void confirm_quit();   // the exit question; clears quit_requested on "n"

// Runs the command bound to a key code (a character, or 256 plus the scan
// code of an extended key); false when no command is bound to it.
bool run_command(std::int16_t key);
