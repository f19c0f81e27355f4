// Whole runs of halvorin on a fixed sky, and where an independent reckoning
// puts things on it: the Greenwich sidereal time from the Julian date, the
// altitude and azimuth of a catalogue place, and the perspective law of the
// projection in real numbers.
#pragma once

#include "planetarium/data/star_names.h"
#include "planetarium/program/program.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/fonts.h"
#include "planetarium/stars/stars.h"
#include "planetarium/state/state.h"
#include "planetarium/view/settings.h"

#include "platform/host/host.h"
#include "platform/pc/memory.h"
#include "platform/pc/pc.h"
#include "platform/pc/video_bios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sky_runs {

constexpr double deg = 3.14159265358979323846 / 180.0;

// J2000 places from the star atlases, right ascension in hours. Each stands
// apart from other bright stars, so its glyph is alone in the box searched.
struct catalogue_star {
    const char* name;
    double ra_h, dec_deg;
};
inline constexpr catalogue_star named_stars[] = {
    {"Sirius", 6.0 + 45.0 / 60 + 8.92 / 3600, -(16.0 + 42.0 / 60 + 58.0 / 3600)},
    {"Rigel", 5.0 + 14.0 / 60 + 32.27 / 3600, -(8.0 + 12.0 / 60 + 5.9 / 3600)},
    {"Procyon", 7.0 + 39.0 / 60 + 18.12 / 3600, 5.0 + 13.0 / 60 + 30.0 / 3600},
    {"Betelgeuse", 5.0 + 55.0 / 60 + 10.31 / 3600, 7.0 + 24.0 / 60 + 25.4 / 3600},
    {"Aldebaran", 4.0 + 35.0 / 60 + 55.24 / 3600, 16.0 + 30.0 / 60 + 33.5 / 3600},
    {"Bellatrix", 5.0 + 25.0 / 60 + 7.86 / 3600, 6.0 + 20.0 / 60 + 58.9 / 3600},
    {"Pollux", 7.0 + 45.0 / 60 + 18.95 / 3600, 28.0 + 1.0 / 60 + 34.3 / 3600},
    {"Adhara", 6.0 + 58.0 / 60 + 37.55 / 3600, -(28.0 + 58.0 / 60 + 19.5 / 3600)},
};

// The three screen kinds of the whole runs: command-line letter, adapter.
struct kind_case {
    const char* letter;
    const char* adapter;
    std::uint8_t kind;
};
inline constexpr kind_case kinds[] = {
    {"v", "vga", SCREEN_VGA}, {"s", "svga", SCREEN_SVGA}, {"e", "ega", SCREEN_EGA}};

// A place, a local moment without daylight saving (month and day from 1)
// and a view.
struct sky_moment {
    double latitude, longitude_west, zone_hours;
    int year, month, day, hour, minute;
    double view_azimuth, view_elevation, zoom;
};

// Greenwich mean sidereal time (hours) of a UT moment, from the Julian date.
inline double gmst_hours(int y, int m, int d, double ut_hours)
{
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const int a = y / 100, b = 2 - a + a / 4;
    const double jd = std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d + b -
                      1524.5 + ut_hours / 24.0;
    const double t = (jd - 2451545.0) / 36525.0;
    double g = 280.46061837 + 360.98564736629 * (jd - 2451545.0) + 0.000387933 * t * t;
    g = std::fmod(g, 360.0);
    if (g < 0)
        g += 360.0;
    return g / 15.0;
}

struct enu {
    double e, n, u;
};
inline double dot(enu a, enu b) { return a.e * b.e + a.n * b.n + a.u * b.u; }

inline enu horizon_vector(double ra_h, double dec_deg, const sky_moment& m)
{
    const double lst = gmst_hours(m.year, m.month, m.day, m.hour + m.minute / 60.0 + m.zone_hours) -
                       m.longitude_west / 15.0;
    const double h = (lst - ra_h) * 15.0 * deg, dec = dec_deg * deg, lat = m.latitude * deg;
    const double alt =
        std::asin(std::sin(dec) * std::sin(lat) + std::cos(dec) * std::cos(lat) * std::cos(h));
    const double az =
        std::atan2(-std::cos(dec) * std::sin(h),
                   std::sin(dec) * std::cos(lat) - std::cos(dec) * std::sin(lat) * std::cos(h));
    return {std::cos(alt) * std::sin(az), std::cos(alt) * std::cos(az), std::sin(alt)};
}

struct screen_pos {
    double x, y;
};
// The view's centre, up and right directions in east-north-up coordinates.
struct view_enu {
    enu centre, up, right;
};
inline view_enu view_of(const sky_moment& m)
{
    const double az = m.view_azimuth * deg, el = m.view_elevation * deg;
    const enu c = {std::cos(el) * std::sin(az), std::cos(el) * std::cos(az), std::sin(el)};
    const enu up = {-std::sin(el) * std::sin(az), -std::sin(el) * std::cos(az), std::cos(el)};
    return {c, up, {c.n * up.u - c.u * up.n, c.u * up.e - c.e * up.u, c.e * up.n - c.n * up.e}};
}

// The perspective law of the star plotters in real numbers: depth 16376
// cos(angle from the centre), scale 16383 + (16383 - depth)^2 / 32768, and
// screen components scaled by zoom x 480 (vertically also by the screen's
// pixel aspect) times 32760 / 2^16, then by the scale / 2^17. Screen pixels
// of a direction in east-north-up coordinates; one just behind the view
// plane lands where its mirror in front of it would.
inline screen_pos predicted_enu(const enu& h, const sky_moment& m, std::uint8_t kind)
{
    const view_enu v = view_of(m);
    const double depth = std::fabs(16376.0 * dot(v.centre, h));
    const double scale = 16383.0 + (16383.0 - depth) * (16383.0 - depth) / 32768.0;
    const double sx = m.zoom * 480.0;
    const double sy = kind == SCREEN_EGA ? sx / 1.37 : sx;
    const display_geometry& g = geometry_of(kind);
    const double X = dot(v.right, h) * sx * 32760.0 / 65536.0,
                 Y = -dot(v.up, h) * sy * 32760.0 / 65536.0;
    return {g.centre_x + X * scale / 131072.0 - g.window_x,
            g.centre_y + Y * scale / 131072.0 - g.window_y};
}

// The same of a catalogue place.
inline screen_pos predicted(double ra_h, double dec_deg, const sky_moment& m, std::uint8_t kind)
{
    return predicted_enu(horizon_vector(ra_h, dec_deg, m), m, kind);
}

// Where the ink of a glyph of the 8x8 font lies relative to the point it
// is centred on.
inline screen_pos glyph_ink_offset(int code)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (big_font[static_cast<std::size_t>(8 * code + r)] & (0x80 >> c)) {
                sx += c;
                sy += r;
                ++n;
            }
    return {sx / n - 4.0, sy / n - 4.0};
}

// The centre of the pixels of the commonest colour other than the sky's in
// the 13 x 13 box around p, and that colour; false when the box is all sky.
inline bool ink_centre(const host_frame& f, screen_pos p, screen_pos& centre, int& ink)
{
    const std::uint8_t sky = f.pixels[0];
    std::map<int, int> colours;
    const int x0 = static_cast<int>(p.x) - 6, y0 = static_cast<int>(p.y) - 6;
    auto at = [&](int x, int y) { return f.pixels[static_cast<std::size_t>(y * f.width + x)]; };
    for (int y = y0; y <= y0 + 12; ++y)
        for (int x = x0; x <= x0 + 12; ++x)
            if (at(x, y) != sky)
                ++colours[at(x, y)];
    if (colours.empty())
        return false;
    ink = colours.begin()->first;
    for (auto [c, count] : colours)
        if (count > colours[ink])
            ink = c;
    double sx = 0, sy = 0;
    int count = 0;
    for (int y = y0; y <= y0 + 12; ++y)
        for (int x = x0; x <= x0 + 12; ++x)
            if (at(x, y) == ink) {
                sx += x;
                sy += y;
                ++count;
            }
    centre = {sx / count, sy / count};
    return true;
}

// The glyph class (from `lowest` up) that holds star n, 0 when none does.
inline int glyph_class_of(const star_classes& classes, int n, int lowest = 7)
{
    int cls = 0;
    for (int c = lowest; c < STAR_CLASSES; ++c)
        if (n >= classes.first[c] && n < classes.first[c] + classes.count[c])
            cls = c;
    return cls;
}

// The glyph of class cls stands centred on p: the commonest ink in a box
// around p, less the glyph's own ink offset, lies within 2 pixels of it.
inline void expect_glyph_at(const host_frame& f, screen_pos p, int cls)
{
    screen_pos centre{};
    int ink = 0;
    ASSERT_TRUE(ink_centre(f, p, centre, ink)) << "nothing drawn near " << p.x << "," << p.y;
    const screen_pos off = glyph_ink_offset(star_glyphs[cls]);
    EXPECT_NEAR(centre.x - off.x, p.x, 2.0);
    EXPECT_NEAR(centre.y - off.y, p.y, 2.0);
}

// The viewing state of a moment with nothing on the sky but the stars, at
// the first place of the table.
inline viewing_state stars_only_state(const sky_moment& moment)
{
    viewing_state s;
    s.year = static_cast<std::int16_t>(moment.year);
    s.month = static_cast<std::int16_t>(moment.month - 1);
    s.day = static_cast<std::int16_t>(moment.day - 1);
    s.hour = static_cast<std::int16_t>(moment.hour);
    s.minute = static_cast<float>(moment.minute);
    s.location_index = 0;
    s.location_from_table = 1;
    s.dst_on = 0;
    s.direction = static_cast<float>(moment.view_azimuth);
    s.elevation = static_cast<float>(moment.view_elevation);
    s.zoom = static_cast<float>(moment.zoom);
    s.star_level = 35;
    // Nothing else on the sky: only the stars.
    s.con_labels_on = s.star_labels_on = s.ecliptic_on = s.ra_dec_on = s.con_lines_on = 0;
    s.params_on = s.help_on = s.horizon_on = s.milky_way_on = s.planets_on = s.messier_on = 0;
    s.guidelines_on = s.circles_on = s.outline_mode = s.cursor_mode = 0;
    return s;
}

// The star number of a name in the built-in list, -1 when it is none.
inline int star_number(const char* name)
{
    for (int i = 1; i < star_name_pointer_count; ++i)
        if (std::strcmp(star_name_pointers[i], name) == 0)
            return i - 1;
    return -1;
}

// Runs halvorin in `dir` (the working directory) with `state` in slot 3,
// which the command line loads, and the input script; answers the last
// frame shown in a graphics mode. With `text_rows`, also the 25 rows of the
// last text screen shown (trailing blanks dropped); `each_frame` sees every
// frame shown.
inline host_frame run_with_slot(const std::filesystem::path& dir, const char* kind_letter,
                                const char* adapter, const viewing_state& state,
                                const std::string& script,
                                std::vector<std::string>* text_rows = nullptr,
                                const std::function<void(const host_frame&)>& each_frame = {})
{
    settings_bytes bytes{};
    encode_settings(state, bytes);
    std::ofstream(dir / "HALVORIN.CF3", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    std::ofstream(dir / "input.txt") << script;
    for (const char* v :
         {"PCHOST_MONO", "PCHOST_TEXTMODE", "PCHOST_MEMORY", "PCHOST_SCREENSHOT", "PCHOST_CHIPSET"})
        unsetenv(v);
    setenv("PCHOST_BACKEND", "headless", 1);
    setenv("PCHOST_ADAPTER", adapter, 1);
    setenv("PCHOST_SCRIPT", (dir / "input.txt").c_str(), 1);
    host_frame last;
    host_set_frame_hook([&last, text_rows, &each_frame](const host_frame& f) {
        if (each_frame)
            each_frame(f);
        if (bios_get_video_mode().mode != 3) {
            last = f;
            return;
        }
        if (!text_rows)
            return;
        text_rows->clear();
        for (int row = 0; row < 25; ++row) {
            std::string line;
            for (int col = 0; col < 80; ++col)
                line += static_cast<char>(
                    mem_read8(0xB800, static_cast<std::uint16_t>(2 * (80 * row + col))));
            text_rows->push_back(line.substr(0, line.find_last_not_of(' ') + 1));
        }
    });
    std::string a0 = "halvorin", a1 = kind_letter, a2 = "3";
    char* argv[] = {a0.data(), a1.data(), a2.data()};
    testing::internal::CaptureStdout();
    pc_run(3, argv, halvorin_main);
    testing::internal::GetCapturedStdout();
    host_set_frame_hook(nullptr);
    return last;
}

}  // namespace sky_runs
