// set_colour's plane slots, seen through the pixels a full-colour write
// leaves over different backgrounds.
#include "planetarium/render/colours.h"
#include "planetarium/render/raster.h"

#include "planetarium/tests/support/bitmap_fixture.h"

#include <gtest/gtest.h>

namespace {

// Reads the pixel back after writing colour over background, so a plane bit wrongly kept from the
// background shows as a wrong number.
int draw_over(int background, int colour)
{
    test_bitmap::paint(10, 40, background);
    set_colour(colour);
    set_pixel(10, 40);
    return test_bitmap::colour_at(10, 40);
}

}  // namespace

TEST(Colours, ScreenColoursOverBackgrounds)
{
    test_bitmap bm;
    for (int background : {0, 5, 8, 10, 15}) {
        for (int colour = 1; colour <= 15; ++colour)
            EXPECT_EQ(draw_over(background, colour), colour) << colour << " over " << background;
        // Colour 16 only adds the lowest bit: 8 becomes 9 and 10 becomes 11, while the odd 5 and
        // 15 stay.
        EXPECT_EQ(draw_over(background, 16), background | 1) << "overlay over " << background;
    }
}

TEST(Colours, OutOfRangeColourKeepsTheLastOne)
{
    test_bitmap bm;
    set_colour(13);
    for (int bad : {0, 17, -1}) {
        set_colour(bad);
        // Repainted with 0 each time, so a 13 can only come from the colour kept through the bad
        // call.
        test_bitmap::paint(3, 50, 0);
        set_pixel(3, 50);
        EXPECT_EQ(test_bitmap::colour_at(3, 50), 13) << bad;
    }
}

TEST(Colours, ColourPrinterTable)
{
    test_bitmap bm;
    run.printer_type = 5;
    // Indexed by colour; the loop reads entries 1-15 only.
    const int printed[17] = {0, 10, 4, 2, 4, 10, 14, 10, 14, 14, 14, 14, 14, 7, 14, 8, -1};
    for (int background : {0, 15}) {
        for (int colour = 1; colour <= 15; ++colour)
            EXPECT_EQ(draw_over(background, colour), printed[colour]) << colour;
        EXPECT_EQ(draw_over(background, 16), background | 1);
    }
}

TEST(Colours, EveryColourSetsTheOnePlaneOfAMonoBitmap)
{
    for (int printer : {0, 5}) {
        test_bitmap bm(SCREEN_VGA, true);
        run.printer_type = static_cast<std::uint8_t>(printer);
        for (int colour = 1; colour <= 16; ++colour) {
            // Byte 1 of the row covers x 8-15. Clearing it stops the previous colour's bit from
            // passing for this one.
            disp.plane_a[BITMAP_ROW_BYTES * 40 + 1] = 0;
            set_colour(colour);
            set_pixel(10, 40);
            EXPECT_EQ(test_bitmap::bit(disp.plane_a, 10, 40), 1) << colour;
        }
    }
}
