// The emulated PC: how a DOS program starts and ends on it.
//
// One machine owns every device (video, keyboard, mouse, printer, speaker,
// timer, DOS). Programs reach it only through the service functions of the
// headers beside this one, each named after the interrupt or port it stands
// for, as they reached the real machine.
//
// Start and end:
//   int main(int argc, char** argv) { return pc_run(argc, argv, program_main); }
// pc_run reads the PCHOST_* options (a bad value: a message naming the
// variable on stderr, the program does not start, exit code 2), starts the
// host and the machine in the start-up text mode, runs program_main and
// returns its result. dos_exit(code) (dos.h) ends the program from anywhere
// with that code. On the way out the host stops (writing the screenshot asked
// for). Tests run whole programs in-process the same way, or set the machine
// up with pc_reset and call the services directly.
#pragma once

#include <cstdint>

#include "platform/host/host.h"

int pc_run(int argc, char** argv, int (*program_main)(int, char**));

// Power-on state for these options: every device reset, video in the
// start-up text mode, empty key buffer, mouse at rest, far memory pool of
// options.memory_bytes, no break handler. Registers the scan-out with the
// host. Does not start the host.
void pc_reset(const host_options& options);

// The options the machine was reset with.
const host_options& pc_options();

// Scans the display out as the monitor would show it now: the current mode
// through the attribute controller and DAC, text modes through the text font,
// the mouse driver's pointer drawn on top (never into video memory).
void pc_scanout(host_frame& frame);

// What closing the window does: by default it is taken as Ctrl-Break. A
// program may give its own action, run at its next poll instead.
void pc_set_close_handler(void (*handler)());

// A program has finished a picture: the host shows it no sooner than a frame
// interval after the last one (the headless host moves its clock there), so
// animations drawn in a loop run at the host's pace.
void pc_frame_done();

// Processor facts the programs test for (PCHOST_CPU).
bool pc_cpu_is_386();            // a 386 or later
int pc_cpu_coprocessor_level();  // 0 none, 3 a 387
