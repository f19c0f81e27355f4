// Star names and absolute magnitudes: fixed names at their indexes, the
// characters names may use, and the listed magnitudes.
#include "explorer/star_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

namespace {

struct fixed_name {
    int star;
    const char* name;
};

// The first seven names, the last named star, the empty name and the
// special stars the star field brightens.
const fixed_name fixed_names[] = {
    {0, "Sol"},          {1, "Alpha Centauri"}, {2, "Tau Ceti"},  {3, "Epsilon Eridani"},
    {4, "Epsilon Indi"}, {5, "Polaris"},        {6, "Sirius"},    {23, "Mimosa"},
    {31, "Sadr"},        {32, "Phact"},         {33, "Mekbuda"},  {34, "Alnilam"},
    {35, "Aludra"},      {36, "Rasalgethi"},    {102, "Gam Phe"}, {103, "Zet Oph"},
    {104, "Kap Cep"},    {3002, "Vys 790A"},    {3003, ""},
};

TEST(CatalogueNames, FixedNamesAreAtTheirIndexes)
{
    for (const fixed_name& f : fixed_names)
        EXPECT_STREQ(star_name_table[f.star], f.name) << f.star;
}

TEST(CatalogueNames, NamedStarsHaveDistinctNamesOfAllowedCharacters)
{
    const std::string allowed =
        " $'+-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::set<std::string> seen;
    std::size_t longest = 0;
    for (int k = 0; k < named_star_count; ++k) {
        const std::string name = star_name_table[k];
        ASSERT_FALSE(name.empty()) << k;
        ASSERT_EQ(name.find_first_not_of(allowed), std::string::npos) << k << " " << name;
        ASSERT_TRUE(seen.insert(name).second) << "repeated: " << name;
        longest = std::max(longest, name.size());
    }
    EXPECT_EQ(longest, std::size_t{star_name_max_length});
    EXPECT_TRUE(seen.count("Proxima Centauri"));
}

double luminosity_magnitude(int k)
{
    return 15.0 - 5.0 * std::log10(std::sqrt(double(star_luminosity[k])) / 3.2616);
}

TEST(CatalogueMagnitudes, ListedValuesAreExact)
{
    const struct {
        int star;
        double m;
    } listed[] = {
        {0, 4.85},   {1, 4.36},   {2, 5.76},   {3, 6.16},  {4, 6.99},
        {5, -5.9},   {6, 1.44},   {23, -7.24}, {31, -9.3}, {32, -8.86},
        {33, -7.31}, {34, -7.27}, {35, -7.16}, {36, -7.0}, {53, -3.06},
    };
    for (const auto& l : listed)
        EXPECT_EQ(absolute_magnitudes.first[l.star], l.m) << l.star;
    const double second[] = {-7.69, -7.66, -7.11, -6.88, -6.75, -6.6};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(absolute_magnitudes.second[i], second[i]) << 102 + i;
}

TEST(CatalogueMagnitudes, Stars31To53AreInDecreasingLuminosity)
{
    for (int k = 32; k <= 53; ++k)
        EXPECT_GE(absolute_magnitudes.first[k], absolute_magnitudes.first[k - 1]) << k;
}

// Where the luminosity is not capped it carries the same magnitude as the
// table (the Sun's and Alpha Centauri's fixed rows included).
TEST(CatalogueMagnitudes, TableAgreesWithUncappedLuminosity)
{
    for (int k = 0; k < 54; ++k) {
        if (star_luminosity[k] == luminosity_cap)
            continue;
        EXPECT_NEAR(luminosity_magnitude(k), absolute_magnitudes.first[k], 0.006) << k;
    }
}

// A capped luminosity stands for about -6.5; every star with a table value
// there is at least that luminous.
TEST(CatalogueMagnitudes, CappedStarsAreAtLeastAsLuminousAsTheCap)
{
    const double cap = 15.0 - 5.0 * std::log10(std::sqrt(double(luminosity_cap)) / 3.2616);
    EXPECT_NEAR(cap, -6.5, 0.02);
    for (int k = 0; k < 54; ++k) {
        if (star_luminosity[k] == luminosity_cap) {
            EXPECT_LT(absolute_magnitudes.first[k], cap) << k;
        }
    }
    for (double m : absolute_magnitudes.second)
        EXPECT_LT(m, cap);
}

}  // namespace
