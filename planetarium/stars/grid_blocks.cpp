// The grid blocks: their places in the main catalogue file, and their
// computation when the file is missing.
#include "planetarium/stars/grid_blocks.h"

#include "planetarium/base/star_point.h"
#include "planetarium/state/state.h"

#include <cstdio>

// Supplies the sky grid as five blocks of 6-byte star points. Start-up fills each allocated block
// either by a read at its offset in the open catalogue file or by computing the same layout.
// Blocks 1 to 3 interleave their meridians at 0, 15 and 30 degrees plus steps of 45, and blocks 4
// and 5 hold parallels 30 degrees apart. Sizes are lines times slots times 6: 8 * 72 * 6 = 3456.
const grid_block_layout grid_block_layouts[GRID_BLOCKS] = {
    {156870, 3456, true, MERIDIANS, 0.0},  {164676, 3456, true, MERIDIANS, 15.0},
    {168132, 3456, true, MERIDIANS, 30.0}, {160326, 4350, false, 5, 60.0},
    {171588, 5220, false, 6, 75.0},
};

void compute_grid_block(int index, std::uint8_t* block)
{
    const grid_block_layout& b = grid_block_layouts[index];
    for (int i = 0; i < b.lines; ++i) {
        if (b.meridians) {
            for (int j = 0; j < MERIDIAN_SLOTS; ++j) {
                // Steps run from 87.5 down to -87.5 degrees at j = 70; slot 71 is written as
                // zeros.
                const star_point s =
                    j <= MERIDIAN_STEPS
                        ? star_point_from_ra_dec_deg(45.0 * i + b.first_deg, 87.5 - 2.5 * j)
                        : star_point{0, 0, 0};
                star_point_to_bytes(s, block + 6 * (MERIDIAN_SLOTS * i + j));
            }
        } else {
            for (int j = 0; j < PARALLEL_POINTS; ++j)
                star_point_to_bytes(star_point_from_ra_dec_deg(2.5 * j, b.first_deg - 30.0 * i),
                                    block + 6 * (PARALLEL_POINTS * i + j));
        }
    }
}

void load_grid_blocks()
{
    for (int i = 0; i < GRID_BLOCKS; ++i) {
        std::uint8_t* block = buffers.grid_blocks[i];
        // A block that was not allocated is skipped, leaving the others to load.
        if (!block)
            continue;
        const grid_block_layout& b = grid_block_layouts[i];
        if (!prog.data_file) {
            compute_grid_block(i, block);
        } else if (std::fseek(prog.data_file, b.offset, SEEK_SET) == 0) {
            // A short file leaves the rest of the block as allocated (zero).
            std::fread(block, 1, static_cast<std::size_t>(b.bytes), prog.data_file);
        }
    }
}
