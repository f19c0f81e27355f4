// The opening fly-in of the 386 form.
#pragma once

#include <cstdint>

// At most 151 frames from 10,000 ly toward the Sun, the viewer's distance
// falling by 5% a frame, ended early by any key (which it reads); then the
// first ordinary frame 1 au from the Sun and the pointer switched on.
void play_opening();

// The text over the fly-in, in the large font, centred, line i at y 200 + 10 i.
constexpr int opening_line_count = 13;
extern const char* const opening_lines[opening_line_count];
std::int16_t count_spaces(const char* text);
