// The bindings of the Sun, Moon and planets keys: F3 and its Shift and Ctrl
// forms, Ctrl-T, Alt-F3, Tab and Shift-Tab. The command table of commands.cpp
// looks here after its own.
#pragma once

#include "planetarium/input/bindings.h"

#include <span>

std::span<const command_binding> body_command_bindings();
