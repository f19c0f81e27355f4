// Constellation lines and names, Messier and NGC tables, the alphabetical
// star list: layout, order rules and positions against atlas values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <tuple>

#include "planetarium/data/alphabetical_stars.h"
#include "planetarium/data/builtin_stars.h"
#include "planetarium/data/con_label_points.h"
#include "planetarium/data/constellation_lines.h"
#include "planetarium/data/messier.h"
#include "planetarium/data/ngc.h"
#include "planetarium/data/star_names.h"
#include "planetarium/tests/support/sky_data_util.h"

using namespace skytest;

namespace {

// Checks the drawing and finder tables against each other and against atlas positions. Most tables
// refer to others by position, and the bases differ: some indices count from 0, while
// bright_messier and alphabetical_stars count from 1. The atlas type turns hours, minutes and
// seconds into a direction to compare with stored points, and expect_unit checks that a stored
// point has the common length. Exact integer equality is used where a point should be a copy of a
// built-in star, angular distance where it only has to lie near a place.
struct atlas {
    const char* what;
    double ra_h, ra_m, ra_s, dec_d, dec_m, dec_s;
    sky_dir dir() const
    {
        // Minutes and seconds extend the angle away from the equator, so the sign is applied last:
        // M42's -5 23 28 becomes -5.391. Southern rows need non-zero degrees.
        const double sign = dec_d < 0 ? -1.0 : 1.0;
        return {15.0 * (ra_h + ra_m / 60 + ra_s / 3600),
                sign * (std::fabs(dec_d) + dec_m / 60 + dec_s / 3600)};
    }
};

void expect_unit(const star_point& p, const std::string& what)
{
    EXPECT_GE(length(p), 32759.0) << what;
    EXPECT_LE(length(p), 32768.0) << what;
}

TEST(ConstellationLines, GroupsAsDrawn)
{
    const int starts[] = {0, 163, 355, 549, 854, 1251, 1473, 1562, 1920};
    // Runs one past the last group, as the final start, 1920, is where that group ends.
    for (int g = 0; g <= line_set_count; ++g)
        EXPECT_EQ(line_set_starts[g], starts[g]);
}

TEST(ConstellationLines, EndsAreUnitPointsOfDistinctStars)
{
    std::set<std::tuple<int, int, int, int, int, int>> seen;
    for (int i = 0; i < constellation_line_count; ++i) {
        const auto& l = constellation_lines[i];
        expect_unit(l.from, "line " + std::to_string(i));
        expect_unit(l.to, "line " + std::to_string(i));
        const double sep = separation_deg(direction(l.from), direction(l.to));
        // The lower limit catches a line from a star to itself, the upper one a line joined to a
        // star in a far part of the sky.
        EXPECT_GT(sep, 0.01) << "line " << i;
        EXPECT_LT(sep, 60.0) << "line " << i;
        auto a = std::make_tuple(l.from.x, l.from.y, l.from.z),
             b = std::make_tuple(l.to.x, l.to.y, l.to.z);
        // Putting the smaller end first makes A to B and B to A the same key, so a line drawn
        // again in reverse is also caught.
        if (b < a)
            std::swap(a, b);
        EXPECT_TRUE(seen.insert(std::tuple_cat(a, b)).second) << "line " << i << " drawn twice";
    }
}

TEST(ConstellationLines, BareFiguresJoinBuiltInStars)
{
    std::set<std::tuple<int, int, int>> stars;
    for (const auto& p : builtin_stars)
        stars.emplace(p.x, p.y, p.z);
    for (int i = 0; i < line_set_starts[2]; ++i) {
        const auto& l = constellation_lines[i];
        EXPECT_TRUE(stars.count({l.from.x, l.from.y, l.from.z})) << "line " << i;
        EXPECT_TRUE(stars.count({l.to.x, l.to.y, l.to.z})) << "line " << i;
    }
    // Orion's belt is part of the bare figure: Alnitak (star 32), Alnilam (29), Mintaka (77).
    auto joined = [](int a, int b) {
        // Searches the first group alone and accepts a line in either direction.
        for (int i = 0; i < line_set_starts[1]; ++i) {
            const auto& l = constellation_lines[i];
            auto same = [](const star_point& p, const star_point& q) {
                return p.x == q.x && p.y == q.y && p.z == q.z;
            };
            if ((same(l.from, builtin_stars[a]) && same(l.to, builtin_stars[b])) ||
                (same(l.from, builtin_stars[b]) && same(l.to, builtin_stars[a])))
                return true;
        }
        return false;
    };
    // One of the two belt segments is enough to pass.
    EXPECT_TRUE(joined(32, 29) || joined(29, 77));
}

TEST(ConstellationNames, LabelPointsAreUnitPoints)
{
    for (int i = 0; i < constellation_count; ++i)
        expect_unit(con_label_points[i], con_abbreviations[i]);
    // Orion's name is written among its stars, Crux's within a few degrees of Acrux.
    EXPECT_LT(separation_deg(direction(con_label_points[59]), direction(builtin_stars[9])), 15.0);
    EXPECT_LT(separation_deg(direction(con_label_points[27]), direction(builtin_stars[13])), 8.0);
}

TEST(Messier, PositionsMatchAtlasValues)
{
    struct row {
        int list_index;
        atlas at;
    };
    // The list has no M102, so numbers up to 101 sit at number - 1 and later ones at number - 2:
    // M104 is at 102 and M110 at 108.
    for (const row& r :
         {row{0, {"M1", 5, 34, 31.9, 22, 0, 52}}, row{30, {"M31", 0, 42, 44.3, 41, 16, 9}},
          row{41, {"M42", 5, 35, 17.3, -5, 23, 28}}, row{44, {"M45", 3, 47, 24, 24, 7, 0}},
          row{100, {"M101", 14, 3, 12.6, 54, 20, 57}},
          row{102, {"M104", 12, 39, 59.4, -11, 37, 23}},
          row{108, {"M110", 0, 40, 22.1, 41, 41, 7}}}) {
        expect_unit(messier_points[r.list_index], r.at.what);
        EXPECT_LT(separation_deg(direction(messier_points[r.list_index]), r.at.dir()), 0.1)
            << r.at.what;
    }
    // The entry after M110 is a zero vector, which has no direction, so it must not go through the
    // unit or separation checks.
    EXPECT_EQ(messier_points[109].x, 0);
    EXPECT_EQ(messier_points[109].y, 0);
    EXPECT_EQ(messier_points[109].z, 0);
}

TEST(Messier, NamesCarryTheirNumbersAndFit)
{
    EXPECT_STREQ(messier_names[0], "M1-Crab Nebula");
    for (int i = 0; i < messier_count; ++i) {
        const int number = i <= 100 ? i + 1 : i + 2;
        const std::string prefix = std::string("M").append(std::to_string(number));
        const std::string name = messier_names[i];
        EXPECT_EQ(name.substr(0, prefix.size()), prefix) << i;
        // The character after the number must be a dash or the end; otherwise "M10" would pass as
        // M1.
        EXPECT_TRUE(name.size() == prefix.size() || name[prefix.size()] == '-') << name;
        EXPECT_LE(name.size(), 16u) << name;
    }
}

TEST(Messier, LastBrightObjectIsTheSombrero)
{
    // Entries are places in the list counted from 1. M104 stands at place 103, index 102, so here
    // the entry isn't the Messier number.
    const int list_index = bright_messier[23] - 1;
    EXPECT_EQ(std::string(messier_names[list_index]).substr(0, 5), "M104-");
    for (int i = 0; i < 23; ++i) {
        const int n = bright_messier[i];  // equals the Messier number of every other entry
        // The length covers the "M", the digits and the dash, 4 characters for "M31-". Requiring
        // the dash means each of these objects has a proper name after its number.
        EXPECT_EQ(std::string(messier_names[n - 1]).substr(0, std::to_string(n).size() + 2),
                  std::string("M").append(std::to_string(n)).append("-"));
    }
}

TEST(Ngc, PositionsMatchAtlasValues)
{
    struct row {
        int number;
        atlas at;
    };
    for (const row& r : {row{891, {"NGC 891", 2, 22, 33.4, 42, 20, 57}},
                         row{7293, {"NGC 7293", 22, 29, 38.5, -20, 50, 14}},
                         row{869, {"NGC 869", 2, 19, 0, 57, 8, 0}},
                         row{5128, {"NGC 5128", 13, 25, 27.6, -43, 1, 9}},
                         row{2392, {"NGC 2392", 7, 29, 10.8, 20, 54, 42}}}) {
        int idx = -1;
        for (int i = 0; i < ngc_count; ++i)
            if (ngc_numbers[i] == r.number)
                idx = i;
        // Stops the test before -1 can be used as an index below.
        ASSERT_GE(idx, 0) << r.number;
        expect_unit(ngc_points[idx], r.at.what);
        EXPECT_LT(separation_deg(direction(ngc_points[idx]), r.at.dir()), 0.2) << r.at.what;
    }
}

TEST(Ngc, FinderOrderIsByIncreasingNumber)
{
    std::set<int> used;
    for (int i = 0; i < ngc_count; ++i) {
        // Checked before the entry is used to index the numbers.
        ASSERT_LT(ngc_order[i], ngc_count);
        used.insert(ngc_order[i]);
        if (i > 0) {
            // Strictly increasing, so a number listed twice fails as well.
            EXPECT_LT(ngc_numbers[ngc_order[i - 1]], ngc_numbers[ngc_order[i]]);
        }
    }
    // As many different entries as objects means that none is left out of the finder.
    EXPECT_EQ(used.size(), std::size_t(ngc_count));
}

TEST(AlphabeticalStars, EveryNamedStarOnceInCaseBlindOrder)
{
    auto lower = [](std::string s) {
        for (auto& c : s)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::set<int> used;
    for (int i = 0; i < alphabetical_star_count; ++i) {
        const int k = alphabetical_stars[i];
        // Entries index the name list directly, where 0 is "No Object", so valid ones run from 1
        // to 300 and the star itself is one lower.
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 300);
        used.insert(k);
        if (i > 0) {
            // Equality has to be allowed because "q Car" stands in the name list twice.
            EXPECT_LE(lower(star_name_pointers[alphabetical_stars[i - 1]]),
                      lower(star_name_pointers[k]))
                << i;
        }
    }
    // With the range check above, 300 different values mean that no star is missing.
    EXPECT_EQ(used.size(), 300u);
    EXPECT_STREQ(star_name_pointers[alphabetical_stars[0]], "Acamar");
    EXPECT_STREQ(star_name_pointers[alphabetical_stars[299]], "Zubeneschamali");
}

}  // namespace
