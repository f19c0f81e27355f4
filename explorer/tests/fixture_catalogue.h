// A small catalogue in place of the built-in one, with working arrays of
// its own, so the star passes can be checked star by star. Positions are in
// catalogue units (1/256 light year); the viewer starts at the origin with
// the start frame (looking along +y, north up).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "explorer/star_catalogue.h"
#include "explorer/state.h"

struct fixture_star {
    std::int32_t x = 0, y = 0, z = 0;
    std::uint32_t luminosity = luminosity_cap;
};

class fixture_catalogue {
public:
    // cpu_386 picks the form; kind the display geometry (0 EGA, 1 or 2 VGA).
    explicit fixture_catalogue(std::initializer_list<fixture_star> stars, std::int16_t cpu_386 = 1,
                               std::int16_t kind = 1);
    explicit fixture_catalogue(const std::vector<fixture_star>& stars, std::int16_t cpu_386 = 1,
                               std::int16_t kind = 1);
    ~fixture_catalogue();  // every explorer field back to its start value
    fixture_catalogue(const fixture_catalogue&) = delete;
    fixture_catalogue& operator=(const fixture_catalogue&) = delete;

    // Star i straight along a unit vector (components times about 32760) at
    // d2 square light years, for the projection alone.
    static void place(int i, std::int16_t ux, std::int16_t uy, std::int16_t uz, std::uint32_t d2);

private:
    std::vector<std::int32_t> x_, y_, z_;
    std::vector<std::uint32_t> luminosity_;
    std::vector<std::int16_t> unit_vector_, screen_x_, screen_y_;
    std::vector<std::uint32_t> distance_squared_, roots_;
    std::vector<std::uint8_t> classes_;
    std::vector<std::uint8_t> planes_[4];
};

// Light years as catalogue units, rounded.
std::int32_t ly(double light_years);
