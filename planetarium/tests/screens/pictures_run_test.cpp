// Whole runs with object pictures: the view is aimed at M42 through the
// value form, then a double click on it shows the picture files of the
// folder and of DADIREZ, each in the mode its header asks for (seen in the
// frames: their size and the pictures' colours), until Esc; afterwards the
// sky is shown as it was. Without a picture there is the tone and nothing
// else; damaged files leave the program running.
#include "planetarium/data/messier.h"
#include "planetarium/state/state.h"
#include "planetarium/tests/support/picture_files.h"
#include "planetarium/tests/support/sky_runs.h"
#include "planetarium/tests/support/work_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace sky_runs;
using namespace picture_files;

// Denver, 2000 February 15 at 21:00: Orion stands in the south-west.
constexpr sky_moment evening = {39.75, 105.0, 7.0, 2000, 2, 15, 21, 0, 180.0, 30.0, 10.0};

// The double click comes at this time, on the screen centre (SVGA).
constexpr int CLICK_MS = 16000;

struct timed_frame {
    std::uint64_t ms;
    host_frame frame;
};

// M42's catalogue place, as the value form takes it.
std::pair<std::string, std::string> m42_ra_dec()
{
    const star_point p = messier_points[41];
    double ra = std::atan2(p.y, p.x) * 12.0 / 3.14159265358979323846;
    if (ra < 0)
        ra += 24.0;
    const double dec = std::asin(p.z / 32760.0) * 180.0 / 3.14159265358979323846;
    char a[32], d[32];
    std::snprintf(a, sizeof a, "%.5f", ra);
    std::snprintf(d, sizeof d, "%.5f", dec);
    return {a, d};
}

// The value form aims the view at M42, then (after `before_click`) a
// double click of `button` on the centre, then the rest of the script.
std::string script(const char* button, const std::string& after,
                   const std::string& before_click = "")
{
    const auto [ra, dec] = m42_ra_dec();
    std::string s = "10000 key enter\n";
    int t = 10500;
    for (const std::string& a : {std::string(), std::string(), std::string(), std::string(), ra,
                                 dec, std::string(), std::string(), std::string("y")}) {
        if (!a.empty())
            s += std::to_string(t) + " text " + a + "\n";
        s += std::to_string(t + 100) + " key enter\n";
        t += 300;
    }
    const int c = CLICK_MS;
    s += before_click;
    s += std::to_string(c - 100) + " move 400 300\n";
    s += std::to_string(c) + " down " + button + "\n" + std::to_string(c + 30) + " up " + button +
         "\n" + std::to_string(c + 100) + " down " + button + "\n" + std::to_string(c + 130) +
         " up " + button + "\n";
    return s + after;
}

class pictures_run : public in_work_folder {
protected:
    pictures_run() : in_work_folder("picture-run") {}

    void TearDown() override
    {
        unsetenv("DADIREZ");
        host_set_sound_hook(nullptr);
        in_work_folder::TearDown();
    }

    std::vector<timed_frame> frames;
    std::vector<std::pair<int, std::uint64_t>> sounds;

    host_frame run(const viewing_state& state, const std::string& s)
    {
        frames.clear();
        sounds.clear();
        host_set_sound_hook([this](int hz) { sounds.push_back({hz, host_now_ms()}); });
        return run_with_slot(dir, "s", "svga", state, s, nullptr, [this](const host_frame& f) {
            frames.push_back({host_now_ms(), f});
        });
    }

    // The first frame at or after `ms` whose pixels (0, 0) and (1, 0) show the
    // colours of fixture picture n; null when there is none.
    const timed_frame* picture_frame(int n, std::uint64_t ms = 0) const
    {
        for (const timed_frame& t : frames) {
            const host_frame& f = t.frame;
            if (t.ms >= ms && f.width > 1 && f.palette[f.pixels[0]] == table_colour(1 + n) &&
                f.palette[f.pixels[1]] == table_colour(2 + n))
                return &t;
        }
        return nullptr;
    }

    // The last sky frame before the double click.
    host_frame sky_before_click() const
    {
        host_frame sky;
        for (const timed_frame& t : frames)
            if (t.ms < CLICK_MS && t.frame.width == 800)
                sky = t.frame;
        return sky;
    }

    int tones_after_click() const
    {
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [](const auto& s) {
            return s.first != 0 && s.second >= CLICK_MS;
        }));
    }

    bool slot_u_written() const { return std::filesystem::file_size(dir / "HALVORIN.CFU") == 113; }
};

// Fixture picture n: its left column in colour 1 + n, the rest in 2 + n.
pixel_fn marked(int n)
{
    return [n](int x, int) { return x == 0 ? 1 + n : 2 + n; };
}

viewing_state sky_with_messier(std::uint8_t cursor_mode)
{
    viewing_state s = stars_only_state(evening);
    s.messier_on = 1;
    s.messier_level = 3;
    s.cursor_mode = cursor_mode;
    return s;
}

TEST_F(pictures_run, ADoubleClickShowsEachPictureInItsModeThenTheSkyAsItWas)
{
    std::filesystem::create_directories(dir / "pictures");
    write(dir / "M42.pcx", pcx(300, 180, true, marked(0)));              // 20: 320 x 200
    write(dir / "m42.gif", gif(600, 400, 256, marked(1)));               // 25: 640 x 480
    write(dir / "pictures" / "0M42.GIF", gif(700, 500, 16, marked(2)));  // 28: 800 x 600
    write(dir / "pictures" / "1M42.gif", gif(8, 8, 4, marked(3)));       // after Esc: never
    setenv("DADIREZ", (dir / "pictures").c_str(), 1);
    // Space ends the first picture, the second waits its ten seconds, Esc
    // ends the third and the series.
    const int c = CLICK_MS;
    const std::string after = std::to_string(c + 2000) + " key space\n" +
                              std::to_string(c + 18000) + " key esc\n" + std::to_string(c + 22000) +
                              " key q\n";
    // The cross cursor's readout last saw the pointer far from M42, then the
    // cursor is switched off: the double click is still taken where it is.
    const std::string away =
        std::to_string(c - 1000) + " move 60 60\n" + std::to_string(c - 600) + " key f11\n";
    const host_frame last = run(sky_with_messier(3), script("left", after, away));

    const timed_frame* first = picture_frame(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->frame.width, 320);
    EXPECT_EQ(first->frame.height, 200);
    const timed_frame* second = picture_frame(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->frame.width, 640);
    EXPECT_EQ(second->frame.height, 480);
    EXPECT_NEAR(static_cast<double>(second->ms), c + 2000, 200);
    const timed_frame* third = picture_frame(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->frame.width, 800);
    EXPECT_EQ(third->frame.height, 600);
    // 200 polls 50 ms apart: 10 s, the next picture shown within a frame.
    EXPECT_GE(third->ms - second->ms, 10000u);
    EXPECT_LE(third->ms - second->ms, 10000u + 50u);
    EXPECT_EQ(picture_frame(3), nullptr);
    EXPECT_EQ(tones_after_click(), 0);

    // Back to the sky: the same picture and colours as before the click.
    const host_frame sky = sky_before_click();
    ASSERT_EQ(sky.width, 800);
    ASSERT_EQ(last.width, 800);
    EXPECT_EQ(last.pixels, sky.pixels);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(last.palette[i], sky.palette[i]) << "colour " << i;
    EXPECT_GT(std::count_if(sky.pixels.begin(), sky.pixels.end(), [](int p) { return p != 0; }),
              100);
    EXPECT_TRUE(slot_u_written());
}

TEST_F(pictures_run, ARightDoubleClickAllowsTheLargestMode)
{
    write(dir / "M42.gif", gif(1024, 768, 256, marked(0)));
    const std::string after = std::to_string(CLICK_MS + 2000) + " key esc\n" +
                              std::to_string(CLICK_MS + 5000) + " key q\n";
    for (const char* button : {"left", "right"}) {
        SCOPED_TRACE(button);
        run(sky_with_messier(3), script(button, after));
        const timed_frame* shown = picture_frame(0);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->frame.width, button[0] == 'r' ? 1024 : 800);
        EXPECT_TRUE(slot_u_written());
    }
}

TEST_F(pictures_run, NoPictureSoundsTheToneAndTheSkyStays)
{
    const std::string after = std::to_string(CLICK_MS + 3000) + " key q\n";
    const host_frame last = run(sky_with_messier(0), script("left", after));
    // The start-up warning of the missing catalogue file has its tone too.
    std::erase_if(sounds, [](const auto& s) { return s.second < CLICK_MS; });
    ASSERT_EQ(tones_after_click(), 1);
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].first, 440);
    EXPECT_GE(sounds[0].second, static_cast<std::uint64_t>(CLICK_MS));
    EXPECT_EQ(sounds[1].first, 0);
    EXPECT_EQ(sounds[1].second - sounds[0].second, 500u);
    for (const timed_frame& t : frames) {
        if (t.ms >= CLICK_MS) {
            EXPECT_EQ(t.frame.width, 800) << t.ms;
        }
    }
    EXPECT_EQ(last.pixels, sky_before_click().pixels);
    EXPECT_TRUE(slot_u_written());
}

TEST_F(pictures_run, CutAndDamagedFilesLeaveTheProgramRunning)
{
    const bytes pic = pcx(300, 180, true, marked(0));
    write(dir / "M42.pcx", bytes(pic.begin(), pic.begin() + 128 + 700));
    bytes damaged = gif(600, 400, 256, marked(1));
    for (std::size_t i = 13 + 768 + 11; i < damaged.size(); ++i)
        damaged[i] = static_cast<std::uint8_t>(i * 37 + 5);
    write(dir / "M42.gif", damaged);
    const int c = CLICK_MS;
    const std::string after = std::to_string(c + 2000) + " key space\n" + std::to_string(c + 4000) +
                              " key space\n" + std::to_string(c + 7000) + " key q\n";
    const host_frame last = run(sky_with_messier(3), script("left", after));
    // Both are shown as far as they go, each in its mode.
    bool small = false, middle = false;
    for (const timed_frame& t : frames) {
        small = small || (t.ms > c && t.frame.width == 320);
        middle = middle || (t.ms > c && t.frame.width == 640);
    }
    EXPECT_TRUE(small);
    EXPECT_TRUE(middle);
    EXPECT_EQ(last.width, 800);
    EXPECT_TRUE(slot_u_written());
}

// A file far larger than any picture can use (sparse here), with a sound
// header: no picture, as for a damaged file, read no further than a picture
// would be; the program goes on.
TEST_F(pictures_run, AHugeFileIsNoPicture)
{
    write(dir / "M42.pcx", pcx(300, 180, true, marked(0)));
    std::filesystem::resize_file(dir / "M42.pcx", std::uintmax_t{1} << 30);
    const std::string after = std::to_string(CLICK_MS + 2000) + " key space\n" +
                              std::to_string(CLICK_MS + 5000) + " key q\n";
    const auto started = std::chrono::steady_clock::now();
    const host_frame last = run(sky_with_messier(3), script("left", after));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(picture_frame(0), nullptr);
    EXPECT_EQ(last.width, 800);
    EXPECT_TRUE(slot_u_written());
}

}  // namespace
