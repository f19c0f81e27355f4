// halvorin's spine: start-up, the main loop, the drawing order of one view,
// showing the bitmap, and the orderly exit that is also the Ctrl-Break
// handler.
#pragma once

#include <cstdint>

#include "planetarium/screens/redraw_sky.h"

// The program on the emulated PC: 0 after a quit, -1 when even one bitmap
// plane could not be had.
int halvorin_main(int argc, char** argv);

int startup(int argc, char** argv);  // 0 ready, 1 not enough memory
int allocate_buffers();              // 0, or 1 without even the mono plane
// The slot to load (0-9, SLOT_NONE, SLOT_U); sets screen_kind, mono, KeyType.
int parse_command_line(int argc, char** argv);

void show_bitmap();
int restore_and_exit();  // always 0: end the program
