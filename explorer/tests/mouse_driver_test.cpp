// The mouse driver layer: the pointer shape at its hot spot, and mouse
// activity turned into the star picker's keys.
#include "explorer/mouse_driver.h"

#include "explorer/state.h"
#include "explorer/video.h"
#include "platform/pc/mouse.h"
#include "platform/pc/timer.h"
#include "platform/pc/video_bios.h"
#include "test_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MouseDriver : public testing::Test {
protected:
    void SetUp() override { reset_explorer_state(); }
    void TearDown() override
    {
        test_power_off();
        reset_explorer_state();
    }
};

TEST_F(MouseDriver, PointerIsFourStrokesRoundTheHotSpotInColour15)
{
    test_power_on_scripted("vga", "");
    bios_set_video_mode(0x12);
    init_mouse();
    ASSERT_NE(mouse.has_mouse, 0);
    move_pointer(100, 100);
    show_pointer();
    const host_frame frame = test_scanout();
    // Ink cells of the 16 by 16 pointer, its top-left corner 8 pixels up
    // and left of the hot spot.
    const int ink[12][2] = {{3, 3},  {4, 4},  {5, 5},  {12, 3},  {11, 4},  {10, 5},
                            {5, 10}, {4, 11}, {3, 12}, {10, 10}, {11, 11}, {12, 12}};
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 16; ++col) {
            bool is_ink = false;
            for (const auto& c : ink)
                is_ink |= c[0] == col && c[1] == row;
            const std::uint32_t rgb =
                frame.palette[frame.pixels[(92 + row) * frame.width + 92 + col]];
            EXPECT_EQ(rgb, is_ink ? 0xFFFFFFu : 0u) << col << ", " << row;
        }
    }
}

// A scripted move to a pixel puts the pointer on it on both screens, after
// the program has put the pointer elsewhere and after a move past an edge.
TEST_F(MouseDriver, AScriptedMoveToAPixelPutsThePointerOnIt)
{
    struct screen_case {
        const char* adapter;
        void (*setup)();
        int width, height;
    } screens[] = {{"vga", setup_vga, 640, 480}, {"ega", setup_ega, 640, 350}};
    for (const screen_case& c : screens) {
        SCOPED_TRACE(c.adapter);
        const int moves[][2] = {{100, 70}, {2000, 2000}, {400, 200}, {0, 0}, {601, 333}};
        const int wanted[][2] = {
            {100, 70}, {c.width - 1, c.height - 1}, {400, 200}, {0, 0}, {601, 333}};
        std::string script;
        for (int i = 0; i < 5; ++i)
            script += std::to_string(100 * (i + 1)) + " move " + std::to_string(moves[i][0]) + " " +
                      std::to_string(moves[i][1]) + "\n";
        test_power_on_scripted(c.adapter, script);
        c.setup();
        init_mouse();
        move_pointer(250, 150);
        show_pointer();
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            pit_delay_ms(i == 0 ? 150 : 100);
            std::int16_t x = 0, y = 0, buttons = 0;
            read_mouse(x, y, buttons);
            EXPECT_EQ(x, wanted[i][0]);
            EXPECT_EQ(y, wanted[i][1]);
            // Strokes end 5 pixels up-left and 4 down-right of the hot spot,
            // which is left as the blank screen around it.
            const host_frame frame = test_scanout();
            auto pixel = [&](int px, int py) { return frame.pixels[py * frame.width + px]; };
            if (x >= 5 && y >= 5) {
                EXPECT_NE(pixel(x - 5, y - 5), pixel(x, y));
            }
            if (x + 4 < c.width && y + 4 < c.height) {
                EXPECT_NE(pixel(x + 4, y + 4), pixel(x, y));
            }
        }
        test_power_off();
    }
}

TEST_F(MouseDriver, WithoutADriverNoMouseIsUsed)
{
    test_power_on_scripted("vga", "", false);
    bios_set_video_mode(0x12);
    init_mouse();
    EXPECT_EQ(mouse.has_mouse, 0);
}

// Motions (in mickeys) read one at a time, and the key each read gives.
struct motion_step {
    int dx, dy;
    std::int16_t key;
};

void run_motions(const std::vector<motion_step>& steps)
{
    // The pointer is first put in the middle; that motion is read and
    // forgotten, and each step then comes a second after the one before.
    int x = 320, y = 240;
    std::string script = "100 move 320 240\n";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        x += steps[i].dx;
        y += steps[i].dy;
        script += std::to_string(1000 * (i + 1)) + " move " + std::to_string(x) + " " +
                  std::to_string(y) + "\n";
    }
    test_power_on_scripted("vga", script);
    init_mouse();
    pit_delay_ms(500);
    std::int16_t h = 0, v = 0;
    mouse_read_motion(h, v);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message()
                     << "read " << i + 1 << ": (" << steps[i].dx << ", " << steps[i].dy << ")");
        pit_delay_ms(1000);
        EXPECT_EQ(picker_mouse_key(), steps[i].key);
    }
}

TEST_F(MouseDriver, PickerKeysFromMotion)
{
    const std::vector<std::vector<motion_step>> sequences = {
        {{25, 0, 0}, {20, 0, 333}, {39, 0, 0}},  // 45 gives Right; then both sums start again
        {{0, 3, 0}, {0, 3, 336}, {0, 1, 0}, {0, 1, 336}},  // sums 3, back to 3, 4, back to 4
        {{50, 10, 333}, {0, 4, 0}},  // the vertical part of a Right read is dropped
        {{-40, 0, 331}},
        {{0, -5, 328}, {0, -4, 0}, {0, -1, 328}},
        {{30, 0, 0}, {0, 5, 336}, {-70, 0, 331}, {40, 0, 333}},
    };
    for (const auto& steps : sequences) {
        mouse.picker_motion_x = mouse.picker_motion_y = 0;
        run_motions(steps);
        test_power_off();
    }
}

TEST_F(MouseDriver, AClickIsEnterOnceTheButtonIsUp)
{
    for (const char* button : {"left", "right"}) {
        SCOPED_TRACE(button);
        test_power_on_scripted("vga",
                               std::string("1000 down ") + button + "\n1700 up " + button + "\n");
        init_mouse();
        pit_delay_ms(1100);
        EXPECT_EQ(picker_mouse_key(), 13);
        EXPECT_GE(host_now_ms(), 1700u);
        EXPECT_EQ(picker_mouse_key(), 0);
        test_power_off();
    }
}

}  // namespace

namespace {

// A click whose release was counted before the wait (both came in one poll
// and the release count was read first): the button is up, so the wait ends
// at once instead of lasting until that button is clicked again.
TEST_F(MouseDriver, ReleaseWaitEndsWhenTheButtonIsUpAlready)
{
    for (std::int16_t button : {0, 1}) {
        SCOPED_TRACE(button);
        const std::string name = button ? "right" : "left";
        test_power_on_scripted("vga", "100 down " + name + "\n110 up " + name + "\n60000 down " +
                                          name + "\n60010 up " + name + "\n");
        init_mouse();
        pit_delay_ms(200);
        button_releases(button);
        wait_for_release(button);
        EXPECT_LT(host_now_ms(), 1000u);
        test_power_off();
    }
}

}  // namespace
