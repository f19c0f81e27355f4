// The screen saver's bright stars: the saver's own telling rows, the
// planetarium's first 53 stars in order, then brightness order.
#include <gtest/gtest.h>

#include <cstdlib>

#include "planetarium/tests/support/sky_data_util.h"
#include "screensaver/data/bright_stars.h"

using namespace skytest;

namespace {

TEST(BrightStars, FixedRowsHoldTheirValues)
{
    struct row {
        int index, x, y, z;
    };
    // The first three rows and the last are pinned, so a table that is shifted or reordered at
    // either end shows up.
    for (const row& r : {row{0, -6140, 30776, -9425}, row{1, -2071, 19750, -26064},
                         row{2, -25683, -17267, 10767}, row{499, 11680, 30554, -1916}}) {
        EXPECT_EQ(BrightStars[r.index].x, r.x) << r.index;
        EXPECT_EQ(BrightStars[r.index].y, r.y) << r.index;
        EXPECT_EQ(BrightStars[r.index].z, r.z) << r.index;
    }
}

TEST(BrightStars, UnitVectorsTimes32767)
{
    for (int i = 0; i < bright_star_count; ++i) {
        // Rounding moves each component by at most 0.5, so the length by at most about 0.87. Row 0
        // has length 32767.25.
        EXPECT_NEAR(length(BrightStars[i]), 32767.0, 1.0) << i;
    }
}

TEST(BrightStars, FirstFiftyThreeAreThePlanetariumsFirst)
{
    int checked = 0;
    for (const auto& r : read_extract()) {
        if (r.number >= 53)
            continue;
        // The extract's number serves directly as the table index, counted from 0. Rounding to
        // whole steps alone can turn a direction by about 0.0015 degrees.
        EXPECT_LT(separation_deg(direction(BrightStars[r.number]), r.dir), 0.005) << r.number;
        ++checked;
    }
    // Without this count an empty or short extract would pass, as the loop would compare too
    // little.
    EXPECT_EQ(checked, 53);
}

TEST(BrightStars, NoStarTwice)
{
    // Each pair is compared once, 500 * 499 / 2 = 124750 in all. One step of a component is about
    // 0.0017 degrees, so equal rows fall below the limit.
    for (int i = 0; i < bright_star_count; ++i)
        for (int j = i + 1; j < bright_star_count; ++j)
            EXPECT_GT(separation_deg(direction(BrightStars[i]), direction(BrightStars[j])), 0.001)
                << i << " " << j;
}

}  // namespace
