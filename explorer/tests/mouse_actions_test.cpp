// Mouse actions: the key of every click region and screen edge, the ray
// through the pointer against its closed form, the star under the pointer,
// click kinds and their double-click windows on the emulated clock, the
// right click's automatic flight, and the double click's flight to the far
// crossing of the 10,000-light-year sphere.
#include "explorer/mouse_actions.h"

#include "explorer/motion_switches.h"
#include "explorer/pointer.h"
#include "explorer/state.h"
#include "explorer/video.h"
#include "platform/host/host.h"

#include "fixture_catalogue.h"
#include "test_machine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

constexpr std::int16_t key_left = 331, key_right = 333, key_up = 328, key_down = 336, key_ins = 338;

class MouseActions : public testing::Test {
protected:
    void start(const std::string& script = "", std::int16_t cpu_386 = 1)
    {
        test_power_on_scripted("vga", script, true, cpu_386 ? "386" : "8086");
        stars_.emplace(std::initializer_list<fixture_star>{{0, 0, 0}, {0, ly(5), 0}}, cpu_386);
        setup_vga();
        set_step_parameters();
        mouse.use_mouse = 1;
    }
    void TearDown() override
    {
        stars_.reset();
        test_power_off();
    }
    // Clicks read until one comes or the script is long over.
    static std::int16_t next_click()
    {
        std::int16_t kind = click_none;
        while (kind == click_none && host_now_ms() < 5000)
            kind = read_click();
        return kind;
    }
    std::optional<fixture_catalogue> stars_;
};

TEST_F(MouseActions, EveryRegionGivesItsKey)
{
    start();
    struct Case {
        const char* name;
        std::uint8_t menu_mode;
        std::uint8_t bottom_line;
        std::int16_t x, y, kind;
        std::int16_t warp_index;
        std::int16_t key;
    };
    const std::int16_t L = click_left, R = click_right, LL = click_left_double,
                       RR = click_right_double, none = click_none;
    const Case cases[] = {
        {"bottom line, Sun field, left", 2, 1, 100, 475, L, 3, 'S'},
        {"bottom line, Sun field, left double", 2, 1, 143, 479, LL, 3, 'S'},
        {"bottom line, Sun field, right", 2, 1, 0, 473, R, 3, 's'},
        {"bottom line, Fast/Smooth field", 2, 1, 369, 475, RR, 3, key_ins},
        {"bottom line, just left of the Fast/Smooth field", 2, 1, 368, 475, L, 3, 0},
        {"bottom line, Warp field, left: faster", 2, 1, 448, 475, L, 3, '5'},
        {"bottom line, Warp field, left at 50 ly: 100 ly", 2, 1, 600, 475, L, 8, '0'},
        {"bottom line, Warp field, left at the fastest stays", 2, 1, 600, 475, L, 9, '0'},
        {"bottom line, Warp field, right: slower", 2, 1, 600, 475, R, 3, '3'},
        {"bottom line, Warp field, right at the slowest stays", 2, 1, 600, 475, RR, 0, '1'},
        {"bottom line off: no key there", 2, 0, 100, 475, L, 3, 0},
        {"on the bottom line's own row: the menu test", 2, 1, 100, 472, L, 3, 0},
        {"menu words, row 0, left", 2, 1, 5, 0, L, 3, 'a'},
        {"menu words, row 19, right", 2, 1, 80, 159, R, 3, 'X'},
        {"menu words, x 81 is off the menu", 2, 1, 81, 100, L, 3, 0},
        {"menu words, y 160 is below it", 2, 1, 5, 160, L, 3, 0},
        {"menu initials, x 10 row 7", 1, 1, 10, 60, LL, 3, 'h'},
        {"menu initials, x 11", 1, 1, 11, 60, L, 3, 0},
        {"menu off", 0, 1, 5, 60, L, 3, 0},
        {"left edge below the menu", 2, 1, 1, 161, none, 3, key_left},
        {"left edge beside the menu", 2, 1, 1, 160, none, 3, 0},
        {"left edge, menu off", 0, 1, 0, 17, none, 3, key_left},
        {"left edge on the bottom line", 2, 1, 0, 472, none, 3, 0},
        {"right edge", 2, 1, 639, 17, none, 3, key_right},
        {"right edge low", 2, 1, 639, 456, none, 3, 0},
        {"top edge past the menu words", 2, 1, 81, 1, none, 3, key_up},
        {"top edge above the menu words", 2, 1, 80, 1, none, 3, 0},
        {"top edge, initials", 1, 1, 11, 0, none, 3, key_up},
        {"bottom edge between the fields", 2, 1, 145, 479, none, 3, key_down},
        {"bottom edge in the Fast/Smooth field", 2, 1, 368, 479, none, 3, 0},
        {"bottom edge anywhere past the Sun field with the line off", 2, 0, 600, 479, none, 3,
         key_down},
        {"bottom edge too high", 2, 1, 200, 478, none, 3, 0},
        {"top-right corner", 2, 1, 625, 1, none, 3, 'c'},
        {"top-right corner, down the right edge", 2, 1, 639, 15, none, 3, 'c'},
        {"the middle of the sky", 2, 1, 320, 240, none, 3, 0},
        {"a click on the sky", 2, 1, 320, 240, L, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel.display_toggles[toggle_menu_mode] = c.menu_mode;
        panel.display_toggles[toggle_bottom_line] = c.bottom_line;
        cmd.warp_index = static_cast<std::uint8_t>(c.warp_index);
        EXPECT_EQ(pointer_to_key(c.x, c.y, c.kind), c.key);
    }
    mouse.use_mouse = 0;
    EXPECT_EQ(pointer_to_key(100, 475, click_left), 0);
    EXPECT_EQ(pointer_to_key(0, 200, click_none), 0);
}

TEST_F(MouseActions, PointerRayIsTheClosedForm)
{
    start();
    // Turned, so that no axis lies along a coordinate.
    yaw_right(viewer.viewer_frame, 30);
    pitch_up(viewer.viewer_frame, 20);
    const view_frame f = viewer.viewer_frame;
    struct Case {
        std::int16_t kind, x, y;
    };
    for (const Case c : {Case{1, 320, 240}, Case{1, 0, 0}, Case{1, 639, 479}, Case{1, 100, 400},
                         Case{2, 500, 10}, Case{0, 0, 349}, Case{0, 400, 100}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at " << c.x << ", " << c.y);
        prog.display_kind = c.kind;
        if (c.kind == 0)
            use_ega_geometry();
        else
            use_vga_geometry();
        pointer_direction(c.x, c.y);
        const double dx = (c.x - disp.projection_centre_x) / 480.0;
        const double dy =
            (c.y - disp.projection_centre_y) * (c.kind == 0 ? 480.0 / 350.0 : 1.0) / 480.0;
        const double ahead = std::sqrt(1 - dx * dx - dy * dy);
        dvec3 expected{ahead * f.forward.x + dx * f.right.x + dy * f.down.x,
                       ahead * f.forward.y + dx * f.right.y + dy * f.down.y,
                       ahead * f.forward.z + dx * f.right.z + dy * f.down.z};
        dvec3_normalise(expected);
        EXPECT_NEAR(viewer.pointer_ray.x, expected.x, 1e-6);
        EXPECT_NEAR(viewer.pointer_ray.y, expected.y, 1e-6);
        EXPECT_NEAR(viewer.pointer_ray.z, expected.z, 1e-6);
    }
}

TEST_F(MouseActions, StarUnderThePointerIsTheFirstDrawnWithinTwoPixels)
{
    start();
    prog.star_count = 4;
    const std::int16_t xs[] = {100, 200, 203, 202};
    const std::int16_t ys[] = {100, 300, 300, 298};
    const std::uint8_t classes[] = {0, 0, 5, 1};
    for (int i = 0; i < 4; ++i) {
        work.screen_x[i] = xs[i];
        work.screen_y[i] = ys[i];
        work.brightness_class[i] = classes[i];
    }
    EXPECT_EQ(star_under_pointer(100, 100), no_star);  // not drawn
    EXPECT_EQ(star_under_pointer(201, 300), 2);        // 2 before 3 in catalogue order
    EXPECT_EQ(star_under_pointer(204, 296), 3);
    EXPECT_EQ(star_under_pointer(206, 300), no_star);  // 3 pixels off
    EXPECT_EQ(star_under_pointer(202, 295), no_star);
}

TEST_F(MouseActions, ClickKindsAndTheirDoubleClickWindows)
{
    struct Case {
        const char* name;
        const char* script;
        std::int16_t auto_flight;
        std::int16_t kinds[2];
    };
    const Case cases[] = {
        {"left twice within 175 ms",
         "100 down left\n120 up left\n250 down left\n260 up left\n",
         0,
         {click_left_double, click_none}},
        {"left twice 200 ms apart",
         "100 down left\n120 up left\n320 down left\n330 up left\n",
         0,
         {click_left, click_left}},
        {"right twice within 250 ms",
         "100 down right\n120 up right\n320 down right\n330 up right\n",
         0,
         {click_right_double, click_none}},
        {"right twice 300 ms apart",
         "100 down right\n120 up right\n420 down right\n430 up right\n",
         0,
         {click_right, click_right}},
        {"a held button counts when it comes up",
         "100 down left\n900 up left\n",
         0,
         {click_left, click_none}},
        {"in automatic flight no double click",
         "100 down left\n110 up left\n130 down left\n140 up "
         "left\n",
         1,
         {click_left, click_left}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.script);
        cmd.auto_flight = c.auto_flight;
        for (std::int16_t kind : c.kinds)
            EXPECT_EQ(next_click(), kind);
        TearDown();
    }
}

TEST_F(MouseActions, RightClickFliesTowardThePointerOnA386Only)
{
    for (std::int16_t cpu : {1, 0}) {
        SCOPED_TRACE(cpu ? "386" : "8086");
        start("100 move 500 100\n200 down right\n210 up right\n"
              "900 down right\n910 up right\n",
              cpu);
        cmd.auto_flight = 0;
        while (host_now_ms() < 700)
            handle_mouse(1);
        EXPECT_EQ(cmd.auto_flight, cpu);
        if (cpu) {
            EXPECT_EQ(dvec3_equal(viewer.flight_direction, viewer.pointer_ray), -1);
            EXPECT_EQ(viewer.viewer_frame.forward.y, 1.0);  // the view keeps its direction
        }
        while (host_now_ms() < 1500)
            handle_mouse(1);
        EXPECT_EQ(cmd.auto_flight, 0);
        EXPECT_EQ(chars.draw_to_screen, 0);
        TearDown();
    }
}

// The target lies along the line from the viewer toward the ray taken as a
// point one position unit away; s is how far along it.
struct along_line {
    double s_ly;
    double off_line_ly;
};

along_line place_on_line(dpoint3 from, dvec3 u, dpoint3 q)
{
    const dpoint3 d = dpoint3_sub(q, from);
    const double s = dpoint3_dot(d, u);
    const dpoint3 off = dpoint3_make(d.x - s * u.x, d.y - s * u.y, d.z - s * u.z);
    return {s * ly_per_unit, dvec3_length(off) * ly_per_unit};
}

// The inward passes in closed form: the distance from the Sun along the
// line is symmetric about its nearest point s*, so a pass of step h from s0
// stops at the first s0 + (m + 1) h with s0 + m h + h / 2 > s*, and (all but
// the last pass) steps back to s0 + m h.
double inward_result(double nearest_s)
{
    double s = 0;
    const double steps[] = {1000, 100, 10, 1};
    for (double h : steps) {
        const double m = std::max(0.0, std::floor((nearest_s - s - h / 2) / h) + 1);
        s += m * h;
    }
    return s + 1;  // the last pass keeps its overshoot
}

void expect_facing_the_sun()
{
    const dpoint3 to_sun = dpoint3_negated(viewer.viewer_position);
    EXPECT_GT(dpoint3_dot(to_sun, viewer.viewer_frame.forward) / dvec3_length(to_sun),
              std::cos(0.1 * 3.14159265358979 / 180));
}

TEST_F(MouseActions, DoubleClickOnEmptySkyFliesToTheFarCrossingOfTheSphere)
{
    struct Case {
        const char* name;
        double x_ly;  // the viewer at (x, -20,000 ly, 0), looking along +y
        // Where the target lies along the line, and how closely.
        double s_min_ly, s_max_ly;
    };
    const Case cases[] = {
        // Straight through the Sun: just past the far side, 30,000 ly on.
        {"through the Sun", 0, 30000, 30000.001},
        {"passing 6000 ly from the Sun", 6000, 0, 0},
        // Never within 10,000 ly: back 1111.11 ly from the inward result.
        {"passing 15,000 ly from the Sun", 15000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        cmd.fast_mode = 1;
        set_step_parameters();
        const dpoint3 from = dpoint3_make(c.x_ly * one_ly, -20000 * one_ly, 0);
        viewer.viewer_position = from;
        pointer_direction(320, 240);  // the ray is the view axis
        const dvec3 u = dvec3_unit_of(-from.x, 1 - from.y, -from.z);
        const double nearest_s = -dpoint3_dot(from, u) * ly_per_unit;
        const double nearest_d = std::sqrt(
            std::max(0.0, dvec3_length(from) * dvec3_length(from) * ly_per_unit * ly_per_unit -
                              nearest_s * nearest_s));
        double s_min = c.s_min_ly, s_max = c.s_max_ly;
        if (nearest_d > 10000) {
            s_min = s_max = inward_result(nearest_s) - 1111.11;
        } else if (c.x_ly != 0) {
            // The far crossing of the 10,000 ly sphere, found to 0.001 ly.
            s_min = nearest_s + std::sqrt(10000.0 * 10000.0 - nearest_d * nearest_d);
            s_max = s_min + 0.001;
        }
        fly_to_pointer(no_star);
        const along_line at = place_on_line(from, u, viewer.viewer_position);
        EXPECT_LT(at.off_line_ly, 1e-6);
        EXPECT_GE(at.s_ly, s_min - 1e-6);
        EXPECT_LE(at.s_ly, s_max + 1e-6);
        expect_facing_the_sun();
        TearDown();
    }
}

}  // namespace
