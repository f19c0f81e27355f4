// Where a command's key comes from: the keyboard in either reading mode, the
// mouse buttons with double clicks, the screen edges, and clicks on the key
// legend.
#pragma once

#include <array>
#include <cstdint>

#include "planetarium/base/key_codes.h"

// The next key code; 0 when `wait` is 0 and no key is waiting. Ctrl-P is
// always read through the BIOS; other keys through DOS, or the BIOS while
// KeyType is 1.
int read_key(std::uint8_t wait);

// 0 no click, 1 left, 2 right, 3 left double, 4 right double. A second press
// within 225 ms of the release makes a double click.
std::int16_t poll_mouse_buttons();

// The one-degree pan key of the screen edge under the pointer, or 0.
int edge_pan_key();

// Legend rows shown for help_length 0-5.
constexpr std::int16_t legend_row_counts[6] = {0, 7, 32, 42, 49, 0};

constexpr int LEGEND_ROWS = 49;
// Per click kind (0 left, 1 right, 2 left double, 3 right double) the key of
// each legend line, in the legend's order: F1, F2, ESC, SPACE, +, -, A-Z,
// F3-F12, ", [, ], >, <, /, =.
using legend_table = std::array<std::array<std::int16_t, LEGEND_ROWS>, 4>;
extern const legend_table legend_key_table;
// The key a click of kind 1-4 at screen pixel (x, y) gives on the legend, or 0.
int legend_key_at(int x, int y, int click_kind);
