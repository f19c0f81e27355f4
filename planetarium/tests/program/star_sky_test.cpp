// A whole run of halvorin for a fixed place, date, time and view, set by a
// settings slot file named on the command line: the bright stars appear
// where an independent reckoning of their altitude and azimuth puts them.
#include "planetarium/program/program.h"
#include "planetarium/tests/support/work_folder.h"

#include "planetarium/data/star_names.h"
#include "planetarium/program/settings.h"
#include "planetarium/program/state.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/fonts.h"
#include "planetarium/render/projection.h"
#include "planetarium/stars/stars.h"

#include "platform/pc/pc.h"
#include "platform/pc/video_bios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double deg = 3.14159265358979323846 / 180.0;

// J2000 places from the star atlases, right ascension in hours. Each stands
// apart from other bright stars, so its glyph is alone in the box searched.
struct catalogue_star {
    const char* name;
    double ra_h, dec_deg;
};
constexpr catalogue_star named_stars[] = {
    {"Sirius", 6.0 + 45.0 / 60 + 8.92 / 3600, -(16.0 + 42.0 / 60 + 58.0 / 3600)},
    {"Rigel", 5.0 + 14.0 / 60 + 32.27 / 3600, -(8.0 + 12.0 / 60 + 5.9 / 3600)},
    {"Procyon", 7.0 + 39.0 / 60 + 18.12 / 3600, 5.0 + 13.0 / 60 + 30.0 / 3600},
    {"Betelgeuse", 5.0 + 55.0 / 60 + 10.31 / 3600, 7.0 + 24.0 / 60 + 25.4 / 3600},
    {"Aldebaran", 4.0 + 35.0 / 60 + 55.24 / 3600, 16.0 + 30.0 / 60 + 33.5 / 3600},
    {"Bellatrix", 5.0 + 25.0 / 60 + 7.86 / 3600, 6.0 + 20.0 / 60 + 58.9 / 3600},
    {"Pollux", 7.0 + 45.0 / 60 + 18.95 / 3600, 28.0 + 1.0 / 60 + 34.3 / 3600},
    {"Adhara", 6.0 + 58.0 / 60 + 37.55 / 3600, -(28.0 + 58.0 / 60 + 19.5 / 3600)},
};

// The place and moment: the first place of the table (New York, 40.75 N,
// 74.0 W, five hours behind Greenwich), 2000 February 15, 21:00 local time
// without daylight saving (February 16, 02:00 UT), looking south 30 degrees
// up at zoom 10.
constexpr double latitude = 40.75, longitude_west = 74.0, zone_hours = 5.0;
constexpr int year = 2000, month = 2, day = 15, hour = 21;
constexpr double view_azimuth = 180.0, view_elevation = 30.0, zoom = 10.0;

viewing_state fixture_state()
{
    viewing_state s;
    s.year = year;
    s.month = month - 1;
    s.day = day - 1;
    s.hour = hour;
    s.minute = 0.0f;
    s.location_index = 0;
    s.location_from_table = 1;
    s.dst_on = 0;
    s.direction = static_cast<float>(view_azimuth);
    s.elevation = static_cast<float>(view_elevation);
    s.zoom = static_cast<float>(zoom);
    s.star_level = 35;
    // Nothing else on the sky: only the stars.
    s.con_labels_on = s.star_labels_on = s.ecliptic_on = s.ra_dec_on = s.con_lines_on = 0;
    s.params_on = s.help_on = s.horizon_on = s.milky_way_on = s.planets_on = s.messier_on = 0;
    s.guidelines_on = s.circles_on = s.outline_mode = s.cursor_mode = 0;
    return s;
}

// Greenwich mean sidereal time (hours) of a UT moment, from the Julian date.
double gmst_hours(int y, int m, int d, double ut_hours)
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
enu horizon_vector(const catalogue_star& s)
{
    const double lst = gmst_hours(year, month, day, hour + zone_hours) - longitude_west / 15.0;
    const double h = (lst - s.ra_h) * 15.0 * deg, dec = s.dec_deg * deg, lat = latitude * deg;
    const double alt =
        std::asin(std::sin(dec) * std::sin(lat) + std::cos(dec) * std::cos(lat) * std::cos(h));
    const double az =
        std::atan2(-std::cos(dec) * std::sin(h),
                   std::sin(dec) * std::cos(lat) - std::cos(dec) * std::sin(lat) * std::cos(h));
    return {std::cos(alt) * std::sin(az), std::cos(alt) * std::cos(az), std::sin(alt)};
}

double dot(enu a, enu b) { return a.e * b.e + a.n * b.n + a.u * b.u; }

struct screen_pos {
    double x, y;
};
// The perspective law of the star plotters in real numbers: depth 16376
// cos(angle from the centre), scale 16383 + (16383 - depth)^2 / 32768, and
// screen components scaled by zoom x 480 (vertically also by the screen's
// pixel aspect) times 32760 / 2^16, then by the scale / 2^17.
screen_pos predicted(const catalogue_star& s, std::uint8_t kind)
{
    const double az = view_azimuth * deg, el = view_elevation * deg;
    const enu c = {std::cos(el) * std::sin(az), std::cos(el) * std::cos(az), std::sin(el)};
    const enu up = {-std::sin(el) * std::sin(az), -std::sin(el) * std::cos(az), std::cos(el)};
    const enu right = {c.n * up.u - c.u * up.n, c.u * up.e - c.e * up.u, c.e * up.n - c.n * up.e};
    const enu h = horizon_vector(s);
    const double depth = 16376.0 * dot(c, h);
    const double scale = 16383.0 + (16383.0 - depth) * (16383.0 - depth) / 32768.0;
    const double sx = zoom * 480.0;
    const double sy = kind == SCREEN_EGA ? sx / 1.37 : sx;
    const display_geometry& g = geometry_of(kind);
    const double X = dot(right, h) * sx * 32760.0 / 65536.0,
                 Y = -dot(up, h) * sy * 32760.0 / 65536.0;
    return {g.centre_x + X * scale / 131072.0 - g.window_x,
            g.centre_y + Y * scale / 131072.0 - g.window_y};
}

int star_number(const char* name)
{
    for (int i = 1; i < star_name_pointer_count; ++i)
        if (std::strcmp(star_name_pointers[i], name) == 0)
            return i - 1;
    return -1;
}

// Where the ink of a star's glyph lies relative to the star.
screen_pos glyph_ink_offset(int code)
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

class star_sky_run : public in_work_folder {
protected:
    star_sky_run() : in_work_folder("sky") {}

    host_frame run_frame(const char* kind_letter, const char* adapter,
                         const viewing_state& state = fixture_state())
    {
        settings_bytes bytes{};
        encode_settings(state, bytes);
        std::ofstream(dir / "HALVORIN.CF3", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        std::ofstream(dir / "input.txt") << "12000 key q\n";
        for (const char* v : {"PCHOST_MONO", "PCHOST_TEXTMODE", "PCHOST_MEMORY",
                              "PCHOST_SCREENSHOT", "PCHOST_CHIPSET"})
            unsetenv(v);
        setenv("PCHOST_BACKEND", "headless", 1);
        setenv("PCHOST_ADAPTER", adapter, 1);
        setenv("PCHOST_SCRIPT", (dir / "input.txt").c_str(), 1);
        host_frame last;
        host_set_frame_hook([&last](const host_frame& f) {
            if (bios_get_video_mode().mode != 3)
                last = f;
        });
        std::string a0 = "halvorin", a1 = kind_letter, a2 = "3";
        char* argv[] = {a0.data(), a1.data(), a2.data()};
        testing::internal::CaptureStdout();
        pc_run(3, argv, halvorin_main);
        testing::internal::GetCapturedStdout();
        host_set_frame_hook(nullptr);
        return last;
    }
};

TEST_F(star_sky_run, BrightStarsStandWhereTheirAltitudeAndAzimuthPutThem)
{
    struct kind_case {
        const char* letter;
        const char* adapter;
        std::uint8_t kind;
        int width, height;
    } kinds[] = {{"v", "vga", SCREEN_VGA, 640, 480},
                 {"s", "svga", SCREEN_SVGA, 800, 600},
                 {"e", "ega", SCREEN_EGA, 640, 350}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.letter);
        const host_frame f = run_frame(k.letter, k.adapter);
        ASSERT_EQ(f.width, k.width);
        ASSERT_EQ(f.height, k.height);
        EXPECT_EQ(disp.screen_kind, k.kind);
        ASSERT_FLOAT_EQ(vs.latitude, latitude);
        ASSERT_FLOAT_EQ(vs.longitude, longitude_west);
        ASSERT_FLOAT_EQ(run.time_zone, zone_hours);
        const std::uint8_t sky = f.pixels[0];
        const star_classes classes = classify_stars(vs.star_brightness, run.stars_shown);
        int checked = 0;
        for (const catalogue_star& s : named_stars) {
            SCOPED_TRACE(s.name);
            const int n = star_number(s.name);
            ASSERT_GE(n, 0);
            int cls = 0;
            for (int c = 7; c < STAR_CLASSES; ++c)
                if (n >= classes.first[c] && n < classes.first[c] + classes.count[c])
                    cls = c;
            ASSERT_GE(cls, 7) << "a glyph star";
            const screen_pos p = predicted(s, k.kind);
            if (p.x < 8 || p.y < 8 || p.x > f.width - 8 || p.y > f.height - 8)
                continue;
            // The ink of the glyph: the commonest colour in a box around the
            // prediction, and the centre of its pixels.
            std::map<int, int> colours;
            const int x0 = static_cast<int>(p.x) - 6, y0 = static_cast<int>(p.y) - 6;
            auto at = [&](int x, int y) {
                return f.pixels[static_cast<std::size_t>(y * f.width + x)];
            };
            for (int y = y0; y <= y0 + 12; ++y)
                for (int x = x0; x <= x0 + 12; ++x)
                    if (at(x, y) != sky)
                        ++colours[at(x, y)];
            ASSERT_FALSE(colours.empty()) << "nothing drawn near " << p.x << "," << p.y;
            int ink = colours.begin()->first;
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
            const screen_pos off = glyph_ink_offset(star_glyphs[cls]);
            EXPECT_NEAR(sx / count - off.x, p.x, 2.0);
            EXPECT_NEAR(sy / count - off.y, p.y, 2.0);
            ++checked;
        }
        EXPECT_GE(checked, 6);
    }
}

}  // namespace

namespace {

star_point point_in(const std::vector<char>& file, long record)
{
    auto word = [&](long at) {
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(
            static_cast<std::uint8_t>(file[at]) | (static_cast<std::uint8_t>(file[at + 1]) << 8)));
    };
    return {word(6 * record), word(6 * record + 2), word(6 * record + 4)};
}

// At level 80 the stars of all three catalogue files are drawn, each where
// its record in the file puts it. The records are read here straight from
// the files; a narrow field keeps the sky dark between them.
TEST_F(star_sky_run, EveryCatalogueFileDrawsItsStarsAtLevelEighty)
{
    const fs::path share = fs::path(SUITE_SOURCE_DIR) / "share" / "halvorin";
    struct file_pages {
        const char* name;
        long first_star, records;
    } files[] = {{"halvorin.dat", 3216, 26000},
                 {"halvorin.dt1", 29216, 110000},
                 {"halvorin.dt2", 139216, 257530 - 139216}};
    std::vector<std::vector<char>> bytes;
    for (const auto& f : files) {
        fs::create_symlink(share / f.name, dir / f.name);
        std::ifstream in(share / f.name, std::ios::binary);
        bytes.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_GE(static_cast<long>(bytes.back().size()), 6 * f.records) << f.name;
    }
    viewing_state state = fixture_state();
    state.star_level = 80;
    state.zoom = 60.0f;
    const host_frame frame = run_frame("s", "svga", state);
    ASSERT_EQ(prog.star_level_max, 80);
    ASSERT_EQ(run.stars_shown, 257530);
    const std::uint8_t sky = frame.pixels[0];
    auto lit = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < frame.width && y < frame.height &&
               frame.pixels[static_cast<std::size_t>(y * frame.width + x)] != sky;
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        SCOPED_TRACE(files[i].name);
        int shown = 0, missing = 0, beside = 0;
        for (long r = 0; r < files[i].records; ++r) {
            const point16 p = project_window(point_in(bytes[i], r));
            if (p.y == REJECTED)
                continue;
            const int x = p.x - disp.window_x, y = p.y - disp.window_y;
            if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
                continue;
            ++shown;
            missing += !lit(x, y);
            beside += lit(x + 5, y + 3);
        }
        EXPECT_GT(shown, 20);
        EXPECT_EQ(missing, 0);
        EXPECT_LT(beside, shown / 5);  // the sky between stars is dark
    }
}

}  // namespace
