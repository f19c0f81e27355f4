// What the explorer learns from the machine beyond the BIOS: the processor,
// the coprocessor, and what closing the window does.
#pragma once

#include <cstdint>

std::int16_t has_386();      // 1 on a 386 or later, else 0
bool coprocessor_present();  // the run time's coprocessor level is not 0
// Closing the window runs `action` at the program's next poll.
void set_close_action(void (*action)());
