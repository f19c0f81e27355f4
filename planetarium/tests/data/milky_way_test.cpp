// The Milky Way outlines and seeds: ring sizes and closure, that the band
// follows the galactic plane, the bright band nested inside the faint one
// and each seed group inside its region all round the sky.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "planetarium/data/milky_way.h"
#include "planetarium/tests/support/milky_way_rings.h"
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

TEST(MilkyWay, EachOutlineRunsOnceRoundTheSkyEastward)
{
    for (int r = 0; r < milky_way_outline_count; ++r) {
        const int first = ring_first(r);
        double total = 0.0;
        for (int k = first; k < first + milky_way_outline_points[r] - 1; ++k) {
            const double step =
                east_of(galactic(milky_way_outlines[k]).l, galactic(milky_way_outlines[k + 1]).l);
            EXPECT_GT(step, 0.0) << "outline " << r << " point " << k - first;
            EXPECT_LT(step, 2.0) << "outline " << r << " point " << k - first;
            total += step;
        }
        EXPECT_NEAR(total, 360.0, 1e-6) << "outline " << r;
    }
}

// From south to north at every longitude: outer edge 1, inner edge 3, inner
// edge 2, outer edge 0, each pair well apart, so the bright band (between 3
// and 2) lies inside the faint one (between 1 and 0) all round the sky.
TEST(MilkyWay, InnerOutlinesLieInsideTheOuterOnes)
{
    const int south_to_north[] = {1, 3, 2, 0};
    for (int e = 0; e + 1 < 4; ++e) {
        const int south = south_to_north[e], north = south_to_north[e + 1];
        // The narrowest gap, at the points of every outline.
        double narrowest = 180.0, where = 0.0;
        for (int k = 0; k < milky_way_outline_total; ++k) {
            const double l = galactic(milky_way_outlines[k]).l;
            const double gap = ring_latitude_at(north, l) - ring_latitude_at(south, l);
            if (!(gap >= narrowest)) {
                narrowest = gap;
                where = l;
            }
        }
        EXPECT_GT(narrowest, 2.5) << "outlines " << south << " and " << north << " at longitude "
                                  << where;
    }
}

struct seed_strip {
    const char* name;
    int first, last;   // seeds first to last - 1
    int south, north;  // the outlines bounding the strip
};
// Bright seeds between the inner edges; faint seeds north of the bright band
// first, then south of it.
constexpr int north_end = milky_way_bright_seeds + milky_way_faint_seeds / 2;
constexpr seed_strip seed_strips[] = {
    {"bright", 0, milky_way_bright_seeds, 3, 2},
    {"faint north", milky_way_bright_seeds, north_end, 2, 0},
    {"faint south", north_end, milky_way_seed_count, 1, 3},
};

TEST(MilkyWay, EachSeedLiesInsideItsRegion)
{
    for (const seed_strip& s : seed_strips)
        for (int i = s.first; i < s.last; ++i) {
            const galactic_dir g = galactic(milky_way_seeds[i]);
            EXPECT_GT(g.b, ring_latitude_at(s.south, g.l) + 1.0) << s.name << " seed " << i;
            EXPECT_LT(g.b, ring_latitude_at(s.north, g.l) - 1.0) << s.name << " seed " << i;
        }
}

// No stretch of a region is left without seeds, so the fill reaches all
// round the band.
TEST(MilkyWay, SeedsFollowEachRegionAllRoundTheSky)
{
    for (const seed_strip& s : seed_strips) {
        std::vector<double> l;
        for (int i = s.first; i < s.last; ++i)
            l.push_back(galactic(milky_way_seeds[i]).l);
        std::sort(l.begin(), l.end());
        double widest = 360.0 - l.back() + l.front();
        for (std::size_t k = 1; k < l.size(); ++k)
            widest = std::fmax(widest, l[k] - l[k - 1]);
        EXPECT_LT(widest, 3.0) << s.name;
    }
}

}  // namespace
