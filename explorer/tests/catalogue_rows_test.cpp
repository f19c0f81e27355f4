// Star catalogue rows: the fixed rows, the end marker, coordinate bounds,
// capped luminosities and star_position.
#include "explorer/star_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

double distance_ly(int k)
{
    // Widened to double before squaring: 1201570 squared is about 1.4e12, far beyond 32 bits.
    const double x = star_catalogue.x[k], y = star_catalogue.y[k], z = star_catalogue.z[k];
    return std::sqrt(x * x + y * y + z * z) / catalogue_units_per_ly;
}

struct fixed_row {
    int star;
    std::int32_t x, y, z;
    std::uint32_t luminosity;
    double distance_ly;  // as given, rounded
    // Goes with the precision of the given distance. At 0.0, as for star 0, the computed distance
    // must be exactly zero.
    double distance_tolerance;
};

const fixed_row fixed_rows[] = {
    {0, 0, 0, 0, 122141, 0.0, 0.0},
    {1, -432, -340, -969, 191381, 4.35, 0.005},
    {6, -372, 2071, -626, 2822336, 8.58, 0.005},
    {102, 937186, 359858, -963732, 4294967000u, 5436.0, 0.5},
    {3003, 1928, -10016, 13222, 38, 65.2, 0.05},
    {7779, 1201570, -120992, 1153380, 3880801, 6523.0, 0.5},
};

TEST(CatalogueRows, FixedRowsAreExact)
{
    for (const fixed_row& r : fixed_rows) {
        SCOPED_TRACE(r.star);
        EXPECT_EQ(star_catalogue.x[r.star], r.x);
        EXPECT_EQ(star_catalogue.y[r.star], r.y);
        EXPECT_EQ(star_catalogue.z[r.star], r.z);
        EXPECT_EQ(star_luminosity[r.star], r.luminosity);
        EXPECT_NEAR(distance_ly(r.star), r.distance_ly, r.distance_tolerance);
    }
}

TEST(CatalogueRows, EndMarkerFollowsTheStarsAndNoStarHasIt)
{
    EXPECT_EQ(star_catalogue.x[7780], 65535);
    EXPECT_EQ(star_catalogue.x[7781], 0);
    EXPECT_EQ(star_catalogue.x[7782], 0);
    EXPECT_EQ(star_catalogue.x[7783], 0);
    // A star with the marker's x could not be told from the end of the list by x alone.
    for (int k = 0; k < catalogue_stars; ++k)
        ASSERT_NE(star_catalogue.x[k], catalogue_x_end) << k;
}

TEST(CatalogueRows, Star7779IsTheFarthestAndEveryCoordinateIsInBounds)
{
    int farthest = 0;
    for (int k = 0; k < catalogue_stars; ++k) {
        for (std::int32_t c : {star_catalogue.x[k], star_catalogue.y[k], star_catalogue.z[k]})
            ASSERT_LT(std::abs(c), 1700000) << k;
        // Strictly greater, so of two equally distant stars the lower number would be kept.
        if (distance_ly(k) > distance_ly(farthest))
            farthest = k;
    }
    EXPECT_EQ(farthest, 7779);
}

TEST(CatalogueRows, OnlyTheListedStarsHaveTheCappedLuminosity)
{
    std::vector<int> capped;
    for (int k = 0; k < catalogue_stars; ++k) {
        ASSERT_GE(star_luminosity[k], 1u) << k;
        ASSERT_LE(star_luminosity[k], luminosity_cap) << k;
        if (star_luminosity[k] == luminosity_cap)
            capped.push_back(k);
    }
    // Stars are collected in ascending order, so this list must be ascending too; a missing or an
    // extra star fails the comparison.
    const std::vector<int> listed = {23,  31,  32,  33,  34,  35,   36,   37,  102,
                                     103, 104, 105, 106, 107, 2354, 7758, 7778};
    EXPECT_EQ(capped, listed);
}

TEST(CatalogueRows, StarPositionDividesByTheCatalogueFactor)
{
    const dpoint3 sun = star_position(0);
    EXPECT_EQ(sun.x, 0.0);
    EXPECT_EQ(sun.y, 0.0);
    EXPECT_EQ(sun.z, 0.0);
    const dpoint3 a = star_position(1);
    // Exact equality is expected because both sides are one double division of the same whole
    // numbers. The divisor is 8 less than 2^31, which would be 256 * 2^23.
    EXPECT_EQ(a.x, -432 / 2147483640.0);
    EXPECT_EQ(a.y, -340 / 2147483640.0);
    EXPECT_EQ(a.z, -969 / 2147483640.0);
    // One light year in catalogue units is slightly more than 2^-23 position units.
    EXPECT_GT(256 / catalogue_position_divisor, 1.0 / 8388608.0);

    const dpoint3 far = star_position(7779);
    // Multiplying by 2^23 ignores those 8 units; at 6523 light years that shifts the result by
    // about 0.00002, well inside the tolerance.
    const double ly = std::sqrt(far.x * far.x + far.y * far.y + far.z * far.z) * 8388608.0;
    EXPECT_NEAR(ly, 6523.0, 0.5);
}

TEST(CatalogueRows, StarPositionOutsideTheCatalogueIsTheSun)
{
    // One below the first star, the first index past the last, and the largest 16-bit index. Index
    // 7780 holds the end marker, whose x of 65535 would show up as a nonzero position.
    for (std::int16_t k : {std::int16_t{-1}, std::int16_t{7780}, std::int16_t{32767}}) {
        const dpoint3 p = star_position(k);
        EXPECT_EQ(p.x, 0.0);
        EXPECT_EQ(p.y, 0.0);
        EXPECT_EQ(p.z, 0.0);
    }
}

}  // namespace
