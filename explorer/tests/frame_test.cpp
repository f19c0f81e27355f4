// Presenting a frame: VGA copies the planes and clears them for the next
// frame; EGA shows the page just drawn and clears the other one.
#include "explorer/characters.h"
#include "explorer/frame.h"
#include "explorer/state.h"
#include "explorer/video.h"
#include "platform/pc/memory.h"
#include "platform/pc/ports.h"

#include "test_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

void power_on(const char* adapter)
{
    test_power_on(adapter);
    reset_explorer_state();
}

int shown_pixel(int x, int y)
{
    const host_frame frame = test_scanout();
    return frame.pixels[static_cast<std::size_t>(y) * frame.width + x];
}

TEST(PresentFrame, VgaCopiesThePlanesThenClearsThem)
{
    power_on("vga");
    std::vector<std::uint8_t> planes[4];
    for (int p = 0; p < 4; ++p) {
        planes[p].assign(plane_bytes, 0);
        work.off_screen_planes[p] = planes[p].data();
    }
    setup_vga();
    chars.text_colour = 15;
    put_char_large('#', 0, 0);                            // row 2 of '#' is ink from x 0 to 6
    EXPECT_EQ(shown_pixel(0, 2), shown_pixel(100, 100));  // not shown yet
    present_frame();
    EXPECT_NE(shown_pixel(0, 2), shown_pixel(100, 100));
    for (int p = 0; p < 4; ++p)
        EXPECT_TRUE(std::all_of(planes[p].begin(), planes[p].end(), [](std::uint8_t b) {
            return b == 0;
        })) << p;
    reset_explorer_state();
}

TEST(PresentFrame, EgaFlipsToThePageDrawnAndClearsTheNext)
{
    power_on("ega");
    prog.display_kind = 0;
    setup_ega();
    show_ega_page();
    present_frame();  // as at start: page 0 shown, page 1 being drawn
    ASSERT_EQ(disp.shown_page, 1);
    ASSERT_EQ(disp.draw_page_segment, ega_page1_segment);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::uint16_t drawn = disp.draw_page_segment;
        const int x = round * 16;  // each frame writes somewhere new
        chars.text_colour = 15;
        put_char_large('#', static_cast<std::int16_t>(x), 0);
        const int background = shown_pixel(100, 100);
        EXPECT_EQ(shown_pixel(x, 2), background);
        present_frame();
        EXPECT_NE(shown_pixel(x, 2), background);  // the frame drawn is on screen
        EXPECT_NE(disp.draw_page_segment, drawn);  // the next goes to the other page,
        port_out16(0x3CE, 0x0005);                 // cleared of what it held
        port_out16(0x3CE, 0x0104);                 // read plane 1 (colour 6 has it)
        for (int b = 0; b < 8; ++b)
            EXPECT_EQ(mem_read8(disp.draw_page_segment, 2 * 80 + b), 0) << b;
        port_out16(0x3CE, 0x0205);
    }
    reset_explorer_state();
}

TEST(DrawFrame, AutomaticFlightWithNothingNearShowsNoStars)
{
    // One star of the brightest class at (400, 300), the text layers off.
    struct Case {
        std::int16_t auto_flight, nearest;
        bool star_shown;
    };
    const Case cases[] = {{0, no_star, true}, {1, no_star, false}, {1, 500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "auto " << c.auto_flight << " nearest " << c.nearest);
        power_on("vga");
        std::vector<std::uint8_t> planes[4];
        for (int p = 0; p < 4; ++p) {
            planes[p].assign(plane_bytes, 0);
            work.off_screen_planes[p] = planes[p].data();
        }
        std::vector<std::int16_t> xs(star_slots, 0), ys(star_slots, 0);
        std::vector<std::uint8_t> classes(star_slots, 0);
        work.screen_x = xs.data();
        work.screen_y = ys.data();
        work.brightness_class = classes.data();
        xs[500] = 400;
        ys[500] = 300;
        classes[500] = 7;
        labels.titles_on = 0;
        panel.display_toggles[toggle_menu_mode] = 0;
        panel.display_toggles[toggle_status_lines] = 0;
        setup_vga();
        cmd.auto_flight = c.auto_flight;
        starfield.nearest_four[0] = c.nearest;
        draw_frame();
        EXPECT_EQ(shown_pixel(400, 300) != shown_pixel(200, 100), c.star_shown);
        reset_explorer_state();
    }
}

}  // namespace
