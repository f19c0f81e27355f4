// A whole run of halvorin for a fixed place, date, time and view, set by a
// settings slot file named on the command line: the bright stars appear
// where an independent reckoning of their altitude and azimuth puts them.
#include "planetarium/program/program.h"
#include "planetarium/tests/support/sky_runs.h"
#include "planetarium/tests/support/work_folder.h"

#include "planetarium/data/star_names.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/fonts.h"
#include "planetarium/render/projection.h"
#include "planetarium/stars/stars.h"
#include "planetarium/state/state.h"
#include "planetarium/view/settings.h"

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

using namespace sky_runs;

// The place and moment: the first place of the table (New York, 40.75 N,
// 74.0 W, five hours behind Greenwich), 2000 February 15, 21:00 local time
// without daylight saving (February 16, 02:00 UT), looking south 30 degrees
// up at zoom 10.
constexpr sky_moment moment = {40.75, 74.0, 5.0, 2000, 2, 15, 21, 0, 180.0, 30.0, 10.0};

viewing_state fixture_state() { return stars_only_state(moment); }

class star_sky_run : public in_work_folder {
protected:
    star_sky_run() : in_work_folder("sky") {}

    host_frame run_frame(const char* kind_letter, const char* adapter,
                         const viewing_state& state = fixture_state())
    {
        return run_with_slot(dir, kind_letter, adapter, state, "12000 key q\n");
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
        ASSERT_FLOAT_EQ(vs.latitude, moment.latitude);
        ASSERT_FLOAT_EQ(vs.longitude, moment.longitude_west);
        ASSERT_FLOAT_EQ(run.time_zone, moment.zone_hours);
        const star_classes classes = classify_stars(vs.star_brightness, run.stars_shown);
        int checked = 0;
        for (const catalogue_star& s : named_stars) {
            SCOPED_TRACE(s.name);
            const int n = star_number(s.name);
            ASSERT_GE(n, 0);
            const int cls = glyph_class_of(classes, n);
            ASSERT_GE(cls, 7) << "a glyph star";
            const screen_pos p = predicted(s.ra_h, s.dec_deg, moment, k.kind);
            if (p.x < 8 || p.y < 8 || p.x > f.width - 8 || p.y > f.height - 8)
                continue;
            expect_glyph_at(f, p, cls);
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
