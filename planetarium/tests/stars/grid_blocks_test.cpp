// The grid blocks: computed on their meridians and parallels, read from the
// main catalogue file at their offsets, and the shipped file's blocks equal
// to the computed ones.
#include "planetarium/stars/grid_blocks.h"

#include "planetarium/tests/support/sky_lines_fixture.h"
#include "planetarium/tests/support/work_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

star_point block_point(int block, int index)
{
    return star_point_from_bytes(buffers.grid_blocks[block] + 6 * index);
}

// Right ascension and declination, degrees, of a stored point.
std::pair<double, double> ra_dec(star_point s)
{
    double ra = std::atan2(s.y, s.x) / 0.0174532925199;
    if (ra < 0)
        ra += 360.0;
    return {ra, std::atan2(s.z, std::hypot(s.x, s.y)) / 0.0174532925199};
}

TEST(GridBlocks, ComputedPointsLieOnTheirMeridiansAndParallels)
{
    sky_lines_bitmap b;
    for (int block = 0; block < 3; ++block)
        for (int i = 0; i < MERIDIANS; ++i) {
            for (int j = 0; j <= MERIDIAN_STEPS; ++j) {
                const auto [ra, dec] = ra_dec(block_point(block, MERIDIAN_SLOTS * i + j));
                EXPECT_NEAR(dec, 87.5 - 2.5 * j, 0.01);
                EXPECT_NEAR(ra, 45.0 * i + 15.0 * block, 0.1) << block << " " << i << " " << j;
            }
            const star_point unused = block_point(block, MERIDIAN_SLOTS * i + 71);
            EXPECT_EQ(unused.x | unused.y | unused.z, 0);
        }
    for (int block = 3; block < 5; ++block)
        for (int i = 0; i < grid_block_layouts[block].lines; ++i) {
            for (int j = 0; j < PARALLEL_STEPS; ++j) {
                const auto [ra, dec] = ra_dec(block_point(block, PARALLEL_POINTS * i + j));
                EXPECT_NEAR(dec, (block == 3 ? 60.0 : 75.0) - 30.0 * i, 0.01);
                EXPECT_NEAR(ra, 2.5 * j, 0.01);
            }
            const star_point first = block_point(block, PARALLEL_POINTS * i);
            const star_point last = block_point(block, PARALLEL_POINTS * i + PARALLEL_STEPS);
            EXPECT_EQ(first.x, last.x);
            EXPECT_EQ(first.y, last.y);
            EXPECT_EQ(first.z, last.z);
        }
    // Worked by hand: declination 87.5 on meridian 0 is (cos 87.5, 0, sin 87.5)
    // x 32760 = (1428.97, 0, 32728.82): both fractions are .51 or more and go up.
    const star_point top = block_point(0, 0);
    EXPECT_EQ(top.x, 1429);
    EXPECT_EQ(top.y, 0);
    EXPECT_EQ(top.z, 32729);
}

// With the main file the blocks come from their offsets, whatever they hold.
TEST(GridBlocks, ReadFromTheMainFileAtTheirOffsets)
{
    work_folder folder("grid");
    const auto path = folder.path / "halvorin.dat";
    {
        std::ofstream f(path, std::ios::binary);
        for (long i = 0; i < 205628; ++i)
            f.put(static_cast<char>((i * 7 + i / 256) & 0xFF));
    }
    sky_lines_bitmap b;
    prog.data_file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(prog.data_file, nullptr);
    buffers.grid_blocks[2] = nullptr;  // a block not had is left alone
    load_grid_blocks();
    std::fclose(prog.data_file);
    prog.data_file = nullptr;
    const long offsets[5] = {156870, 164676, 168132, 160326, 171588};
    for (int block = 0; block < 5; ++block) {
        if (block == 2)
            continue;
        for (int i = 0; i < grid_block_layouts[block].bytes; ++i) {
            const long at = offsets[block] + i;
            ASSERT_EQ(buffers.grid_blocks[block][i], (at * 7 + at / 256) & 0xFF)
                << "block " << block + 1 << " byte " << i;
        }
    }
    // The block left out still holds what it was computed with.
    std::vector<std::uint8_t> computed(3456);
    compute_grid_block(2, computed.data());
    EXPECT_EQ(b.blocks[2], computed);
}

// The catalogue file carries the same blocks as the computation.
TEST(GridBlocks, TheShippedFileHoldsTheComputedBlocks)
{
    std::FILE* f = std::fopen(SUITE_SOURCE_DIR "/share/halvorin/halvorin.dat", "rb");
    if (!f)
        GTEST_SKIP() << "no catalogue file";
    for (int block = 0; block < 5; ++block) {
        const grid_block_layout& l = grid_block_layouts[block];
        std::vector<std::uint8_t> read(static_cast<std::size_t>(l.bytes)), computed(read.size());
        ASSERT_EQ(std::fseek(f, l.offset, SEEK_SET), 0);
        ASSERT_EQ(std::fread(read.data(), 1, read.size(), f), read.size());
        compute_grid_block(block, computed.data());
        EXPECT_EQ(read, computed) << "block " << block + 1;
    }
    std::fclose(f);
}

}  // namespace
