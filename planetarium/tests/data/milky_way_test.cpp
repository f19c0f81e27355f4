// The Milky Way outlines and seeds: ring sizes and closure, and that the
// band follows the galactic plane.
#include <gtest/gtest.h>

#include <cmath>

#include "planetarium/data/milky_way.h"
#include "planetarium/tests/support/sky_data_util.h"

using namespace skytest;

namespace {

// Galactic latitude of a J2000 direction: the north galactic pole lies at
// right ascension 192.85948, declination +27.12825.
double galactic_latitude(const star_point& p)
{
    const sky_dir pole{192.85948, 27.12825};
    return 90.0 - separation_deg(direction(p), pole);
}

TEST(MilkyWay, FourClosedRingsOfTheirSizes)
{
    const int sizes[] = {348, 290, 396, 717};
    int first = 0;
    for (int r = 0; r < milky_way_outline_count; ++r) {
        EXPECT_EQ(milky_way_outline_points[r], sizes[r]);
        const star_point& a = milky_way_outlines[first];
        const star_point& b = milky_way_outlines[first + sizes[r] - 1];
        EXPECT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << "outline " << r;
        for (int i = first; i < first + sizes[r]; ++i) {
            EXPECT_GE(length(milky_way_outlines[i]), 32759.0) << i;
            EXPECT_LE(length(milky_way_outlines[i]), 32768.0) << i;
        }
        first += sizes[r];
    }
    EXPECT_EQ(first, milky_way_outline_total);
}

TEST(MilkyWay, OutlinesAndSeedsHugTheGalacticPlane)
{
    for (int i = 0; i < milky_way_outline_total; ++i)
        EXPECT_LT(std::fabs(galactic_latitude(milky_way_outlines[i])), 30.0) << i;
    for (int i = 0; i < milky_way_seed_count; ++i) {
        EXPECT_GE(length(milky_way_seeds[i]), 32759.0) << i;
        EXPECT_LE(length(milky_way_seeds[i]), 32768.0) << i;
        EXPECT_LT(std::fabs(galactic_latitude(milky_way_seeds[i])),
                  i < milky_way_bright_seeds ? 15.0 : 30.0)
            << i;
    }
}

TEST(MilkyWay, BrightBandCoversTheGalacticCentre)
{
    // The centre lies in Sagittarius at right ascension 266.40, declination -28.94;
    // dust in the plane hides its stars, so the star clouds crowd a few degrees south.
    const sky_dir centre{266.40, -28.94};
    double nearest = 180.0;
    for (int i = 0; i < milky_way_bright_seeds; ++i)
        nearest = std::fmin(nearest, separation_deg(direction(milky_way_seeds[i]), centre));
    EXPECT_LT(nearest, 8.0);
}

// Galactic longitude and latitude, degrees (the standard J2000 rotation).
sky_dir galactic(const star_point& p)
{
    const double m[3][3] = {{-0.0548755604, -0.8734370902, -0.4838350155},
                            {0.4941094279, -0.4448296300, 0.7469822445},
                            {-0.8676661490, -0.1980763734, 0.4559837762}};
    const double v[3] = {double(p.x), double(p.y), double(p.z)};
    double g[3];
    for (int r = 0; r < 3; ++r)
        g[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
    return direction(raw_point{std::int16_t(std::lround(g[0])), std::int16_t(std::lround(g[1])),
                               std::int16_t(std::lround(g[2]))});
}

// Latitude of a ring at a galactic longitude (its point of nearest longitude).
double ring_latitude_at(int first, int size, double l)
{
    double best = 360.0, b = 0.0;
    for (int k = first; k < first + size; ++k) {
        const sky_dir g = galactic(milky_way_outlines[k]);
        const double d = std::fabs(std::remainder(g.ra_deg - l, 360.0));
        if (d < best) {
            best = d;
            b = g.dec_deg;
        }
    }
    return b;
}

TEST(MilkyWay, FaintSeedsLieOutsideTheBrightBand)
{
    // Faint seeds: the northern strip first, then the southern one.
    const int north_end = milky_way_bright_seeds + milky_way_faint_seeds / 2;
    for (int i = milky_way_bright_seeds; i < milky_way_seed_count; ++i) {
        const sky_dir g = galactic(milky_way_seeds[i]);
        if (i < north_end)
            EXPECT_GT(g.dec_deg, ring_latitude_at(0, 348, g.ra_deg)) << "seed " << i;
        else
            EXPECT_LT(g.dec_deg, ring_latitude_at(348, 290, g.ra_deg)) << "seed " << i;
    }
}

TEST(MilkyWay, BrightSeedsLieInsideTheBrightBand)
{
    for (int i = 0; i < milky_way_bright_seeds; ++i) {
        const sky_dir g = galactic(milky_way_seeds[i]);
        EXPECT_LT(g.dec_deg, ring_latitude_at(0, 348, g.ra_deg)) << "seed " << i;
        EXPECT_GT(g.dec_deg, ring_latitude_at(348, 290, g.ra_deg)) << "seed " << i;
    }
}

}  // namespace
