// Frame and field circles: the frame per screen kind and printer, the
// outline modes, the radii of the centre ellipse and the field circles per
// zoom and circle_set, and the 400-pixel limit.
#include "planetarium/layers/frame_circles.h"

#include "planetarium/layers/layers.h"
#include "planetarium/tests/support/sky_lines_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(FrameAndCircles, FramePerScreenKindAndPrinter)
{
    // Printers 1 and 2 are expected to give 720 by 480 and printer 3 600 by 480, whatever the
    // screen kind in the row. Printers 0, 4 and 5 leave the screen's own size, so SVGA with
    // printer 4 is still 800 by 600.
    struct frame_case {
        std::uint8_t kind, printer;
        int width, height;
    } cases[] = {
        {SCREEN_VGA, 0, 640, 480},  {SCREEN_SVGA, 0, 800, 600},     {SCREEN_EGA, 0, 640, 350},
        {SCREEN_CGA, 0, 640, 200},  {SCREEN_HERCULES, 0, 720, 348}, {SCREEN_VGA, 1, 720, 480},
        {SCREEN_SVGA, 2, 720, 480}, {SCREEN_EGA, 3, 600, 480},      {SCREEN_SVGA, 4, 800, 600},
        {SCREEN_EGA, 5, 640, 350},
    };
    for (const frame_case& c : cases) {
        sky_lines_bitmap b(c.kind);
        run.printer_type = c.printer;
        const frame_rect f = outline_frame();
        EXPECT_EQ(f.x0, disp.window_x);
        EXPECT_EQ(f.y0, disp.window_y);
        // The corners are inclusive, so a frame from column 96 to 735 is 735 - 96 + 1 = 640 wide.
        EXPECT_EQ(f.x1 - f.x0 + 1, c.width) << int(c.kind) << " printer " << int(c.printer);
        EXPECT_EQ(f.y1 - f.y0 + 1, c.height) << int(c.kind) << " printer " << int(c.printer);
    }
}

// On the screen the frame runs along the visible window's edges.
TEST(FrameAndCircles, OutlineModesDrawFrameAndEllipse)
{
    // The mode is two bits, 1 for the frame and 2 for the ellipse, so 0 to 3 cover each
    // combination.
    for (int mode = 0; mode < 4; ++mode) {
        sky_lines_bitmap b(SCREEN_VGA, 8.0f);
        vs.outline_mode = static_cast<std::uint8_t>(mode);
        vs.outline_colour = 11;
        draw_frame_and_circles();
        // The VGA window starts at (96, 72), which puts its last pixel at (735, 551) and its
        // centre at (416, 312). The ellipse's ends at 55 and 777 lie outside these edges, so the
        // frame cannot be mistaken for the ellipse.
        const bool frame = test_bitmap::colour_at(96, 72) && test_bitmap::colour_at(96 + 639, 72) &&
                           test_bitmap::colour_at(96, 72 + 479) &&
                           test_bitmap::colour_at(96 + 639, 72 + 479) &&
                           test_bitmap::colour_at(400, 72) && test_bitmap::colour_at(96, 300);
        EXPECT_EQ(frame, (mode & 1) != 0) << mode;
        // Zoom 8 in the normal view: radius trunc(301 x 0.8 x 1.5) = 361.
        const bool ellipse = test_bitmap::colour_at(416 + 361, 312) != 0 &&
                             test_bitmap::colour_at(416 - 361, 312) != 0;
        EXPECT_EQ(ellipse, (mode & 2) != 0) << mode;
        for (const auto& [at, colour] : sky_lines_bitmap::drawn())
            ASSERT_EQ(colour, 11);
    }
}

TEST(FrameAndCircles, EllipseOf400PixelsOrMoreIsLeftOut)
{
    // View mode 1 enlarges the radius by 1.5. At zoom 10 that is 301 x 1.5 = 451.5, over the
    // limit, while view mode 0 keeps 301. In mode 0 the limit falls between zoom 13 (391.3, drawn
    // as 391) and 13.3 (400.3, left out).
    struct ellipse_case {
        float zoom;
        std::uint8_t view_mode;
        int radius;  // 0: not drawn
    } cases[] = {{10.0f, 1, 0}, {8.0f, 1, 361}, {10.0f, 0, 301}, {13.0f, 0, 391}, {13.3f, 0, 0}};
    for (const ellipse_case& c : cases) {
        sky_lines_bitmap b(SCREEN_VGA, c.zoom);
        vs.outline_mode = 2;
        vs.view_mode = c.view_mode;
        draw_frame_and_circles();
        const auto pixels = sky_lines_bitmap::drawn();
        if (c.radius == 0) {
            EXPECT_TRUE(pixels.empty()) << c.zoom;
            continue;
        }
        // Only the ellipse is chosen by mode 2, so the rightmost pixel of the whole bitmap gives
        // its radius from the centre column 416.
        int right = 0;
        for (const auto& [at, colour] : pixels)
            right = std::max(right, at.first);
        EXPECT_EQ(right, 416 + c.radius) << c.zoom;
    }
}

TEST(FrameAndCircles, FieldCircleRadiiPerZoomAndSet)
{
    // The set is a bit mask: 1 middle, 2 small, 4 large. The radii come back in that order with
    // unchosen ones skipped, so set 6 at zoom 59.2 gives 15, then 61. With the switch off, even
    // set 7 gives none.
    struct circle_case {
        float zoom;
        std::uint8_t on, set;
        std::vector<int> radii;  // middle, small, large as chosen
    } cases[] = {
        {10.0f, 1, 7, {5, 2, 10}}, {59.2f, 1, 7, {30, 15, 61}}, {10.0f, 1, 1, {5}},
        {10.0f, 1, 2, {2}},        {10.0f, 1, 4, {10}},         {59.2f, 1, 6, {15, 61}},
        {10.0f, 0, 7, {}},
    };
    for (const circle_case& c : cases) {
        sky_lines_bitmap b(SCREEN_VGA, c.zoom);
        vs.circles_on = c.on;
        vs.circle_set = c.set;
        const field_radii r = field_circle_radii();
        // This must stop the test on a mismatch, because the loop below indexes the expected radii
        // by the returned count.
        ASSERT_EQ(r.count, static_cast<int>(c.radii.size())) << c.zoom << " set " << int(c.set);
        for (int i = 0; i < r.count; ++i)
            EXPECT_EQ(static_cast<int>(r.a[i]), c.radii[static_cast<std::size_t>(i)]);
        // On the bitmap: each circle's rightmost pixel on the centre row.
        draw_frame_and_circles();
        for (int radius : c.radii)
            EXPECT_NE(test_bitmap::colour_at(416 + radius, 312), 0) << radius;
        if (c.radii.empty()) {
            EXPECT_TRUE(sky_lines_bitmap::drawn().empty());
        }
    }
}

TEST(FrameAndCircles, VerticalRadiusByScreenKindAndAspect)
{
    // EGA's ratio equals 350 / 480 and CGA's 200 / 480. The last row shows the aspect factor
    // scaling the result: 0.8 on VGA turns 100 into 80.
    struct ratio_case {
        std::uint8_t kind;
        float aspect, ratio;
    } cases[] = {{SCREEN_VGA, 1.0f, 1.0f},         {SCREEN_SVGA, 1.0f, 1.0f},
                 {SCREEN_EGA, 1.0f, 0.7291667f},   {SCREEN_CGA, 1.0f, 0.4166667f},
                 {SCREEN_HERCULES, 1.0f, 0.6444f}, {SCREEN_VGA, 0.8f, 0.8f}};
    for (const ratio_case& c : cases) {
        sky_lines_bitmap b(c.kind);
        run.aspect_factor = c.aspect;
        // A radius of 100 with this tolerance holds the ratio to about 0.00001, so Hercules has to
        // use 0.6444 itself: 0.64444 would already miss.
        EXPECT_NEAR(vertical_radius(100.0f), 100.0f * c.ratio, 1e-3) << int(c.kind);
    }
}

}  // namespace
