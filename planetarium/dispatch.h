// Key input and the command dispatcher: one command per main-loop pass.
#pragma once

#include <cstdint>

// One pass: clears the pass flags, runs at most one command, then automatic
// stepping and the lock.
void dispatch_command();

// The next key code (character 1-255, or 256 + scan code for an extended
// key); 0 when `wait` is 0 and no key is waiting.
int read_key(std::uint8_t wait);

// 0 no click, 1 left, 2 right, 3 left double, 4 right double.
std::int16_t poll_mouse_buttons();

void show_modifier_prompt();
void show_aim_notice();
