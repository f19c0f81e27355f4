// The bindings that switch and step the text layers: the Params panel,
// star labels, constellation names, the Messier and NGC marks, the clock
// form and the panel's inversion. The command table of commands.cpp looks
// here after its own and the layer commands'.
#pragma once

#include "planetarium/input/bindings.h"

#include <span>

std::span<const command_binding> text_command_bindings();
