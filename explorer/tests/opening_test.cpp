// Whole runs through the opening: the 386 form flies in frame by frame and
// ends in the steady frame 1 au from the Sun, checked against an
// independent projection of the catalogue; a key ends it early and goes no
// further; the lines stand centred on their drawn width; the 8086 form
// has no opening.
#include "explorer/frame.h"
#include "explorer/opening.h"
#include "explorer/star_catalogue.h"
#include "explorer/startup.h"
#include "explorer/state.h"
#include "explorer/video.h"
#include "platform/pc/pc.h"
#include "screen_text.h"
#include "sky_truth.h"
#include "test_machine.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double au_in_ly = 1.0 / 63279.5;

struct box {
    int left, top, right, bottom;  // inclusive
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct run_result {
    std::vector<double> frame_y_ly;  // the viewer's y at each frame shown
    host_frame first, last;
    dpoint3 end_position;
    std::uint8_t menu_mode = 0, status_lines = 0;
    std::int16_t use_mouse = -1;
    std::vector<box> title_boxes;  // where the last frame's titles stand
};

run_result* current = nullptr;

int recording_main(int argc, char** argv)
{
    struct at_end {
        ~at_end()
        {
            run_result& r = *current;
            r.end_position = viewer.viewer_position;
            r.menu_mode = panel.display_toggles[toggle_menu_mode];
            r.status_lines = panel.display_toggles[toggle_status_lines];
            r.use_mouse = mouse.use_mouse;
            for (int i = 0; i < labels.title_count; ++i) {
                const std::int16_t s = labels.title_list[i];
                const int h = s < named_star_count
                                  ? 3 * static_cast<int>(std::strlen(star_name_table[s]))
                                  : 12;
                const int x = work.screen_x[s], y = work.screen_y[s];
                r.title_boxes.push_back({x - h, y + 2, x + h + 1, y + 7});
            }
        }
    } guard;
    return explorer_main(argc, argv);
}

run_result run(const std::string& script, const char* cpu = "386")
{
    const std::string path = std::string(SUITE_BINARY_DIR) + "/explorer_opening_script_" +
                             std::to_string(getpid()) + ".txt";
    std::ofstream(path) << script;
    setenv("PCHOST_BACKEND", "headless", 1);
    setenv("PCHOST_ADAPTER", "vga", 1);
    setenv("PCHOST_CPU", cpu, 1);
    setenv("PCHOST_SCRIPT", path.c_str(), 1);
    setenv("PCHOST_MOUSE", "0", 1);
    unsetenv("PCHOST_MEMORY");
    unsetenv("PCHOST_SCREENSHOT");
    run_result out;
    current = &out;
    reset_explorer_state();
    host_set_frame_hook([&out](const host_frame& f) {
        // Frames with stars only: main presents one empty frame first.
        if (out.frame_y_ly.empty() && viewer.viewer_position.y == -start_distance)
            return;
        if (out.frame_y_ly.empty())
            out.first = f;
        out.last = f;
        out.frame_y_ly.push_back(viewer.viewer_position.y * ly_per_unit);
    });
    char name[] = "nearvoyager";
    char* argv[] = {name, nullptr};
    pc_run(1, argv, recording_main);
    host_set_frame_hook(nullptr);
    current = nullptr;
    reset_explorer_state();
    unsetenv("PCHOST_MOUSE");
    std::remove(path.c_str());
    return out;
}

TEST(Opening, FliesInFrameByFrameAndEndsInTheSteadyFrameOneAuOut)
{
    const run_result r = run("20000 close\n");
    // 151 frames, each 5% nearer, then the steady frame 1 au out.
    ASSERT_EQ(r.frame_y_ly.size(), 152u);
    double y = -10000.0;
    for (std::size_t f = 0; f < 151; ++f) {
        y *= 0.95;
        EXPECT_NEAR(r.frame_y_ly[f], y, 1e-9 * 10000) << f;
    }
    EXPECT_NEAR(r.frame_y_ly[150], -4.3, 0.05);
    EXPECT_DOUBLE_EQ(r.frame_y_ly[151], -au_in_ly);
    EXPECT_EQ(r.end_position.x, 0.0);
    EXPECT_EQ(r.end_position.z, 0.0);
    EXPECT_EQ(r.menu_mode, 2);
    EXPECT_EQ(r.status_lines, 1);
    EXPECT_EQ(r.use_mouse, 0);  // no mouse driver: the pointer stays off

    // The steady frame: the stars where the projection puts them, apart from
    // what text covers (menu, status lines, titles).
    const host_frame& f = r.last;
    auto covered = [&r](int x, int y) {
        if ((x < 80 && y < 160) || y >= 472 - 16)
            return true;
        for (const box& b : r.title_boxes)
            if (b.holds(x, y))
                return true;
        return false;
    };
    const std::vector<predicted_star> stars = predict_stars(au_in_ly, true, 7780, 240, 480, 480);
    int sure = 0;
    for (const predicted_star& p : stars) {
        if (!p.sure || covered(int(p.x), int(p.y)))
            continue;
        ++sure;
        bool found = false;
        for (int yy = int(std::floor(p.y - 1)); yy <= int(std::ceil(p.y + 1)); ++yy)
            for (int xx = int(std::floor(p.x - 1)); xx <= int(std::ceil(p.x + 1)); ++xx)
                found |= lit(f, xx, yy) && std::abs(xx - p.x) <= 1.05 && std::abs(yy - p.y) <= 1.05;
        EXPECT_TRUE(found) << "star " << p.star << " not lit near (" << p.x << ", " << p.y << ")";
    }
    EXPECT_GT(sure, 100);
    for (int yy = 0; yy < f.height; ++yy) {
        for (int xx = 0; xx < f.width; ++xx) {
            if (!lit(f, xx, yy) || covered(xx, yy))
                continue;
            bool explained = false;
            for (const predicted_star& p : stars)
                explained |= std::abs(xx - p.x) <= 1.05 && std::abs(yy - p.y) <= 1.05;
            EXPECT_TRUE(explained) << "pixel (" << xx << ", " << yy << ") lit where no star is";
        }
    }
    // The Sun straight ahead with its title; the menu and the bottom line.
    const pixel_reader at = frame_pixels(f);
    EXPECT_TRUE(lit(f, 320, 240));
    EXPECT_EQ(read_large_text(at, 0, 0, 10, 5, 8), "AntiClock ");
    EXPECT_EQ(read_large_text(at, 0, 472, 16, 5, 8), "To Sun : 1.00 au");
}

TEST(Opening, AnyKeyEndsItAfterTheFrameInProgressAndIsConsumed)
{
    // x would fly out to 25,000 ly if it reached the commands.
    const run_result r = run("1000 text x\n3000 close\n");
    ASSERT_GE(r.frame_y_ly.size(), 10u);
    EXPECT_LT(r.frame_y_ly.size(), 40u);
    EXPECT_DOUBLE_EQ(r.frame_y_ly.back(), -au_in_ly);
    EXPECT_DOUBLE_EQ(r.end_position.y * ly_per_unit, -au_in_ly);
    // The last fly-in frame was still far out.
    EXPECT_LT(r.frame_y_ly[r.frame_y_ly.size() - 2], -1000.0);
}

TEST(Opening, LinesStandCentredOnTheirDrawnWidth)
{
    const run_result r = run("20000 close\n");
    ASSERT_FALSE(r.frame_y_ly.empty());
    const pixel_reader at = frame_pixels(r.first);
    int lines_with_spaces = 0;
    for (int i = 0; i < opening_line_count; ++i) {
        const char* line = opening_lines[i];
        const int n = static_cast<int>(std::strlen(line));
        int spaces = 0;
        for (int c = 0; c < n; ++c)
            spaces += line[c] == ' ';
        lines_with_spaces += spaces > 0;
        // Characters 8 pixels, spaces 11; colour 3 on black.
        int x = static_cast<int>(320 - ((n - spaces) * 8 + spaces * 11) * 0.5);
        for (int c = 0; c < n; ++c) {
            if (line[c] == ' ') {
                x += 11;
                continue;
            }
            EXPECT_EQ(read_large_text(at, x, 200 + 10 * i, 1, 3, 0), std::string(1, line[c]))
                << "line " << i << " character " << c;
            x += 8;
        }
    }
    EXPECT_GT(lines_with_spaces, 5);
}

// The last line, read back from the first fly-in frame with the opening's
// spacing: the fly-in ends by itself, so a key is for skipping it, and a
// key after it is already a command.
TEST(Opening, TheLastLineSaysAKeySkipsTheFlyIn)
{
    const run_result r = run("20000 close\n");
    ASSERT_FALSE(r.frame_y_ly.empty());
    const std::string want = "Press any key to skip the fly-in";
    const int spaces = static_cast<int>(std::count(want.begin(), want.end(), ' '));
    int x =
        static_cast<int>(320 - ((static_cast<int>(want.size()) - spaces) * 8 + spaces * 11) * 0.5);
    std::string seen;
    for (char c : want) {
        if (c == ' ') {
            seen += ' ';
            x += 11;
            continue;
        }
        seen += read_large_text(frame_pixels(r.first), x, 200 + 10 * 12, 1, 3, 0);
        x += 8;
    }
    EXPECT_EQ(seen, want);
}

TEST(Opening, The8086FormHasNone)
{
    const run_result r = run("2000 close\n", "8086");
    ASSERT_FALSE(r.frame_y_ly.empty());
    for (double y : r.frame_y_ly)
        EXPECT_DOUBLE_EQ(y, -au_in_ly);
}

}  // namespace

namespace {

// Colour numbers of 8 and above need the fourth plane.
bool uses_fourth_plane(const host_frame& f)
{
    for (std::uint8_t p : f.pixels)
        if (p >= 8)
            return true;
    return false;
}

TEST(Opening, OnSixteenColourVgaItsFramesShowThreePlanes)
{
    test_power_on_scripted("vga", "0 text a\n", false);
    reset_explorer_state();
    allocate_work_memory();
    clear_planes();
    setup_vga();
    present_frame();
    std::vector<bool> fourth;
    host_set_frame_hook([&fourth](const host_frame& f) { fourth.push_back(uses_fourth_plane(f)); });
    // Whatever the fourth plane holds stays off the screen until the opening ends.
    std::memset(work.off_screen_planes[3], 0xFF, plane_bytes);
    play_opening();
    host_set_frame_hook(nullptr);
    // The fly-in frame was shown; the first ordinary frame, on screen now,
    // copies all four planes.
    ASSERT_FALSE(fourth.empty());
    EXPECT_FALSE(fourth[0]);
    EXPECT_TRUE(uses_fourth_plane(test_scanout()));
    EXPECT_EQ(prog.display_kind, 1);
    test_power_off();
    reset_explorer_state();
}

}  // namespace
