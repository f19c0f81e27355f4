// Star numbering over the table and pages, the page buffer's reads, and the
// ecliptic ring and names loaded at start-up.
#include "planetarium/stars/star_pages.h"

#include "planetarium/stars/catalogue.h"
#include "planetarium/state/state.h"
#include "planetarium/tests/support/page_files.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks how a star number is turned into a place in the table or on a page, how load_star_page
// brings a page into the single page buffer, and where the ecliptic ring and names come from. The
// buffer, the cache slots and the open main file are global, so the tests reset or restore them;
// counted files show which reads really took place.
TEST(StarPages, StarNumbersAcrossTableAndPages)
{
    // Page -1 means the table, which holds the first 3216 stars; pages of 1000 follow. So 257529 -
    // 3216 = 254313 is page 254, record 313.
    struct number_case {
        std::int32_t n;
        int page, record;
    } cases[] = {{0, -1, 0},     {3215, -1, 3215},   {3216, 0, 0},     {29215, 25, 999},
                 {29216, 26, 0}, {139215, 135, 999}, {139216, 136, 0}, {257529, 254, 313}};
    for (const auto& c : cases) {
        const star_location at = locate_star(c.n);
        EXPECT_EQ(at.page, c.page) << c.n;
        EXPECT_EQ(at.record, c.record) << c.n;
    }
}

class page_buffer_reads : public testing::Test {
protected:
    paged_catalogue files;
    // A page left current by an earlier test would be taken as already loaded and its read
    // skipped.
    void SetUp() override { reset_star_pages(); }
    void TearDown() override { files.close(); }
};

TEST_F(page_buffer_reads, EachPageComesFromItsFileAtItsOffset)
{
    // A page takes 6000 bytes and each file counts from its own first page: page 135 is at (135 -
    // 26) x 6000 = 654000 in dt1.
    struct page_case {
        int page;
        const counted_file* from;
        long offset;
    } cases[] = {{3, &files.dat, 18000},    {25, &files.dat, 150000}, {26, &files.dt1, 0},
                 {135, &files.dt1, 654000}, {136, &files.dt2, 0},     {140, &files.dt2, 24000}};
    for (const auto& c : cases) {
        files.reset_counts();
        load_star_page(static_cast<std::int16_t>(c.page));
        EXPECT_EQ(star_page.current, c.page);
        ASSERT_EQ(c.from->reads.size(), 1u) << c.page;
        EXPECT_EQ(c.from->reads[0], c.offset) << c.page;
        // The total covers all the files, so this also shows that the other two were not touched.
        EXPECT_EQ(files.total_reads(), 1) << c.page;
        EXPECT_TRUE(page_holds(c.page)) << c.page;
    }
}

TEST_F(page_buffer_reads, TheCurrentPageAndCachedPagesAreNotRead)
{
    load_star_page(3);
    files.reset_counts();
    load_star_page(3);
    EXPECT_EQ(files.total_reads(), 0);

    // Slot 3 cached: copied without a file access, even with no file open.
    std::vector<std::uint8_t> block = page_bytes(3);
    buffers.page_cache[3] = block.data();
    // Moves the buffer off page 3; otherwise the next load would stop at the current-page check
    // and never reach the cache.
    load_star_page(4);
    files.reset_counts();
    load_star_page(3);
    EXPECT_EQ(files.total_reads(), 0);
    EXPECT_TRUE(page_holds(3));
    // The slot only points at block's bytes, so it must be cleared before block goes out of scope.
    buffers.page_cache[3] = nullptr;
}

TEST_F(page_buffer_reads, AFreshProgramHasNoPageLoaded)
{
    load_star_page(30);
    ASSERT_EQ(star_page.current, 30);
    reset_state();
    // If 30 remained here, a later load of page 30 would be skipped although nothing had been
    // read.
    EXPECT_EQ(star_page.current, -1);
}

TEST(Catalogue, WithoutTheMainFileTheEclipticIsComputed)
{
    reset_state();
    // The computed ring is tilted by these two values, so they must be set before the load.
    prog.sin_obliquity = std::sin(23.445788 * 0.0174532925199);
    prog.cos_obliquity = std::cos(23.445788 * 0.0174532925199);
    load_ecliptic_and_names();
    EXPECT_FALSE(names_present());
    const star_point* ring = buffers.ecliptic_ring;
    ASSERT_NE(ring, nullptr);
    // Points are 2.5 degrees apart, so index 144 is longitude 360 and repeats index 0 to close the
    // ring.
    EXPECT_EQ(ring[144].x, ring[0].x);
    EXPECT_EQ(ring[144].y, ring[0].y);
    EXPECT_EQ(ring[144].z, ring[0].z);
    EXPECT_EQ(ring[0].x, 32760);
    // Longitude 90: right ascension 6 h, declination +23.445788.
    EXPECT_EQ(ring[36].x, 0);
    EXPECT_NEAR(std::atan2(ring[36].z, ring[36].y) / 0.0174532925199, 23.445788, 0.003);
}

TEST(Catalogue, TheMainFileSuppliesRingAndNames)
{
    reset_state();
    const std::string path = std::string(SUITE_SOURCE_DIR) + "/share/halvorin/halvorin.dat";
    prog.data_file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(prog.data_file, nullptr);
    load_ecliptic_and_names();
    ASSERT_TRUE(names_present());
    // The first name byte carries bit 7; the ring closes on itself.
    EXPECT_TRUE(buffers.names_block[0] & 0x80);
    EXPECT_EQ(buffers.ecliptic_ring[144].y, buffers.ecliptic_ring[0].y);
    EXPECT_EQ(buffers.ecliptic_ring[36].x, 0);
    EXPECT_GT(buffers.ecliptic_ring[36].z, 13000);  // 32760 sin 23.44
    std::fclose(prog.data_file);
    // prog outlives the test, so the closed handle must not stay in it.
    prog.data_file = nullptr;
}

}  // namespace
