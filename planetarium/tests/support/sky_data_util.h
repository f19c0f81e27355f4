// Helpers of the sky-data tests: star_point geometry, the catalogue files
// and the committed extract of the source catalogue.
#pragma once

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace skytest {

inline constexpr double pi = 3.14159265358979323846;

struct sky_dir {
    double ra_deg, dec_deg;
};

template <class P>
double length(const P& p)
{
    // Each product is taken in double, since three squared 16-bit coordinates can sum to about
    // 3.2e9, past a 32-bit int.
    return std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z);
}

// The length is divided out, so p need not be a unit vector; a zero vector gives a NaN
// declination.
template <class P>
sky_dir direction(const P& p)
{
    double ra = std::atan2(double(p.y), double(p.x)) * 180.0 / pi;
    // atan2 gives -180 to 180, so (0, -1, 0) comes out as -90 and becomes 270.
    if (ra < 0)
        ra += 360.0;
    return {ra, std::asin(double(p.z) / length(p)) * 180.0 / pi};
}

inline double separation_deg(sky_dir a, sky_dir b)
{
    const double d = pi / 180.0;
    double c =
        std::sin(a.dec_deg * d) * std::sin(b.dec_deg * d) +
        std::cos(a.dec_deg * d) * std::cos(b.dec_deg * d) * std::cos((a.ra_deg - b.ra_deg) * d);
    // Rounding can push the cosine of two equal directions just past 1, where acos would return
    // NaN, hence the clamp.
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) / d;
}

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<std::uint8_t> read_file(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline std::string share_path(const char* name)
{
    return std::string(SUITE_SOURCE_DIR) + "/share/halvorin/" + name;
}

struct raw_point {
    std::int16_t x, y, z;
};

// The offset counts bytes, three little-endian words to a point: FE FF reads as -2. Reading past
// the end throws, through at().
inline raw_point point_at(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    auto word = [&](std::size_t o) {
        return static_cast<std::int16_t>(bytes.at(o) | (bytes.at(o + 1) << 8));
    };
    return {word(offset), word(offset + 2), word(offset + 4)};
}

struct extract_row {
    long number;
    sky_dir dir;
    double mag;
    long hip;
    std::string name;
};

// The rows of the source catalogue that the generator saved for the tests.
inline std::vector<extract_row> read_extract()
{
    std::ifstream f(std::string(SUITE_SOURCE_DIR) + "/planetarium/tests/data/star_extract.txt");
    std::vector<extract_row> rows;
    std::string line;
    while (std::getline(f, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream in(line);
        extract_row r;
        in >> r.number >> r.dir.ra_deg >> r.dir.dec_deg >> r.mag >> r.hip;
        // The name is the rest of the line, so it may contain spaces or be empty.
        std::getline(in >> std::ws, r.name);
        rows.push_back(r);
    }
    return rows;
}

}  // namespace skytest
