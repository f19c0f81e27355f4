// The five star-picker lists: geometry, fillers, first entries and each
// list's order over the whole list, recomputed from the catalogue.
#include "explorer/star_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// A copy of one list without its fillers, as end is one past the last entry: column 1 gives
// entries 493 to 709, 217 stars.
std::vector<int> list(int column)
{
    const picker_column c = picker_columns[column];
    return std::vector<int>(picker_lists + c.start, picker_lists + c.end);
}

// As the status lines compute them: absolute magnitude (table or luminosity),
// distance from the Sun in parsecs (at least 1 au) and magnitude seen from the Sun.
double absolute_magnitude(int k)
{
    // The tables must be asked before the luminosity, which is capped for the most luminous stars
    // and would give them all about -6.5. Stars 54 to 101 lie between the two tables and go by
    // luminosity.
    if (k < 54)
        return absolute_magnitudes.first[k];
    if (k >= 102 && k < 108)
        return absolute_magnitudes.second[k - 102];
    return 15.0 - 5.0 * std::log10(std::sqrt(double(star_luminosity[k])) / 3.2616);
}

double sun_distance_pc(int k)
{
    const dpoint3 p = star_position(static_cast<std::int16_t>(k));
    const double pc_per_unit = 8388608.0 / 3.2616;
    const double one_au_pc = pc_per_unit / (8388608.0 * 63279.5);
    // The lower limit keeps log10 away from zero for the Sun, which stands at the origin. 1 au is
    // about 4.85e-6 parsecs, so the Sun comes out at about 4.85 - 26.57 - 5 = -26.72.
    return std::max(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z) * pc_per_unit, one_au_pc);
}

double sun_magnitude(int k)
{
    return 5.0 * std::log10(sun_distance_pc(k)) + absolute_magnitude(k) - 5.0;
}

TEST(CataloguePicker, ListsEndAtTheirFillersAndTheArrayEndsInZeros)
{
    const picker_column expected[] = {
        {0, 434}, {493, 710}, {769, 2425}, {2484, 2849}, {2908, 3409}};
    for (int c = 0; c < picker_list_count; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(picker_columns[c].start, expected[c].start);
        EXPECT_EQ(picker_columns[c].end, expected[c].end);
        // The last list has no successor, so its filler run must reach up to the four closing
        // zeros.
        const int next =
            c + 1 < picker_list_count ? expected[c + 1].start : picker_list_entries - 4;
        EXPECT_EQ(next - expected[c].end, picker_filler_entries);
        for (int p = expected[c].end; p < next; ++p)
            ASSERT_EQ(picker_lists[p], empty_name_star) << p;
        for (int p = expected[c].start; p < expected[c].end; ++p)
            ASSERT_NE(picker_lists[p], empty_name_star) << p;
    }
    // Zero is also the number of Sol, so only their place at the end tells these entries from a
    // list entry.
    for (int p = picker_list_entries - 4; p < picker_list_entries; ++p)
        EXPECT_EQ(picker_lists[p], 0) << p;
}

TEST(CataloguePicker, FirstEntries)
{
    const std::vector<std::vector<std::string>> first = {
        {"Sol", "Sirius", "Canopus", "Arcturus", "Alpha Centauri"},
        {"36 Oph", "61 Cygni", "70 Oph", "82 Eri", "Acamar"},
        {"Alp Ant", "Alp Aps", "Alp Ara", "Alp Cae"},
        {"Sadr", "Phact", "Gam Phe", "Zet Oph", "Mekbuda"},
        {"Sol", "Proxima Centauri", "Alpha Centauri", "Barnards star", "Wolf 359"},
    };
    for (int c = 0; c < picker_list_count; ++c)
        for (std::size_t i = 0; i < first[c].size(); ++i)
            EXPECT_STREQ(star_name_table[list(c)[i]], first[c][i].c_str()) << c << " " << i;
}

TEST(CataloguePicker, NoListRepeatsAStar)
{
    for (int c = 0; c < picker_list_count; ++c) {
        const std::vector<int> l = list(c);
        EXPECT_EQ(std::set<int>(l.begin(), l.end()).size(), l.size()) << c;
    }
}

// A list of the n stars that come first by a key: sorted by it, and no star
// left out of the list comes before its last entry.
template <class Key>
void expect_first_by(const std::vector<int>& l, const std::vector<int>& pool, Key key)
{
    // Keys must not fall along the list; equal neighbours pass. For magnitudes a smaller key means
    // a brighter star, so rising keys put the brightest first.
    for (std::size_t i = 1; i < l.size(); ++i)
        ASSERT_LE(key(l[i - 1]), key(l[i])) << "at " << i;
    const std::set<int> in(l.begin(), l.end());
    for (int k : pool) {
        if (!in.count(k)) {
            // A star left out may tie with the last entry but not beat it: with list keys 1, 2, 4
            // a left-out 4 passes and a 3 fails. The list must not be empty, as its last entry is
            // read here.
            ASSERT_GE(key(k), key(l.back())) << k;
        }
    }
}

std::vector<int> named_stars()
{
    std::vector<int> v(named_star_count);
    for (int k = 0; k < named_star_count; ++k)
        v[k] = k;
    return v;
}

TEST(CataloguePicker, BrightestFromTheSunFirst)
{
    expect_first_by(list(0), named_stars(), sun_magnitude);
}

TEST(CataloguePicker, MostLuminousFirst)
{
    // Both magnitude tables take part in this order: Sadr -9.3 and Phact -8.86 from the first, Gam
    // Phe -7.69 and Zet Oph -7.66 from the second, then Mekbuda -7.31 from the first again.
    expect_first_by(list(3), named_stars(), absolute_magnitude);
}

TEST(CataloguePicker, NearestFirstWithTheFiftyUnnamedNearStars)
{
    std::vector<int> all;
    // Star 3003 serves as the filler and is in no list, so it must not compete for a place here.
    for (int k = 0; k < catalogue_stars; ++k)
        if (k != empty_name_star)
            all.push_back(k);
    const std::vector<int> l = list(4);
    expect_first_by(l, all, sun_distance_pc);
    std::vector<int> unnamed;
    for (int k : l)
        if (k >= empty_name_star)
            unnamed.push_back(k);
    // The list runs by distance, so the numbers are sorted before they are compared with the
    // unbroken run 5565 to 5614.
    std::sort(unnamed.begin(), unnamed.end());
    ASSERT_EQ(unnamed.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(unnamed[i], 5565 + i);
}

// A Bayer designation: a Greek letter's abbreviation or a single letter, an
// optional component number, the constellation, an optional component letter.
bool bayer_form(const std::string& name)
{
    static const std::set<std::string> greek = {
        "Alp", "Bet", "Gam", "Del", "Eps", "Zet", "Eta", "The", "Iot", "Kap", "Lam", "Mu",
        "Nu",  "Xi",  "Omi", "Pi",  "Rho", "Sig", "Tau", "Ups", "Phi", "Chi", "Psi", "Ome"};
    std::size_t i = 0;
    while (i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])))
        ++i;
    const std::string letter = name.substr(0, i);
    // A name starting with a digit leaves letter empty and fails here. A single "A" is refused
    // too, so "A Car" is no designation while "P Car" is.
    if (!greek.count(letter) && !(letter.size() == 1 && letter != "A"))
        return false;
    std::size_t digits = 0;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])))
        ++i, ++digits;
    // The rest keeps its leading space, so a constellation takes four characters and a component
    // letter two more. "Psi10 Aur" splits into "Psi", two digits and " Aur"; "Tau Ceti" leaves the
    // five characters " Ceti" and fails.
    const std::string rest = name.substr(i);
    auto constellation = [](const std::string& c) {
        return c.size() == 4 && c[0] == ' ' && std::isupper(static_cast<unsigned char>(c[1])) &&
               std::isalpha(static_cast<unsigned char>(c[2])) &&
               std::isalpha(static_cast<unsigned char>(c[3]));
    };
    if (digits > 2)
        return false;
    if (rest.size() == 4)
        return constellation(rest);
    return rest.size() == 6 && constellation(rest.substr(0, 4)) && rest[4] == ' ' &&
           std::isupper(static_cast<unsigned char>(rest[5]));
}

TEST(CataloguePicker, BayerFormRecognisesDesignationsOnly)
{
    for (const char* yes : {"Alp Ant", "Psi10 Aur", "b Vel", "P Car", "Alp Cen C", "Gam1 And"})
        EXPECT_TRUE(bayer_form(yes)) << yes;
    for (const char* no : {"Tau Ceti", "A Car", "36 Oph", "Acamar", "Alp", "Alp123 Cen", "Sadr"})
        EXPECT_FALSE(bayer_form(no)) << no;
}

// Proper names and designations are each in byte order; the designations
// are Bayer letters before a constellation, which no proper name is.
TEST(CataloguePicker, AlphabeticalListsAndTheirKinds)
{
    for (int c : {1, 2}) {
        const std::vector<int> l = list(c);
        for (std::size_t i = 0; i < l.size(); ++i) {
            ASSERT_LT(l[i], named_star_count);
            if (i > 0) {
                // Strictly less, so a repeated name fails as well. Byte order puts digits before
                // letters, which is why "36 Oph" comes ahead of "Acamar".
                ASSERT_LT(std::strcmp(star_name_table[l[i - 1]], star_name_table[l[i]]), 0) << i;
            }
            // The comparison works both ways: each entry of list 2 must have the Bayer form, and
            // no entry of list 1 may have it.
            ASSERT_EQ(bayer_form(star_name_table[l[i]]), c == 2) << star_name_table[l[i]];
        }
    }
}

TEST(CataloguePicker, ListsOneToFourHoldOnlyNamedStars)
{
    // The fifth list is left out because it also holds the fifty unnamed near stars.
    for (int c = 0; c < 4; ++c) {
        for (int k : list(c))
            ASSERT_LT(k, named_star_count) << c;
    }
}

}  // namespace
