// The picture commands: a double click on a Sun, Moon, planet, Messier or
// NGC object shows its pictures (a right double click allows the larger
// SVGA modes). The command table of commands.cpp looks here after its own.
#pragma once

#include "planetarium/input/bindings.h"

#include <cstdint>
#include <span>

std::span<const command_binding> picture_command_bindings();

// The pictures of an object code (the object finder's picture choice passes
// `large` 0); codes that name no picture show nothing.
void show_pictures_of(int object_code, std::uint8_t large);

// The object code under bitmap point (x, y) for a double click: a body, a
// Messier or an NGC object, or -1.
int object_under_click(std::int16_t x, std::int16_t y);
