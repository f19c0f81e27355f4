// Whole runs in the start-up view (every default layer, the panel, the key
// legend, the cross cursor) on the headless clock: TURBO and automatic time
// step once a frame, every frame shows a whole pass with the cross on it, a
// print takes no longer than the frames it shows, and the opening pause its
// hundred polls of 50 ms.
#include "planetarium/tests/support/frame_text.h"
#include "planetarium/tests/support/sky_runs.h"
#include "planetarium/tests/support/work_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace sky_runs;

constexpr std::uint64_t frame_ms = 50;
// The opening pause is over by then.
constexpr int FIRST_KEY_MS = 9000;

struct seen_frame {
    std::uint64_t ms;
    int clock_minutes;  // the panel's clock, minutes of the day; -1 unread
    bool cross;         // the cross cursor at the screen centre
    bool menu;          // the printer menu's light box over the sky
};

// The panel's first row, "hh:mm AM" in the panel's colour 10, read from the
// frame.
int clock_minutes(const host_frame& f)
{
    const std::string text = frametext::read(f, 0, 0, 8, 10);
    int h = 0, m = 0;
    char half[3] = {};
    if (std::sscanf(text.c_str(), "%d:%d %2s", &h, &m, half) != 3)
        return -1;
    return (h % 12 + (half[0] == 'P' ? 12 : 0)) * 60 + m;
}

// The printer menu: 38 inverted cells from x 176, rows 0-119.
bool printer_menu(const host_frame& f)
{
    int lit = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 176; x < 480; ++x)
            lit += f.pixels[static_cast<std::size_t>(y) * f.width + x] != 0;
    return lit > 20000;
}

// The cross's twelve pixels in colour 15 round the centre of the VGA screen,
// where the pointer stands while the mouse does not move.
bool cross_at_centre(const host_frame& f)
{
    static const int arms[12][2] = {{-2, -2}, {-3, -3}, {-4, -4}, {2, -2}, {3, -3}, {4, -4},
                                    {2, 2},   {3, 3},   {4, 4},   {-2, 2}, {-3, 3}, {-4, 4}};
    for (const auto& a : arms)
        if (f.pixels[static_cast<std::size_t>(240 + a[1]) * f.width + 320 + a[0]] != 15)
            return false;
    return true;
}

class pace_run : public in_work_folder {
protected:
    pace_run() : in_work_folder("pace") {}

    void SetUp() override
    {
        in_work_folder::SetUp();
        const std::filesystem::path share =
            std::filesystem::path(SUITE_SOURCE_DIR) / "share" / "halvorin";
        for (const char* name : {"halvorin.dat", "halvorin.dt1", "halvorin.dt2"})
            std::filesystem::create_symlink(share / name, dir / name);
    }

    // The start-up view at a fixed moment (Denver, 2000 February 15, 21:00).
    static viewing_state start_view()
    {
        viewing_state s;
        s.year = 2000;
        s.month = 1;
        s.day = 14;
        s.hour = 21;
        s.minute = 0.0f;
        return s;
    }

    void run(const std::string& script)
    {
        frames.clear();
        std::string lpt1 = (dir / "lpt1.prn").string();
        setenv("PCHOST_LPT1", lpt1.c_str(), 1);
        run_with_slot(dir, "v", "vga", start_view(), script, nullptr, [this](const host_frame& f) {
            if (f.width == 640 && f.height == 480)
                frames.push_back(
                    {host_now_ms(), clock_minutes(f), cross_at_centre(f), printer_menu(f)});
        });
        unsetenv("PCHOST_LPT1");
    }

    std::vector<const seen_frame*> between(std::uint64_t from, std::uint64_t to) const
    {
        std::vector<const seen_frame*> out;
        for (const seen_frame& f : frames)
            if (f.ms >= from && f.ms < to)
                out.push_back(&f);
        return out;
    }

    // Steps of `step` minutes from frame to frame: each frame one pass, one
    // frame interval apart, the clock one step on, the cross on it.
    void expect_one_step_a_frame(std::uint64_t from, std::uint64_t to, int step) const
    {
        const auto seen = between(from, to);
        ASSERT_GE(seen.size(), static_cast<std::size_t>((to - from) / frame_ms - 1));
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_TRUE(seen[i]->cross) << "frame at " << seen[i]->ms;
            ASSERT_GE(seen[i]->clock_minutes, 0) << "frame at " << seen[i]->ms;
            if (i == 0)
                continue;
            EXPECT_EQ(seen[i]->ms - seen[i - 1]->ms, frame_ms) << "frame at " << seen[i]->ms;
            EXPECT_EQ((seen[i]->clock_minutes - seen[i - 1]->clock_minutes + 1440) % 1440, step)
                << "frame at " << seen[i]->ms;
        }
    }

    std::vector<seen_frame> frames;
};

TEST_F(pace_run, TurboStepsOnceAFrame)
{
    const int t = FIRST_KEY_MS;
    run(std::to_string(t) + " key space\n" + std::to_string(t) + " key t\n" +
        std::to_string(t + 2000) + " key space\n" + std::to_string(t + 3000) + " key q\n");
    expect_one_step_a_frame(t + 100, t + 1900, 1);
}

TEST_F(pace_run, AutomaticTimeStepsOnceAFrame)
{
    const int t = FIRST_KEY_MS;
    run(std::to_string(t) + " key a\n" + std::to_string(t + 2000) + " key a\n" +
        std::to_string(t + 3000) + " key q\n");
    expect_one_step_a_frame(t + 100, t + 1900, 5);
}

// A right click on the sky locks the view there: every pass aims and draws
// it again, and every frame has the cross over the sky it belongs to.
TEST_F(pace_run, EveryFrameOfALockHasTheCross)
{
    const int t = FIRST_KEY_MS;
    run(std::to_string(t) + " key a\n" + std::to_string(t + 100) + " down right\n" +
        std::to_string(t + 130) + " up right\n" + std::to_string(t + 2500) + " key esc\n" +
        std::to_string(t + 3000) + " key q\n");
    expect_one_step_a_frame(t + 500, t + 2400, 5);
}

// The laser page: from the menu's key to the sky shown again takes the frame
// of the menu's last row and the frame after the print, and the page is
// whole by then.
TEST_F(pace_run, APrintTakesOnlyTheFramesItShows)
{
    const int t = FIRST_KEY_MS;
    std::uint64_t page_done_ms = 0;
    run(std::to_string(t) + " key p\n" + std::to_string(t + 500) + " key 4\n" +
        std::to_string(t + 5000) + " key q\n");
    std::ifstream in(dir / "lpt1.prn", std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GT(page.size(), 1000u);
    EXPECT_EQ(page.substr(page.size() - 8), "\x1b*rbC\x0c\x1b"
                                            "E");
    const auto menu = between(t, t + 500);
    ASSERT_FALSE(menu.empty());
    EXPECT_TRUE(menu.back()->menu);
    for (const seen_frame* f : between(t + 500, t + 5000))
        if (!f->menu) {
            page_done_ms = f->ms;
            break;
        }
    ASSERT_GT(page_done_ms, 0u);
    EXPECT_LE(page_done_ms - (t + 500), 2 * frame_ms);
}

// 100 polls 50 ms apart from the first sky: the first frame after the pause
// comes 5 s after it.
TEST_F(pace_run, TheOpeningPauseTakesFiveSeconds)
{
    run("20000 key q\n");
    const seen_frame* sky = nullptr;
    for (const seen_frame& f : frames)
        if (f.cross) {
            sky = &f;
            break;
        }
    ASSERT_NE(sky, nullptr);
    const auto next = between(sky->ms + 1, 20000);
    ASSERT_FALSE(next.empty());
    EXPECT_GE(next.front()->ms - sky->ms, 5000u);
    EXPECT_LE(next.front()->ms - sky->ms, 5000u + frame_ms);
}

}  // namespace
