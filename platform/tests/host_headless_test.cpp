/*
 * Runs the headless host against small scripts and checks its simulated clock, its input events,
 * its frame pacing and its screenshots. A test starts the host, moves time on with host_delay_ms
 * and takes the events that fell due from host_pump. For pictures it installs a scanout callback
 * that supplies the frame and a hook that sees the frames shown. Those callbacks hold references
 * to locals of the test, so they must be detached before the host is used again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "platform/host/host.h"

namespace {

// ctest runs tests in parallel: each test gets its own files.
std::string temp_path(const std::string& name)
{
    return std::string(SUITE_BINARY_DIR) + "/host_test_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

// Starts the headless host with a script written from `text`.
void start_headless(const std::string& script_text, int fps = 20)
{
    host_options o;
    o.backend = "headless";
    o.fps = fps;
    if (!script_text.empty()) {
        o.script = temp_path("script.txt");
        std::ofstream(o.script) << script_text;
    }
    std::string error;
    // A failed ASSERT here returns from this helper only; the test body carries on with no host
    // running.
    ASSERT_TRUE(host_start(o, error)) << error;
}

class HostHeadless : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The callbacks refer to locals that died with the test body, so they go before host_stop.
        // Some tests have stopped the host already, which makes this a second stop.
        host_set_scanout(nullptr);
        host_set_frame_hook(nullptr);
        host_stop();
    }
};

TEST_F(HostHeadless, LongDelayCostsNoWallTime)
{
    start_headless("");
    const auto wall = std::chrono::steady_clock::now();
    const auto before = host_now_ms();
    host_delay_ms(5000);
    EXPECT_EQ(host_now_ms() - before, 5000u);
    EXPECT_LT(std::chrono::steady_clock::now() - wall, std::chrono::milliseconds(500));
}

TEST_F(HostHeadless, EventsArriveAtTheirTime)
{
    start_headless("100 key f1\n250 move 30 40\n250 move 10 45\n300 down left\n");
    EXPECT_TRUE(host_pump().empty());
    host_delay_ms(99);
    EXPECT_TRUE(host_pump().empty());
    host_delay_ms(1);
    auto ev = host_pump();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].kind, host_event_kind::key);
    EXPECT_EQ(ev[0].scan, 0x3B);
    // Events that fall due during a delay wait for the next pump, in order.
    host_delay_ms(1000);
    ev = host_pump();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].kind, host_event_kind::mouse_move);
    EXPECT_EQ(ev[0].dx, 30);
    EXPECT_EQ(ev[1].x, 10);
    // Script moves are absolute and the deltas derived: from (30, 40) to (10, 45) is -20 and 5.
    // The first move's delta of 30 counts from x = 0.
    EXPECT_EQ(ev[1].dx, -20);
    EXPECT_EQ(ev[1].dy, 5);
    EXPECT_EQ(ev[2].kind, host_event_kind::mouse_button);
    EXPECT_EQ(ev[2].x, 10);
    EXPECT_EQ(ev[2].y, 45);
}

TEST_F(HostHeadless, ModifiedKeyHoldsItsModifiers)
{
    start_headless("0 key ctrl+left\n");
    auto ev = host_pump();
    // One script line becomes modifiers down, the key, then modifiers released, leaving none held.
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].kind, host_event_kind::modifiers);
    EXPECT_EQ(ev[0].mods, HOST_MOD_CTRL);
    EXPECT_EQ(ev[1].kind, host_event_kind::key);
    EXPECT_EQ(ev[2].kind, host_event_kind::modifiers);
    EXPECT_EQ(ev[2].mods, 0);
    EXPECT_EQ(host_modifiers(), 0);
}

TEST_F(HostHeadless, ClosesTenMinutesInOnceTheScriptIsDone)
{
    start_headless("1000 key a\n");
    host_delay_ms(10 * 60 * 1000 - 1);
    auto ev = host_pump();
    ASSERT_EQ(ev.size(), 1u);  // just the key
    // Relies on host_idle moving the simulated clock on; otherwise the loop would not end.
    while (host_now_ms() < 10 * 60 * 1000)
        host_idle();
    ev = host_pump();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].kind, host_event_kind::close);
    host_delay_ms(60000);
    EXPECT_TRUE(host_pump().empty());  // once
}

TEST_F(HostHeadless, BadScriptStopsTheStartWithTheLine)
{
    host_options o;
    o.backend = "headless";
    o.script = temp_path("bad.txt");
    std::ofstream(o.script) << "0 key a\n# fine\n5 kye b\n";
    std::string error;
    EXPECT_FALSE(host_start(o, error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_NE(error.find("PCHOST_SCRIPT"), std::string::npos) << error;
    o.script = temp_path("missing.txt");
    std::remove(o.script.c_str());
    EXPECT_FALSE(host_start(o, error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
    // A folder reads as no script at all: refused, not run as an empty one.
    o.script = SUITE_BINARY_DIR;
    // Clears the previous message so it cannot satisfy the check below.
    error.clear();
    EXPECT_FALSE(host_start(o, error));
    EXPECT_NE(error.find("PCHOST_SCRIPT"), std::string::npos) << error;
}

TEST_F(HostHeadless, PresentsNoCloserThanTheFrameRate)
{
    for (int fps : {20, 7, 1000}) {
        start_headless("", fps);
        std::vector<std::uint64_t> times;
        int n = 0;
        host_set_scanout([&](host_frame& f, bool& dirty) {
            f.width = 2;
            f.height = 1;
            f.pixels = {static_cast<std::uint8_t>(n++), 0};
            dirty = true;
        });
        host_set_frame_hook([&](const host_frame&) { times.push_back(host_now_ms()); });
        for (int i = 0; i < 10; ++i) {
            host_present();
            host_delay_ms(3);  // a quick pass between frames
            host_pump();
        }
        ASSERT_GE(times.size(), 10u);
        // Rounded up to whole milliseconds, since a shorter gap would exceed the rate: 50 at 20
        // fps, 143 at 7 and 1 at 1000.
        const std::uint64_t gap = (1000 + fps - 1) / fps;
        for (std::size_t i = 1; i < times.size(); ++i)
            EXPECT_GE(times[i] - times[i - 1], gap) << "fps " << fps << " frame " << i;
        // Pacing waits no longer than it must.
        EXPECT_LE(times.back() - times.front(), (times.size() - 1) * (gap + 3)) << fps;
        // The locals times and n end with this round, so the callbacks go before the next start at
        // another rate.
        host_set_scanout(nullptr);
        host_set_frame_hook(nullptr);
        host_stop();
    }
}

TEST_F(HostHeadless, UnchangedPictureIsNotShownAgain)
{
    start_headless("");
    int shown = 0;
    bool changed = true;
    host_set_scanout([&](host_frame& f, bool& dirty) {
        // Reports a change once, so of five presents only the first shows a frame.
        dirty = changed;
        changed = false;
        f.width = 1;
        f.height = 1;
        f.pixels = {0};
    });
    host_set_frame_hook([&](const host_frame&) { ++shown; });
    for (int i = 0; i < 5; ++i)
        host_present();
    EXPECT_EQ(shown, 1);
    changed = true;
    host_present();
    EXPECT_EQ(shown, 2);
}

TEST_F(HostHeadless, ScriptScreenshotAndExitScreenshot)
{
    const std::string shot = temp_path("shot.png"), last = temp_path("last.png");
    // Leftovers of an earlier run would otherwise pass for new pictures.
    std::remove(shot.c_str());
    std::remove(last.c_str());
    host_options o;
    o.backend = "headless";
    o.script = temp_path("shots.txt");
    o.screenshot = last;
    std::ofstream(o.script) << "500 screenshot " << shot << "\n";
    std::string error;
    ASSERT_TRUE(host_start(o, error)) << error;
    std::uint8_t colour = 1;
    host_set_scanout([&](host_frame& f, bool& dirty) {
        f.width = 3;
        f.height = 2;
        f.pixels.assign(6, colour);
        f.palette[colour] = 0x123456u * colour;
        dirty = true;
    });
    host_present();
    colour = 2;  // drawn, not yet presented: the script's picture shows it
    // The delay crosses the 500 ms mark, where the screenshot fetches and shows colour 2.
    host_delay_ms(600);
    // Stopping must save the last frame shown, not fetch this colour.
    colour = 3;
    host_stop();
    host_frame f;
    ASSERT_TRUE(host_read_png(shot, f, error)) << error;
    EXPECT_EQ(f.pixels, std::vector<std::uint8_t>(6, 2));
    ASSERT_TRUE(host_read_png(last, f, error)) << error;
    EXPECT_EQ(f.pixels, std::vector<std::uint8_t>(6, 2));  // the last frame shown
}

}  // namespace
