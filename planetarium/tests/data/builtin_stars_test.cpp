// The built-in stars and the star pages of the catalogue files, against the
// source catalogue's rows and known positions of named stars.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

#include "planetarium/data/builtin_stars.h"
#include "planetarium/data/star_names.h"
#include "planetarium/tests/support/sky_data_util.h"

using namespace skytest;

namespace {

// Star n as the program finds it: built in, or record n-3216 of the pages.
raw_point catalogue_star(long n)
{
    // Being static, the three files are read on the first call only; the tests call this once for
    // each sample row.
    static const auto dat = read_file(share_path("halvorin.dat"));
    static const auto dt1 = read_file(share_path("halvorin.dt1"));
    static const auto dt2 = read_file(share_path("halvorin.dt2"));
    if (n < builtin_star_count) {
        const star_point& p = builtin_stars[n];
        return {p.x, p.y, p.z};
    }
    // Pages of 1000 six-byte records run on through the three files. Star 139215 is record 135999,
    // so page 135, record 999, at offset 109 * 6000 + 5994 = 659994 of dt1; star 139216 then opens
    // dt2 at offset 0.
    const long page = (n - 3216) / 1000, rec = (n - 3216) % 1000;
    if (page < 26)
        return point_at(dat, std::size_t(page * 6000 + rec * 6));
    if (page < 136)
        return point_at(dt1, std::size_t((page - 26) * 6000 + rec * 6));
    return point_at(dt2, std::size_t((page - 136) * 6000 + rec * 6));
}

TEST(BuiltinStars, EveryPointIsAUnitVectorTimes32760)
{
    for (int n = 0; n < builtin_star_count; ++n) {
        // Rounding shifts each coordinate by about half a unit, which changes the length by less
        // than 0.9, so one unit either way is enough.
        const double len = length(builtin_stars[n]);
        ASSERT_GE(len, 32759.0) << "star " << n;
        ASSERT_LE(len, 32761.0) << "star " << n;
    }
}

TEST(BuiltinStars, NamedStarsLieAtTheirKnownPositions)
{
    // J2000 positions from star atlases, to the arcsecond.
    struct known {
        int star;
        const char* name;
        double ra_h, ra_m, ra_s, dec_d, dec_m, dec_s;
    };
    const known table[] = {
        {0, "Sirius", 6, 45, 8.9, -16, 42, 58},    {1, "Canopus", 6, 23, 57.1, -52, 41, 44},
        {2, "Arcturus", 14, 15, 39.7, 19, 10, 57}, {3, "Alpha Centauri", 14, 39, 36.5, -60, 50, 2},
        {4, "Vega", 18, 36, 56.3, 38, 47, 1},      {9, "Betelgeuse", 5, 55, 10.3, 7, 24, 25},
        {50, "Polaris", 2, 31, 49.1, 89, 15, 51},  {114, "Algol", 3, 8, 10.1, 40, 57, 20},
        {134, "Mira", 2, 19, 20.8, -2, 58, 39},    {299, "Alula Borealis", 11, 18, 28.7, 33, 5, 39},
    };
    for (const auto& k : table) {
        // Names sit one place after their stars, because entry 0 of the list is "No Object".
        EXPECT_STREQ(star_name_pointers[k.star + 1], k.name);
        // The sign is taken off first so that minutes and seconds add to the size of the angle: -2
        // 58 39 is -2.9775, not -1.0225. A southern row needs non-zero degrees, as -0 doesn't
        // compare below 0.
        const double sign = k.dec_d < 0 ? -1.0 : 1.0;
        const sky_dir want{15.0 * (k.ra_h + k.ra_m / 60 + k.ra_s / 3600),
                           sign * (std::fabs(k.dec_d) + k.dec_m / 60 + k.dec_s / 3600)};
        EXPECT_LT(separation_deg(direction(builtin_stars[k.star]), want), 0.01) << k.name;
    }
}

TEST(BuiltinStars, NamesListRunsFromSiriusToAlulaBorealis)
{
    EXPECT_STREQ(star_name_pointers[0], "No Object");
    EXPECT_STREQ(star_name_pointers[1], "Sirius");
    EXPECT_STREQ(star_name_pointers[300], "Alula Borealis");
    // The list names q Car twice; the two are different stars.
    EXPECT_STREQ(star_name_pointers[237], "q Car");
    EXPECT_STREQ(star_name_pointers[286], "q Car");
    EXPECT_GT(separation_deg(direction(builtin_stars[236]), direction(builtin_stars[285])), 1.0);
    for (int i = 0; i < star_name_pointer_count; ++i)
        EXPECT_LE(std::strlen(star_name_pointers[i]), 15u) << i;
}

TEST(CatalogueStars, SampleRowsAreFoundAtTheirStarNumbers)
{
    const auto rows = read_extract();
    // Without enough rows the loops below would pass having checked next to nothing.
    ASSERT_GT(rows.size(), 100u);
    // Numbering edges: last built-in, first of the main file, first of each
    // further file, the last star of level 80.
    for (long edge : {3215L, 3216L, 29215L, 29216L, 139215L, 139216L, 257529L}) {
        bool found = false;
        for (const auto& r : rows)
            found = found || r.number == edge;
        EXPECT_TRUE(found) << edge;
    }
    for (const auto& r : rows) {
        const raw_point p = catalogue_star(r.number);
        EXPECT_NEAR(length(p), 32760.0, 1.0) << r.number;
        // One unit of 32760 is 0.0017 degrees.
        EXPECT_LT(separation_deg(direction(p), r.dir), 0.005) << "star " << r.number;
    }
}

TEST(CatalogueStars, BrightnessNeverIncreasesAfterTheNamedHead)
{
    const auto rows = read_extract();
    double last = -10.0;
    for (const auto& r : rows) {
        if (r.number < 300)
            continue;
        // Larger magnitudes are fainter, and equal neighbours are allowed. Each row is compared
        // with the one before it, so the extract has to list its stars in number order.
        EXPECT_GE(r.mag, last) << "star " << r.number;
        last = r.mag;
    }
    EXPECT_LE(last, 10.0);
}

TEST(BuiltinStars, NoStarIsListedTwice)
{
    std::vector<std::tuple<int, int, int>> seen;
    for (const auto& p : builtin_stars)
        seen.emplace_back(p.x, p.y, p.z);
    // Sorting brings equal triples side by side, which is what adjacent_find needs to see them.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

}  // namespace
