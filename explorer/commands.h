// Command keys and continuous motions: one input step of the main loop.
#pragma once

void process_input();          // one input step; sets view_changed
void set_step_parameters();    // frame counts and angles for fast_mode
