// The pointer from the driver's motion counts and the cross cursor drawn into
// video memory, checked on the scanned-out screen of every screen kind.
#include "planetarium/devices/pointer.h"

#include "planetarium/render/projection.h"

#include "planetarium/tests/support/machine_fixture.h"

#include "platform/pc/mouse.h"

#include <algorithm>
#include <vector>

namespace {

// The cross's pixels around its centre, as a picture shows them.
const int cross_dx[12] = {-2, -3, -4, 2, 3, 4, 2, 3, 4, -2, -3, -4};
const int cross_dy[12] = {-2, -3, -4, -2, -3, -4, 2, 3, 4, 2, 3, 4};

host_frame scan()
{
    host_frame f;
    pc_scanout(f);
    return f;
}

std::uint8_t& at(host_frame& f, int x, int y)
{
    return f.pixels[static_cast<std::size_t>(y) * f.width + x];
}

// Paints a bitmap pixel that the next copy shows at screen pixel (x, y).
void paint_screen(int x, int y, int colour)
{
    std::uint8_t* planes[4] = {disp.plane_a, disp.plane_b, disp.plane_c, disp.plane_d};
    const int bx = x + disp.window_x, by = y + disp.window_y;
    for (int i = 0; i < 4; ++i) {
        std::uint8_t& b = planes[i][BITMAP_ROW_BYTES * by + bx / 8];
        const std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> (bx % 8));
        b = (colour & (8 >> i)) ? (b | mask) : (b & ~mask);
    }
}

void copy_bitmap()
{
    if (disp.mono)
        blit_single_plane();
    else
        blit_planar();
}

// What the screen should show: `base` with the cross at (x, y) in `ink`.
host_frame with_cross(host_frame base, int x, int y, std::uint8_t ink)
{
    for (int i = 0; i < 12; ++i)
        at(base, x + cross_dx[i], y + cross_dy[i]) = ink;
    return base;
}

}  // namespace

TEST(PointerMotion, EachCoordinateIsHeldWithinFourAndTheLimit)
{
    struct motion_case {
        std::uint16_t position;
        std::int16_t delta;
        std::uint16_t largest;
        std::uint16_t expected;
    } cases[] = {
        {100, -50, 634, 50},  {10, -7, 634, 4},  // 3 is below the smallest position
        {2, -10, 634, 4},                        // a negative 16-bit sum
        {600, 500, 634, 634}, {300, 0, 474, 300}, {30000, 30000, 634, 4},  // the sum has bit 15 set
        {700, 14, 714, 714},  {0, 0, 594, 4},  // a position set out of range is clamped at the next
                                               // read
    };
    for (const motion_case& c : cases)
        EXPECT_EQ(moved_coordinate(c.position, c.delta, c.largest), c.expected)
            << c.position << " " << c.delta;
}

class pointer_run : public machine_test {};

TEST_F(pointer_run, LargeMotionsStopAtEachScreenKindsLimit)
{
    for (const screen_kind_case& c : screen_kind_cases) {
        SCOPED_TRACE(c.adapter);
        start_screen(c, "100 move 2000 2000\n200 move 0 0\n");
        reset_mouse();
        run_until(150);
        const screen_point far = read_mouse_position();
        // Every cross pixel stays on the screen: 4 from the last column and row.
        EXPECT_EQ(far.x, screen_width(c.kind) - 6);
        EXPECT_EQ(far.y, screen_height(c.kind) - 6);
        run_until(250);
        const screen_point near = read_mouse_position();
        EXPECT_EQ(near.x, 4);
        EXPECT_EQ(near.y, 4);
        // Without motion a second read gives the same place and no counts.
        const screen_point again = read_mouse_position();
        EXPECT_EQ(again.x, near.x);
        EXPECT_EQ(again.y, near.y);
        EXPECT_EQ(pointer.last_motion.dx, 0);
        EXPECT_EQ(pointer.last_motion.dy, 0);
    }
}

// After the driver's reset a scripted move to a pixel puts the cross on that
// pixel, also after a move far past an edge has held the cross at a limit.
TEST_F(pointer_run, AScriptedMoveToAPixelPutsTheCrossOnIt)
{
    for (const screen_kind_case& c : screen_kind_cases) {
        SCOPED_TRACE(c.adapter);
        const int w = screen_width(c.kind), h = screen_height(c.kind);
        const screen_point moves[] = {
            {static_cast<std::uint16_t>(w / 4), static_cast<std::uint16_t>(h / 3)},
            {2000, 2000},
            {static_cast<std::uint16_t>(w / 2 + 37), static_cast<std::uint16_t>(h / 2 - 11)},
            {0, 0},
            {static_cast<std::uint16_t>(w - 40), static_cast<std::uint16_t>(h - 30)},
        };
        const screen_point wanted[] = {
            moves[0], {static_cast<std::uint16_t>(w - 6), static_cast<std::uint16_t>(h - 6)},
            moves[2], {4, 4},
            moves[4],
        };
        std::string script;
        for (int i = 0; i < 5; ++i)
            script += std::to_string(100 * (i + 1)) + " move " + std::to_string(moves[i].x) + " " +
                      std::to_string(moves[i].y) + "\n";
        start_screen(c, script);
        reset_mouse();
        show_mouse_cursor();
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            run_until(100 * (i + 1) + 50);
            move_mouse_cursor();
            EXPECT_EQ(pointer.cross.x, wanted[i].x);
            EXPECT_EQ(pointer.cross.y, wanted[i].y);
        }
    }
}

TEST_F(pointer_run, CrossFollowsTheMouseAndHidingRestoresTheScreen)
{
    for (const screen_kind_case& c : screen_kind_cases) {
        SCOPED_TRACE(c.adapter);
        // The host's pointer starts where the driver's reset puts it, the
        // screen centre; the moves are to screen pixels.
        const int cx = screen_width(c.kind) / 2, cy = screen_height(c.kind) / 2;
        start_screen(c, "100 move " + std::to_string(cx + 50) + " " + std::to_string(cy + 40) +
                            "\n300 move " + std::to_string(cx + 80) + " " +
                            std::to_string(cy + 20) + "\n");
        // A picture under the cross, and a white reference pixel that shows
        // the ink the cross should have.
        for (int y = 0; y < screen_height(c.kind); y += 3)
            for (int x = y % 7; x < screen_width(c.kind); x += 5)
                paint_screen(x, y, 1 + (x + y) % 15);
        paint_screen(0, 0, 15);
        copy_bitmap();
        const host_frame picture = scan();
        const std::uint8_t ink = picture.pixels[0];

        reset_mouse();
        run_until(150);
        show_mouse_cursor();
        const int x0 = disp.screen_centre_x + 50, y0 = disp.screen_centre_y + 40;
        EXPECT_EQ(scan().pixels, with_cross(picture, x0, y0, ink).pixels);

        // Shown again without a copy in between: still the same picture.
        show_mouse_cursor();
        EXPECT_EQ(scan().pixels, with_cross(picture, x0, y0, ink).pixels);

        run_until(350);
        move_mouse_cursor();
        EXPECT_EQ(scan().pixels, with_cross(picture, x0 + 30, y0 - 20, ink).pixels);

        hide_mouse_cursor();
        EXPECT_EQ(scan().pixels, picture.pixels);
        hide_mouse_cursor();  // a second hide changes nothing
        EXPECT_EQ(scan().pixels, picture.pixels);
    }
}

TEST_F(pointer_run, ACopyOfTheBitmapTakesTheCrossAway)
{
    start_screen(screen_kind_cases[0]);
    reset_mouse();
    show_mouse_cursor();
    paint_screen(disp.screen_centre_x - 3, disp.screen_centre_y - 3, 12);
    copy_bitmap();
    forget_mouse_cursor();
    const host_frame picture = scan();
    show_mouse_cursor();
    hide_mouse_cursor();
    // The pixel under the arm is the new picture's, not the old one's.
    EXPECT_EQ(scan().pixels, picture.pixels);
}

TEST_F(pointer_run, OnObjectTestsTheCentreAndSixNeighbours)
{
    struct star_case {
        int dx, dy;
        std::uint8_t on_object;
    } cases[] = {
        {0, 0, 1},  {1, 1, 1},  {-1, -1, 1},
        {0, 1, 1},  {1, 0, 1},  {-2, -2, 0},  // a pixel of the cross itself
        {1, -1, 0}, {-1, 1, 0},               // the two corners not tested
        {2, 0, 0},
    };
    for (const screen_kind_case& screen : {screen_kind_cases[0], screen_kind_cases[3]}) {
        for (const star_case& c : cases) {
            SCOPED_TRACE(std::string(screen.adapter) + " " + std::to_string(c.dx) + "," +
                         std::to_string(c.dy));
            start_screen(screen);
            reset_mouse();
            paint_screen(disp.screen_centre_x + c.dx, disp.screen_centre_y + c.dy, 15);
            copy_bitmap();
            show_mouse_cursor();
            EXPECT_EQ(hit.on_object, c.on_object);
        }
    }
}

TEST_F(pointer_run, WithoutADriverNothingIsCalledOrDrawn)
{
    start_screen(screen_kind_cases[0], "100 move 50 40\n150 down left\n160 up left\n", false);
    reset_mouse();
    EXPECT_EQ(run.have_mouse, 0);
    copy_bitmap();
    const host_frame picture = scan();
    hit.on_object = 7;
    run_until(200);
    show_mouse_cursor();
    move_mouse_cursor();
    EXPECT_EQ(button_press_count(0), 0);
    EXPECT_EQ(button_release_count(0), 0);
    const screen_point p = read_mouse_position();
    EXPECT_EQ(p.x, disp.screen_centre_x);
    EXPECT_EQ(p.y, disp.screen_centre_y);
    EXPECT_EQ(scan().pixels, picture.pixels);
    EXPECT_EQ(hit.on_object, 7);
}

TEST_F(pointer_run, WithTheDriverMutedItsCountsAreLeftUntouched)
{
    // A driver that the program takes as absent: its counters still hold
    // everything afterwards, so the program made no call that read them.
    start_screen(screen_kind_cases[0], "100 move 370 280\n150 down left\n160 up left\n");
    reset_mouse();
    run.have_mouse = 0;
    run_until(200);
    read_mouse_position();
    const screen_point still = accumulate_mouse_motion();
    EXPECT_EQ(still.x, disp.screen_centre_x);
    EXPECT_EQ(still.y, disp.screen_centre_y);
    EXPECT_EQ(pointer.last_motion.dx, 0);
    EXPECT_EQ(pointer.last_motion.dy, 0);
    show_mouse_cursor();
    move_mouse_cursor();
    button_press_count(0);
    button_release_count(0);
    std::int16_t dx = 0, dy = 0;
    mouse_read_motion(dx, dy);
    EXPECT_EQ(dx, 50);
    EXPECT_EQ(dy, 40);
    EXPECT_EQ(mouse_button_presses(0), 1);
    EXPECT_EQ(mouse_button_releases(0), 1);
}
