// Catalogue rows against their sources: a sample of stars recomputed from the
// source rows the generator wrote beside these tests, and a few well-known
// stars against their published positions and distances.
#include "explorer/star_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Radians in one degree: multiply to get radians, divide to get degrees.
const double deg = std::acos(-1.0) / 180.0;

struct direction_and_distance {
    double ra_deg, dec_deg, ly;
};

// Undoes the conversion that RowsFollowFromTheirSourceValues applies, turning x, y, z back into
// angles and light years. It needs a star away from the origin, since z / r has no value where r
// is 0.
direction_and_distance of_row(int k)
{
    const double x = star_catalogue.x[k], y = star_catalogue.y[k], z = star_catalogue.z[k];
    const double r = std::sqrt(x * x + y * y + z * z);
    // atan2 answers from -180 to 180, while right ascension runs from 0 to 360. For x -432 and y
    // -340 it gives about -141.8, which becomes 218.2.
    double ra = std::atan2(y, x) / deg;
    if (ra < 0)
        ra += 360.0;
    return {ra, std::asin(z / r) / deg, r / 256.0};
}

double separation_deg(double ra1, double dec1, double ra2, double dec2)
{
    // Cosine of the angle between two directions on the sphere, by the spherical law of cosines.
    const double c = std::sin(dec1 * deg) * std::sin(dec2 * deg) +
                     std::cos(dec1 * deg) * std::cos(dec2 * deg) * std::cos((ra1 - ra2) * deg);
    // For nearly equal directions rounding can lift c just above 1, where acos would return NaN.
    return std::acos(std::min(1.0, c)) / deg;
}

TEST(CatalogueSample, RowsFollowFromTheirSourceValues)
{
    std::ifstream in(SUITE_SOURCE_DIR "/explorer/tests/data/catalogue_sample.txt");
    ASSERT_TRUE(in) << "sample file missing";
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream f(line);
        int k = 0, hip = 0;
        double ra = 0, dec = 0, vmag = 0, parallax = 0, used_ly = 0;
        std::string table;
        // The last column is read as text because it holds either a magnitude or a lone "-".
        ASSERT_TRUE(f >> k >> hip >> ra >> dec >> vmag >> parallax >> used_ly >> table) << line;
        SCOPED_TRACE(line);
        // Checked before k is used as an index into the catalogue arrays.
        ASSERT_GE(k, 0);
        ASSERT_LT(k, catalogue_stars);
        ++rows;

        // The distance is the parallax's, or for a star with a table magnitude
        // the one that magnitude and V give (kept below the farthest star).
        double ly = 3261.6 / parallax;
        if (table != "-") {
            const double m = std::stod(table);
            // The power of ten is the distance in parsecs. V 8 with a table magnitude of -2 gives
            // 10^3 parsecs, or 3261.6 light years; V 10 with -2 would give about 8193 and is held
            // at 6500.
            ly = std::min(3.2616 * std::pow(10.0, (vmag - m + 5.0) / 5.0), 6500.0);
        }
        EXPECT_NEAR(used_ly, ly, ly * 1e-6);

        const double x = ly * 256.0 * std::cos(dec * deg) * std::cos(ra * deg);
        const double y = ly * 256.0 * std::cos(dec * deg) * std::sin(ra * deg);
        const double z = ly * 256.0 * std::sin(dec * deg);
        // Rounding to whole units costs up to 0.5; the rest is slack for the inputs.
        EXPECT_NEAR(star_catalogue.x[k], x, 0.6);
        EXPECT_NEAR(star_catalogue.y[k], y, 0.6);
        EXPECT_NEAR(star_catalogue.z[k], z, 0.6);

        // Five magnitudes are a factor of 100: at 10 light years V 10 gives 100 and V 5 gives
        // 10000.
        const double lum = ly * ly * std::pow(10.0, 0.4 * (10.0 - vmag));
        if (lum >= luminosity_cap) {
            EXPECT_EQ(star_luminosity[k], luminosity_cap);
        } else {
            EXPECT_NEAR(star_luminosity[k], lum, 0.5 + lum * 1e-9);
        }
    }
    // Keeps a file of nothing but blank and comment lines from passing without a single check.
    EXPECT_GT(rows, 50);
}

int star_named(const char* name)
{
    // The index in the name table is also the star's number in the catalogue. The match is exact,
    // including case, and the first one wins.
    for (int k = 0; k < named_star_count; ++k)
        if (std::strcmp(star_name_table[k], name) == 0)
            return k;
    return -1;
}

// Published J2000 positions and distances (to a few per cent, as parallaxes go).
TEST(CatalogueSample, WellKnownStarsAreWhereTheyShouldBe)
{
    const struct {
        const char* name;
        double ra_deg, dec_deg, ly;
    } known[] = {
        {"Proxima Centauri", 217.429, -62.680, 4.24},
        {"Barnards star", 269.452, 4.693, 5.96},
        {"Wolf 359", 164.120, 7.015, 7.86},
        {"Procyon", 114.825, 5.225, 11.46},
        {"Altair", 297.696, 8.868, 16.73},
        {"Vega", 279.235, 38.784, 25.04},
        {"Arcturus", 213.915, 19.182, 36.7},
        {"61 Cygni", 316.725, 38.750, 11.40},
    };
    for (const auto& s : known) {
        SCOPED_TRACE(s.name);
        const int k = star_named(s.name);
        // Stops the test before a -1 from star_named could index the catalogue.
        ASSERT_GE(k, 0);
        const direction_and_distance d = of_row(k);
        EXPECT_LT(separation_deg(d.ra_deg, d.dec_deg, s.ra_deg, s.dec_deg), 0.05);
        EXPECT_NEAR(d.ly, s.ly, s.ly * 0.03);
    }
}

}  // namespace
