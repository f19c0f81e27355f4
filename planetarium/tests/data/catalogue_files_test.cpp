// Layout of the three catalogue files: sizes, the computed blocks of the
// main file, the names block and the guideline table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "planetarium/base/star_point.h"
#include "planetarium/data/extended_name_index.h"
#include "planetarium/data/guideline_index.h"
#include "planetarium/tests/support/sky_data_util.h"

using namespace skytest;

namespace {

// Checks the catalogue files byte range by byte range, with main_file as the shared, once-read
// copy of the largest mix of data. The main file's blocks follow each other without gaps: 26 star
// pages up to 156000, the ecliptic ring, four grid blocks from 156870, names from 176808 and
// guidelines from 195848. Computed blocks are compared exactly with star_point functions, so a
// change in their rounding shows up here too. Names and guidelines are found through index tables
// compiled into the program, so file and tables must change together.
const std::vector<std::uint8_t>& main_file()
{
    static const auto bytes = read_file(share_path("halvorin.dat"));
    return bytes;
}

void expect_same(const raw_point& got, const star_point& want, const std::string& what)
{
    EXPECT_EQ(got.x, want.x) << what;
    EXPECT_EQ(got.y, want.y) << what;
    EXPECT_EQ(got.z, want.z) << what;
}

TEST(CatalogueFiles, SizesHoldTheirPages)
{
    EXPECT_EQ(main_file().size(), 205628u);
    EXPECT_EQ(read_file(share_path("halvorin.dt1")).size(), 660000u);
    const auto dt2 = read_file(share_path("halvorin.dt2")).size();
    // The last star, 257529, is record 313 of the 119th page here, so its data end at 118 * 6000 +
    // 314 * 6 = 709884. The file may run on, but only to a whole page.
    EXPECT_GE(dt2, 709884u);
    EXPECT_EQ(dt2 % 6000, 0u);
}

TEST(CatalogueFiles, EveryPageStarIsAUnitVectorTimes32760)
{
    const auto dt1 = read_file(share_path("halvorin.dt1"));
    const auto dt2 = read_file(share_path("halvorin.dt2"));
    struct pages {
        const std::vector<std::uint8_t>& bytes;
        std::size_t size;
    };
    // The main file is cut off at 156000 because other blocks follow its star pages. The struct
    // only refers to the bytes, which outlive the loop.
    for (const pages& f :
         {pages{main_file(), 156000}, pages{dt1, dt1.size()}, pages{dt2, dt2.size()}})
        for (std::size_t o = 0; o + 6 <= f.size; o += 6) {
            const double len = length(point_at(f.bytes, o));
            ASSERT_GE(len, 32759.0) << "offset " << o;
            ASSERT_LE(len, 32761.0) << "offset " << o;
        }
}

TEST(CatalogueFiles, EclipticRingIsTheComputedOne)
{
    const double e = 23.445788 * star_point_deg_to_rad;
    for (int k = 0; k < 145; ++k) {
        // The remainder makes point 144 the same as point 0, so the ring closes exactly.
        const double l = 2.5 * (k % 144) * star_point_deg_to_rad;
        const star_point want =
            star_point_from_ra_dec(std::atan2(std::sin(l) * std::cos(e), std::cos(l)),
                                   std::asin(std::sin(l) * std::sin(e)));
        expect_same(point_at(main_file(), 156000 + 6 * k), want,
                    "ecliptic point " + std::to_string(k));
    }
    // Point 36 lies at longitude 36 * 2.5 = 90 degrees, where the ecliptic is farthest north and
    // its declination equals the tilt.
    const sky_dir solstice = direction(point_at(main_file(), 156000 + 6 * 36));
    EXPECT_NEAR(solstice.ra_deg, 90.0, 0.005);
    EXPECT_NEAR(solstice.dec_deg, 23.445788, 0.005);
}

TEST(CatalogueFiles, GridBlocksAreTheComputedOnes)
{
    struct meridians {
        std::size_t offset;
        double ra0;
    };
    // Each block holds eight meridians 45 degrees apart; the starts 0, 15 and 30 interleave them
    // to one every 15 degrees. A meridian takes 72 records, of which the first 71, from +87.5 down
    // to -87.5, are compared.
    for (const auto& b : {meridians{156870, 0}, meridians{164676, 15}, meridians{168132, 30}})
        for (int i = 0; i < 8; ++i)
            for (int j = 0; j < 71; ++j)
                expect_same(point_at(main_file(), b.offset + 6 * (72 * i + j)),
                            star_point_from_ra_dec_deg(45.0 * i + b.ra0, 87.5 - 2.5 * j),
                            "meridian at " + std::to_string(b.offset) + " " + std::to_string(i) +
                                "/" + std::to_string(j));
    struct parallels {
        std::size_t offset;
        double dec0;
        int count;
    };
    // A parallel has 145 points, the last at 360 degrees on top of the first. The blocks hold 60
    // to -60 and 75 to -75, each in steps of 30.
    for (const auto& b : {parallels{160326, 60, 5}, parallels{171588, 75, 6}})
        for (int i = 0; i < b.count; ++i)
            for (int j = 0; j < 145; ++j)
                expect_same(point_at(main_file(), b.offset + 6 * (145 * i + j)),
                            star_point_from_ra_dec_deg(2.5 * j, b.dec0 - 30.0 * i),
                            "parallel at " + std::to_string(b.offset) + " " + std::to_string(i) +
                                "/" + std::to_string(j));
}

TEST(CatalogueFiles, NamesBlockGroupsStartAtTheBuiltInIndex)
{
    const std::size_t base = 176808, size = 19040;
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < size; ++i)
        if (main_file()[base + i] & 0x80)
            starts.push_back(i);
    // Names of stars 300-3215, one each.
    ASSERT_EQ(starts.size(), 2916u);
    // The index holds the offset of every hundredth name, so entry k must match the start of star
    // 300 + 100k.
    for (int k = 0; k < extended_name_groups; ++k)
        EXPECT_EQ(starts[std::size_t(100 * k)], std::size_t(extended_name_index[k]))
            << "group " << k;
    // The block's end stands in as one more start, giving the last name a length as well.
    starts.push_back(size);
    for (std::size_t n = 0; n + 1 < starts.size(); ++n) {
        const std::size_t len = starts[n + 1] - starts[n];
        EXPECT_GE(len, 1u);
        EXPECT_LE(len, 24u) << "name of star " << 300 + n;
        for (std::size_t i = starts[n]; i < starts[n + 1]; ++i) {
            const int c = main_file()[base + i] & 0x7F;
            EXPECT_TRUE(c >= 32 && c < 127) << "name of star " << 300 + n;
            // Words of a name are parted by spaces ("Eps Mon A"), never underscores.
            EXPECT_NE(c, '_') << "name of star " << 300 + n;
        }
    }
}

// The name of star n as the program finds it: from the start of its group
// of a hundred, n - 300 mod 100 names on.
std::string block_name(long n)
{
    const std::size_t base = 176808, size = 19040;
    // Valid for stars 300 to 3215 only. Star 452 uses index entry 1 and then skips 52 names.
    std::size_t at = std::size_t(extended_name_index[(n - 300) / 100]);
    for (long skip = (n - 300) % 100; skip > 0; --skip) {
        // The step comes before the test because the position already rests on a marked byte;
        // testing first would never move on.
        do
            ++at;
        while (at < size && !(main_file()[base + at] & 0x80));
    }
    // The first character carries the mark and needs it masked off; the rest are plain.
    std::string name(1, char(main_file()[base + at] & 0x7F));
    while (++at < size && !(main_file()[base + at] & 0x80))
        name += char(main_file()[base + at]);
    return name;
}

TEST(CatalogueFiles, NamesBlockNamesTheSampleStars)
{
    int checked = 0;
    for (const auto& r : read_extract()) {
        if (r.number < 300 || r.number > 3215)
            continue;
        EXPECT_EQ(block_name(r.number), r.name) << "star " << r.number;
        ++checked;
    }
    // Guards against an extract with hardly any stars in the named range, which would let the loop
    // pass unchecked.
    EXPECT_GT(checked, 20);
}

TEST(CatalogueFiles, GuidelinesAreClosedOutlinesOfUnitPoints)
{
    EXPECT_EQ(guideline_index[0], 0);
    // The index counts points, not bytes, and has one entry more than there are polylines, so
    // entry i + 1 ends polyline i. The 1625 points end at 195848 + 9750 = 205598, inside the file.
    EXPECT_EQ(guideline_index[guideline_count], 1625);
    for (int i = 0; i < guideline_count; ++i) {
        EXPECT_GE(guideline_index[i + 1] - guideline_index[i], 2) << "polyline " << i;
        for (int p = guideline_index[i]; p < guideline_index[i + 1]; ++p) {
            const double len = length(point_at(main_file(), 195848 + 6 * std::size_t(p)));
            EXPECT_GE(len, 32759.0) << "point " << p;
            EXPECT_LE(len, 32768.0) << "point " << p;
        }
        // Each polyline outlines one constellation and ends where it began.
        const raw_point first = point_at(main_file(), 195848 + 6 * std::size_t(guideline_index[i]));
        const raw_point last =
            point_at(main_file(), 195848 + 6 * std::size_t(guideline_index[i + 1] - 1));
        EXPECT_TRUE(first.x == last.x && first.y == last.y && first.z == last.z)
            << "polyline " << i;
    }
}

}  // namespace
