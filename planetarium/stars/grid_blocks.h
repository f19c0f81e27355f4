// The right-ascension and declination grid's five blocks of lines, read
// from the main catalogue file at start-up or computed without it.
#pragma once

#include <cstdint>

// Blocks 1-3 hold 8 meridians of 72 slots (slot j at declination
// 87.5 - 2.5 j, slot 71 unused); blocks 4 and 5 hold parallels of 145 points
// (point j at right ascension 2.5 j, point 144 closing on point 0).
constexpr int GRID_BLOCKS = 5;
constexpr int MERIDIANS = 8;
constexpr int MERIDIAN_SLOTS = 72;
constexpr int MERIDIAN_STEPS = 70;
constexpr int PARALLEL_POINTS = 145;
constexpr int PARALLEL_STEPS = 144;

struct grid_block_layout {
    long offset;       // in the main catalogue file
    int bytes;         // 6 bytes a point
    bool meridians;    // meridians, else parallels
    int lines;         // meridians or parallels in the block
    double first_deg;  // right ascension of the first meridian, declination of the first parallel
};
// Blocks 1-5 at index 0-4.
extern const grid_block_layout grid_block_layouts[GRID_BLOCKS];

// Writes block `index` (0-4) as computed star points; unused slots are 0.
void compute_grid_block(int index, std::uint8_t* block);

// Grid blocks 1-5 in turn: each allocated block read from the catalogue
// file when it is open, else computed.
void load_grid_blocks();
