// The desktop reaching the host: every frame slot gives a frame, but each
// names only the rectangles that changed since the one before. A window that
// redraws just those rectangles must end up with the whole picture.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/host/host.h"
#include "platform/win/hosted/win_internal.h"

namespace {

struct window_copy {
    host_frame shown;
    std::size_t frames = 0, rectangles = 0;
    void take(const host_frame& f)
    {
        ++frames;
        if (f.all_changed || shown.pixels.size() != f.pixels.size()) {
            shown = f;
            return;
        }
        for (const host_rect& r : f.changed) {
            ++rectangles;
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x) {
                    const std::size_t at = static_cast<std::size_t>(y) * f.width + x;
                    shown.pixels[at] = f.pixels[at];
                }
        }
    }
};

class HostedFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_options o;
        o.backend = "headless";
        std::string error;
        ASSERT_TRUE(host_start(o, error)) << error;
        win_start(96, 64);
        win_show_on_host();
        host_set_frame_hook([this](const host_frame& f) { window.take(f); });
    }
    void TearDown() override
    {
        win_stop();
        host_set_frame_hook(nullptr);
        host_stop();
    }
    window_copy window;
};

TEST_F(HostedFrames, ChangedRectanglesCarryEveryChange)
{
    std::mt19937 rng(11);
    ShowCursor(TRUE);
    host_present();
    for (int step = 0; step < 200; ++step) {
        switch (rng() % 4) {
            case 0:
                win_screen_set(static_cast<int>(rng() % 96), static_cast<int>(rng() % 64),
                               static_cast<std::uint8_t>(rng()));
                break;
            case 1: {
                const LONG x = static_cast<LONG>(rng() % 96), y = static_cast<LONG>(rng() % 64);
                win_fill_screen_rect({x, y, x + 1 + static_cast<LONG>(rng() % 20),
                                      y + 1 + static_cast<LONG>(rng() % 5)},
                                     static_cast<std::uint8_t>(rng()));
                break;
            }
            case 2:  // the pointer moves
                win_state().cursor = {static_cast<LONG>(rng() % 96), static_cast<LONG>(rng() % 64)};
                break;
            default:  // and is hidden or shown again
                ShowCursor(win_cursor_count() < 0);
                break;
        }
        host_present();
        ASSERT_EQ(window.shown.pixels, host_last_frame().pixels) << "step " << step;
    }
    // The frames built up change by change are the picture scanned out whole.
    const host_frame built = host_last_frame();
    host_stop();
    host_options o;
    o.backend = "headless";
    std::string error;
    ASSERT_TRUE(host_start(o, error)) << error;
    host_present();
    EXPECT_EQ(host_last_frame().pixels, built.pixels);
    EXPECT_GT(window.rectangles, 0u);
}

TEST_F(HostedFrames, AStillDesktopGivesFramesWithNothingChanged)
{
    host_present();
    win_screen_set(5, 5, static_cast<std::uint8_t>(win_screen_pixel(5, 5)));  // the same level
    const std::size_t before = window.frames;
    for (int i = 0; i < 5; ++i) {
        host_present();
        EXPECT_FALSE(host_last_frame().all_changed);
        EXPECT_TRUE(host_last_frame().changed.empty());
    }
    EXPECT_EQ(window.frames, before + 5);  // the pace is kept: a frame every slot
    win_screen_set(5, 5, static_cast<std::uint8_t>(win_screen_pixel(5, 5) ^ 1));
    host_present();
    ASSERT_EQ(host_last_frame().changed.size(), 1u);
    const host_rect r = host_last_frame().changed[0];
    EXPECT_TRUE(r.x <= 5 && 5 < r.x + r.width && r.y <= 5 && 5 < r.y + r.height);
    EXPECT_LE(r.width * r.height, win_tile_px * win_tile_px);
}

}  // namespace
