// The bindings that switch and cycle the sky line layers: Milky Way, grid,
// ecliptic, guidelines, constellation lines, horizon, frame and circles.
// The command tables of commands.cpp look here after their own.
#pragma once

#include "planetarium/input/bindings.h"

#include <span>

std::span<const range_binding> layer_range_bindings();
std::span<const command_binding> layer_command_bindings();
