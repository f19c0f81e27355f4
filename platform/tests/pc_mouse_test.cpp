// The mouse driver's counters, show counter and pointer overlay.
#include <gtest/gtest.h>

#include "platform/pc/memory.h"
#include "platform/pc/mouse.h"
#include "platform/pc/timer.h"
#include "platform/pc/video_bios.h"
#include "platform/tests/pc_support.h"

namespace {

using namespace pc_test;

TEST_F(PcTest, PressReleaseAndMotionCountersClearOnRead)
{
    start(options(),
          "10 move 100 50\n20 down left\n30 up left\n40 down left\n50 down right\n60 move 130 40\n"
          "200 move 210 105\n");
    bios_set_video_mode(0x12);
    EXPECT_EQ(mouse_reset(), 0xFFFF);
    pit_delay_ms(100);
    std::int16_t x = 0, y = 0;
    EXPECT_EQ(mouse_button_presses(0, &x, &y), 2);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 50);
    EXPECT_EQ(mouse_button_presses(0), 0);
    EXPECT_EQ(mouse_button_releases(0), 1);
    EXPECT_EQ(mouse_button_releases(0), 0);
    EXPECT_EQ(mouse_button_presses(1), 1);
    std::int16_t h = 0, v = 0;
    mouse_read_motion(h, v);
    EXPECT_EQ(h, -190);  // from the reset's (320, 240) to (100, 50) to (130, 40)
    EXPECT_EQ(v, -200);
    mouse_read_motion(h, v);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(v, 0);
    std::uint16_t buttons = 0;
    mouse_get_state(x, y, buttons);
    EXPECT_EQ(x, 130);
    EXPECT_EQ(y, 40);
    EXPECT_EQ(buttons, 3);  // left and right held
    // The host's pointer goes where the program puts the driver's: a move to
    // a pixel counts from there.
    mouse_set_position(200, 100);
    pit_delay_ms(150);
    mouse_read_motion(h, v);
    EXPECT_EQ(h, 10);
    EXPECT_EQ(v, 5);
}

TEST_F(PcTest, WithoutADriverEverythingAnswersZero)
{
    host_options o = options();
    o.mouse = false;
    start(o, "10 move 100 50\n20 down left\n");
    std::uint16_t buttons = 7;
    EXPECT_EQ(mouse_reset(&buttons), 0);
    EXPECT_EQ(buttons, 0);
    pit_delay_ms(50);
    EXPECT_EQ(mouse_button_presses(0), 0);
    std::int16_t h = 1, v = 1;
    mouse_read_motion(h, v);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(v, 0);
}

TEST_F(PcTest, PositionIsClampedToTheScreen)
{
    start(options(), "10 move 900 700\n");
    bios_set_video_mode(0x10);
    mouse_reset();
    pit_delay_ms(20);
    std::int16_t x, y;
    std::uint16_t b;
    mouse_get_state(x, y, b);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 349);
    mouse_set_position(-5, 20);
    mouse_get_state(x, y, b);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 20);
}

// A scripted move puts the driver's pointer on that pixel and counts the way
// from where the driver's pointer was: after a reset the centre, after a move
// past an edge the edge (not where the host's pointer went on to). Text modes
// count frame rows, two a driver row.
TEST_F(PcTest, ScriptedMovesCountFromTheDriversPointer)
{
    struct move_case {
        std::uint8_t mode;
        int reset_x, reset_y;  // where the reset puts the pointer
        int far_x, far_y;      // the pointer after a move to (2000, 2000)
        int text_rows;         // frame rows per driver row
    } cases[] = {
        {0x12, 320, 240, 639, 479, 1},
        {0x10, 320, 175, 639, 349, 1},
        {0x03, 320, 100, 639, 199, 2},
    };
    for (const move_case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        start(options(), "100 move 200 150\n200 move 2000 2000\n300 move 600 100\n");
        bios_set_video_mode(c.mode);
        mouse_reset();
        std::int16_t h = 0, v = 0, x = 0, y = 0;
        std::uint16_t b = 0;
        pit_delay_ms(150);
        mouse_read_motion(h, v);
        mouse_get_state(x, y, b);
        EXPECT_EQ(h, 200 - c.reset_x);
        EXPECT_EQ(v, 150 - c.reset_y * c.text_rows);
        EXPECT_EQ(x, 200);
        EXPECT_EQ(y, 150 / c.text_rows);
        pit_delay_ms(100);
        mouse_read_motion(h, v);
        mouse_get_state(x, y, b);
        EXPECT_EQ(h, 1800);  // the hand goes on past the edge
        EXPECT_EQ(v, 2000 - 150);
        EXPECT_EQ(x, c.far_x);
        EXPECT_EQ(y, c.far_y);
        pit_delay_ms(100);
        mouse_read_motion(h, v);
        EXPECT_EQ(h, 600 - c.far_x);
        EXPECT_EQ(v, 100 - c.far_y * c.text_rows);
        host_stop();
    }
}

// A pointer of one XOR pixel at the hot spot, the rest transparent.
void dot_pointer()
{
    std::uint16_t masks[32];
    for (int i = 0; i < 16; ++i)
        masks[i] = 0xFFFF, masks[16 + i] = 0;
    masks[16 + 2] = 0x2000;  // row 2, column 2
    mouse_set_graphics_pointer(2, 2, masks);
}

TEST_F(PcTest, PointerIsAnOverlayOnThePageShown)
{
    start(options());
    bios_set_video_mode(0x10);
    mouse_reset();
    dot_pointer();
    mouse_set_position(100, 60);
    EXPECT_EQ(rgb_at(scan(), 100, 60), 0u);  // hidden after reset
    mouse_show();
    EXPECT_EQ(rgb_at(scan(), 100, 60), 0xFFFFFFu);  // XOR of colour 0
    EXPECT_EQ(mem_read8(0xA000, 60 * 80 + 12), 0);  // video memory untouched
    mouse_set_crt_page(1);
    EXPECT_EQ(rgb_at(scan(), 100, 60), 0u);  // drawn on page 1 only
    bios_select_page(1);
    EXPECT_EQ(rgb_at(scan(), 100, 60), 0xFFFFFFu);
}

TEST_F(PcTest, ShowCounterNests)
{
    start(options());
    bios_set_video_mode(0x12);
    mouse_reset();
    dot_pointer();
    mouse_set_position(10, 10);
    auto shown = [] { return rgb_at(scan(), 10, 10) != 0; };
    mouse_show();
    EXPECT_TRUE(shown());
    mouse_show();  // never above 0
    mouse_hide();
    EXPECT_FALSE(shown());
    mouse_hide();
    mouse_show();
    EXPECT_FALSE(shown());  // -2 + 1
    mouse_show();
    EXPECT_TRUE(shown());
}

}  // namespace
