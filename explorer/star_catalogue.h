// The built-in star catalogue of the solar neighbourhood: positions and
// luminosities of 7780 stars, names of the first 3004, the listed absolute
// magnitudes and the five star-picker lists. All of it is read-only data
// generated into explorer/data/ by tools/near/generate.py.
#pragma once

#include <cstdint>

#include "explorer/vectors.h"

// Stars in the catalogue (indexes 0 to 7779; star 0 is the Sun).
inline constexpr int catalogue_stars = 7780;
// Stars the 8086 form uses: every named star, 0 to 3002.
inline constexpr int named_star_count = 3003;
// Entries of star_name_table: stars 0 to 3003.
inline constexpr int star_name_entries = 3004;
// Star 3003: a real star with the empty name; it also ends and pads the picker lists.
inline constexpr int empty_name_star = 3003;
// Entries of the x array: the stars, the end value, then three zeros.
inline constexpr int catalogue_x_entries = catalogue_stars + 4;
// x[7780]: the combined star pass stops at the first x equal to it; no star has it.
inline constexpr std::int32_t catalogue_x_end = 65535;
// Coordinates are in 1/256 light year.
inline constexpr int catalogue_units_per_ly = 256;
// The largest luminosity stored; it stands for every star too luminous for the field.
inline constexpr std::uint32_t luminosity_cap = 4294967000u;
// The star passes raise smaller luminosities to this floor.
inline constexpr std::uint32_t luminosity_floor = 64;
// Divisor from catalogue units to position units (2^23 light years); deliberately
// not 2^31, and the fixed-point star passes multiply by the same value.
inline constexpr double catalogue_position_divisor = 2147483640.0;

// Parallel arrays over the star number, as the star passes read them.
// x, y, z: 1/256 light year, equatorial axes of 2000 (x toward right ascension
// 0 h on the equator, y toward 6 h, z toward the north celestial pole).
struct star_catalogue_arrays {
    std::int32_t x[catalogue_x_entries];
    std::int32_t y[catalogue_stars];
    std::int32_t z[catalogue_stars];
};
extern const star_catalogue_arrays star_catalogue;

// Square of the distance in light years at which the star would appear at
// apparent magnitude 10: m = 10 + 5 log10(d / sqrt(L)).
extern const std::uint32_t (&star_luminosity)[catalogue_stars];

// Zero-terminated ASCII names of stars 0 to 3003 ("Sol" first, "" for 3003).
// Only space, digits, letters, $ ' + - / occur; at most 16 characters.
extern const char* const star_name_table[star_name_entries];
inline constexpr int star_name_max_length = 16;

// Absolute magnitudes used instead of the luminosity-derived value (which is
// clamped for the most luminous stars): stars 0-53 and 102-107.
inline constexpr int absolute_magnitudes_first_count = 54;
inline constexpr int absolute_magnitudes_second_first_star = 102;
inline constexpr int absolute_magnitudes_second_count = 6;
struct absolute_magnitude_tables {
    double first[absolute_magnitudes_first_count];    // stars 0 to 53
    double second[absolute_magnitudes_second_count];  // stars 102 to 107
};
extern const absolute_magnitude_tables absolute_magnitudes;

// The five picker lists one after another; each is followed by 59 entries of
// star 3003, and the array ends with four zeros.
inline constexpr int picker_list_count = 5;
inline constexpr int picker_list_entries = 3472;
inline constexpr int picker_filler_entries = 59;
extern const std::uint16_t picker_lists[picker_list_entries];

// Position in picker_lists of a list's first entry and of its first filler
// entry; the list covers start to end - 1.
struct picker_column {
    std::int16_t start;
    std::int16_t end;
};
// 0 brightest from the Sun, 1 proper names A-Z, 2 designations A-Z,
// 3 most luminous, 4 nearest.
extern const picker_column picker_columns[picker_list_count];

// The catalogue as the program reads it: start-up points these at the arrays
// above; tests point them at small fixture catalogues. x holds one entry
// more than the stars in use, the end value.
struct star_catalogue_in_use {
    const std::int32_t* x;
    const std::int32_t* y;
    const std::int32_t* z;
    const std::uint32_t* luminosity;
    int stars;  // entries of y, z and luminosity
};
extern star_catalogue_in_use catalogue;
void point_catalogue_at_data();

// Star k as a position: each coordinate divided by catalogue_position_divisor.
// A number outside the catalogue gives the Sun's position (the origin).
dpoint3 star_position(std::int16_t k);
