// The constellation lines layer (draw_constellation_lines in layers.h).
#pragma once

#include <cstdint>

// Drawing colour of each line group; the last group is dotted.
extern const std::uint8_t line_set_colours[8];
