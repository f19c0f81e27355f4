// The host's pace on the headless clock: where a frame is shown (where the
// program waits, once its picture is whole), how long a busy pass waits (its
// frame slot, nothing more), what an idle program costs (short sleeps), and
// that a delay takes the time it asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/host/host.h"

namespace {

// A display of `rows` one-pixel rows the test draws on; its scan-out
// reports the rows drawn since the last scan, as the emulated PC's does.
class fake_display {
public:
    explicit fake_display(int rows) : pixels_(static_cast<std::size_t>(rows), 0)
    {
        host_set_scanout([this](host_frame& f, bool& dirty) {
            dirty = top_ < bottom_ || f.pixels.empty();
            if (!dirty)
                return;
            const bool first = f.pixels.empty();
            f.width = 1;
            f.height = static_cast<int>(pixels_.size());
            f.pixels = pixels_;
            f.all_changed = first;
            f.changed.clear();
            if (!first)
                f.changed.push_back(host_rect{0, top_, 1, bottom_ - top_});
            top_ = bottom_ = 0;
        });
    }
    ~fake_display() { host_set_scanout(nullptr); }

    void draw(int row, std::uint8_t colour)
    {
        pixels_[static_cast<std::size_t>(row)] = colour;
        if (top_ >= bottom_) {
            top_ = row;
            bottom_ = row + 1;
        } else {
            top_ = std::min(top_, row);
            bottom_ = std::max(bottom_, row + 1);
        }
    }

private:
    std::vector<std::uint8_t> pixels_;
    int top_ = 0, bottom_ = 1;
};

struct shown_frame {
    std::uint64_t ms;
    std::vector<std::uint8_t> pixels;
    bool all_changed;
    std::vector<host_rect> changed;
};

class HostPacing : public ::testing::Test {
protected:
    void start(int fps = 20)
    {
        host_options o;
        o.backend = "headless";
        o.fps = fps;
        std::string error;
        ASSERT_TRUE(host_start(o, error)) << error;
        host_set_frame_hook([this](const host_frame& f) {
            frames.push_back({host_now_ms(), f.pixels, f.all_changed, f.changed});
        });
    }
    void TearDown() override
    {
        host_set_frame_hook(nullptr);
        host_set_scanout(nullptr);
        host_stop();
    }
    static void polls(int n)
    {
        for (int i = 0; i < n; ++i)
            host_idle();
    }

    std::vector<shown_frame> frames;
};

// A pass as a planetarium pass goes: its polls for keys and mouse counts,
// then the sky (row 0), a poll, the cross over it (row 1), a poll, the
// readout (row 2). Every frame shows one whole pass, one frame a pass, at
// the frame rate the host option sets, and the pass waits for nothing else.
TEST_F(HostPacing, ABusyPassShowsOneWholeFrameAndWaitsOnlyForIt)
{
    for (int fps : {20, 7}) {
        frames.clear();
        start(fps);
        fake_display display(3);
        const std::uint64_t interval = (1000u + fps - 1u) / fps;
        polls(2);  // the first frame
        const std::size_t first = frames.size();
        const std::uint64_t t0 = host_now_ms();
        const int passes = 30;
        for (int pass = 1; pass <= passes; ++pass) {
            polls(12);
            display.draw(0, static_cast<std::uint8_t>(pass));
            polls(1);
            display.draw(1, static_cast<std::uint8_t>(pass));
            polls(1);
            display.draw(2, static_cast<std::uint8_t>(pass));
        }
        polls(2);
        ASSERT_EQ(frames.size() - first, static_cast<std::size_t>(passes)) << fps;
        for (std::size_t i = first; i < frames.size(); ++i) {
            const auto n = static_cast<std::uint8_t>(i - first + 1);
            EXPECT_EQ(frames[i].pixels, std::vector<std::uint8_t>(3, n)) << fps << " frame " << i;
            if (i > first) {
                EXPECT_EQ(frames[i].ms - frames[i - 1].ms, interval) << fps << " frame " << i;
            }
        }
        EXPECT_EQ(host_now_ms() - t0, passes * interval) << fps;
        host_set_scanout(nullptr);
        host_stop();
    }
}

TEST_F(HostPacing, EveryRowDrawnSinceTheLastFrameReachesTheWindow)
{
    start();
    fake_display display(8);
    polls(2);  // the first frame: all of it
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_TRUE(frames[0].all_changed);
    display.draw(1, 5);
    polls(1);
    display.draw(6, 5);
    polls(1);
    display.draw(3, 5);
    polls(2);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_FALSE(frames[1].all_changed);
    std::vector<int> rows;
    for (const host_rect& r : frames[1].changed)
        for (int y = r.y; y < r.y + r.height; ++y)
            rows.push_back(y);
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<int>{1, 3, 6}));
}

// A print: a line to the printer, a key poll, and so on. Nothing is drawn,
// yet the program is at work: it never sleeps. An idle program that only
// polls sleeps to the next frame boundary after a few polls.
TEST_F(HostPacing, PollsBetweenWorkNeverSleepButIdlePollsDo)
{
    start();
    fake_display display(1);
    polls(2);
    const std::uint64_t t0 = host_now_ms();
    for (int line = 0; line < 1000; ++line) {
        host_note_work();
        host_idle();
    }
    EXPECT_EQ(host_now_ms(), t0);
    polls(1000);
    EXPECT_GT(host_now_ms(), t0 + 1000);
    EXPECT_LE(host_now_ms(), t0 + 1000 / 16 * 50);
    EXPECT_EQ(host_now_ms() % 50, 0u);
    EXPECT_EQ(frames.size(), 1u);
}

// A picture's wait: 200 polls 50 ms apart take 10 s, the picture drawn
// before them shown within the first delay.
TEST_F(HostPacing, DelaysTakeTheTimeTheyAskForAndShowWhatWasDrawn)
{
    start();
    fake_display display(1);
    polls(2);
    host_delay_ms(20);
    display.draw(0, 7);
    const std::uint64_t t0 = host_now_ms();
    for (int i = 0; i < 200; ++i) {
        host_delay_ms(50);
        polls(5);  // a key, then each mouse count
    }
    EXPECT_EQ(host_now_ms() - t0, 10000u);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].ms, t0 + 30);  // its slot, 50 ms after the first frame
    EXPECT_EQ(frames[1].pixels[0], 7);
}

// A program that draws between every two polls still shows its picture, and
// its clock moves on by the frames it shows.
TEST_F(HostPacing, APictureDrawnAtEveryPollIsShownAllTheSame)
{
    start();
    fake_display display(1);
    polls(2);
    const std::uint64_t t0 = host_now_ms();
    for (int i = 1; i <= 80; ++i) {
        display.draw(0, static_cast<std::uint8_t>(i));
        host_idle();
    }
    ASSERT_GE(frames.size(), 1u + 80 / 8);
    EXPECT_GE(host_now_ms() - t0, 80 / 8 * 50u - 50);
    for (std::size_t i = 2; i < frames.size(); ++i)
        EXPECT_EQ(frames[i].ms - frames[i - 1].ms, 50u);
}

// A still screen shows nothing; the first change after it is shown within a
// frame interval.
TEST_F(HostPacing, AChangeAfterAQuietSpellIsShownWithinAFrame)
{
    start();
    fake_display display(1);
    polls(2);
    polls(200);
    EXPECT_EQ(frames.size(), 1u);
    display.draw(0, 3);
    const std::uint64_t drawn = host_now_ms();
    while (frames.size() == 1 && host_now_ms() < drawn + 1000)
        host_idle();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_LE(frames[1].ms - drawn, 50u);
}

}  // namespace
