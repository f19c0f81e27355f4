// The star field on small fixture catalogues: projection limits and
// rounding, brightness classes, the centre rules and the nearest four of
// both forms, the combined pass's flags, and far positions saturating.
#include "explorer/star_field.h"

#include "explorer/state.h"
#include "fixture_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double pi = 3.14159265358979323846;

void update_form()
{
    if (prog.cpu_is_386 == 1)
        update_star_vectors_386();
    else
        update_star_vectors_8086();
}

// The viewer's star vectors and the projection, as update_after_move and
// project_stars give them, whatever last_position holds.
void full_pass()
{
    load_view();
    update_form();
    project_stars();
}

const char* form_name(std::int16_t cpu) { return cpu == 1 ? "386" : "8086"; }

TEST(StarField, AStarStraightAheadIsAtTheCentreAndIsTheCentreStar)
{
    struct Case {
        std::int16_t cpu, kind, centre_y;
    };
    for (const Case c : {Case{1, 1, 240}, Case{1, 0, 175}, Case{0, 1, 240}, Case{0, 0, 175}}) {
        SCOPED_TRACE(testing::Message() << form_name(c.cpu) << " kind " << c.kind);
        fixture_catalogue f({{0, ly(100), 0}}, c.cpu, c.kind);
        full_pass();
        ASSERT_NE(work.brightness_class[0], 0);
        EXPECT_EQ(work.screen_x[0], 320);
        EXPECT_EQ(work.screen_y[0], c.centre_y);
        EXPECT_EQ(starfield.centre_star, 0);
        EXPECT_EQ(starfield.previous_centre_star, no_star);
    }
}

TEST(StarField, OffAxisColumnsOfBothForms)
{
    // 1000 ly away at an angle to the right of the view axis. -1: not drawn.
    struct Case {
        std::int16_t cpu;
        std::int32_t x, y;
        int column;
    };
    const Case cases[] = {
        {1, 44454, 252111, 403},   // 10 degrees, widened by 1 + (1 - c)^2
        {1, 87557, 240561, 485},   // 20
        {1, 128000, 221703, 564},  // 30
        {1, 164554, 196107, -1},   // 40: past the right edge
        {1, -128000, 221703, 76},  // 30 to the left
        {0, 128000, 221702, 560},  // 30 degrees, orthographic
        {0, 164554, 196107, 628},  // 40 still on the screen
        {0, 0, -ly(1000), -1},     // behind
        {1, 0, -ly(1000), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << form_name(c.cpu) << " at (" << c.x << ", " << c.y << ")");
        fixture_catalogue f({{c.x, c.y, 0}}, c.cpu);
        full_pass();
        if (c.column < 0) {
            EXPECT_EQ(work.brightness_class[0], 0);
        } else {
            ASSERT_NE(work.brightness_class[0], 0);
            EXPECT_EQ(work.screen_x[0], c.column);
            EXPECT_EQ(work.screen_y[0], 240);
        }
    }
}

TEST(StarField, RowsAgreeWithTheProjectionFormulaOnBothDisplays)
{
    // y = centre + scale sin a (1 + (1 - cos a)^2) in the 386 form and
    // centre + scale sin a in the 8086 form, for stars below the axis.
    for (std::int16_t cpu : {1, 0}) {
        for (std::int16_t kind : {1, 0}) {
            for (double deg : {5.0, 10.0, 20.0, 25.0}) {
                SCOPED_TRACE(testing::Message()
                             << form_name(cpu) << " kind " << kind << " " << deg);
                const double a = deg * pi / 180;
                fixture_catalogue f({{0, ly(1000 * std::cos(a)), -ly(1000 * std::sin(a))}}, cpu,
                                    kind);
                full_pass();
                const double scale = kind == 0 ? 350 : 480;
                const double centre = kind == 0 ? 175 : 240;
                const double widen = cpu == 1 ? 1 + (1 - std::cos(a)) * (1 - std::cos(a)) : 1;
                const double expected = centre + scale * std::sin(a) * widen;
                ASSERT_NE(work.brightness_class[0], 0);
                EXPECT_NEAR(work.screen_y[0], expected, 1.0);
                EXPECT_EQ(work.screen_x[0], 320);
            }
        }
    }
}

TEST(StarField, BrightnessClassesOfBothForms)
{
    // Luminosity L (raised to 64) over squared distance d2; 255 is the near class.
    struct Case {
        std::uint32_t luminosity, d2;
        int class_386, class_8086;
    };
    const Case cases[] = {
        {10, 5, 255, 255},  // L becomes 64; within 4 ly
        {10, 16, 255, 1},   // 16 is near in one form only (q = 4)
        {64, 17, 1, 1},     // q = 3
        {2900, 100, 1, 1},  // q = 29
        {3000, 100, 2, 2},  // q = 30
        {9999, 100, 2, 2},  // q = 99
        {10000, 100, 3, 3},  {23200, 100, 4, 4},
        {60000, 100, 5, 5},  {155000, 100, 6, 6},
        {349999, 100, 6, 6},  // q = 3499
        {350000, 100, 7, 7},  // q = 3500
        {64, 64, 0, 0},       // d2 = L: not drawn
        {100, 99, 1, 1},     {luminosity_cap, 0, 255, 255},
    };
    for (std::int16_t cpu : {1, 0}) {
        std::vector<fixture_star> stars;
        for (const Case& c : cases)
            stars.push_back({0, ly(1), 0, c.luminosity});
        fixture_catalogue f(stars, cpu);
        for (std::size_t i = 0; i < std::size(cases); ++i)
            fixture_catalogue::place(int(i), 0, 32760, 0, cases[i].d2);
        load_view();
        project_stars();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(testing::Message() << form_name(cpu) << " L " << cases[i].luminosity
                                            << " d2 " << cases[i].d2);
            EXPECT_EQ(work.brightness_class[i],
                      cpu == 1 ? cases[i].class_386 : cases[i].class_8086);
        }
    }
}

// Places star i so that it lands on (x, y): the x column follows the right
// component alone and the row the down component alone, the forward one
// being fixed.
void place_at_pixel(int i, int x, int y)
{
    std::int16_t ux = 0, uz = 0;
    bool found_x = false, found_y = false;
    for (int u = -3000; u <= 3000 && !(found_x && found_y); ++u) {
        fixture_catalogue::place(i, static_cast<std::int16_t>(u), 32000,
                                 static_cast<std::int16_t>(-u), 1000);
        project_stars();
        if (!found_x && work.brightness_class[i] != 0 && work.screen_x[i] == x) {
            ux = static_cast<std::int16_t>(u);
            found_x = true;
        }
        if (!found_y && work.brightness_class[i] != 0 && work.screen_y[i] == y) {
            uz = static_cast<std::int16_t>(-u);
            found_y = true;
        }
    }
    ASSERT_TRUE(found_x && found_y) << x << ", " << y;
    fixture_catalogue::place(i, ux, 32000, uz, 1000);
}

TEST(StarField, CentreRegionIsABoxInOneFormAndADiamondInTheOther)
{
    // Offsets from the projection centre; the box is x 318-321, rows centre
    // - 2 to centre + 1; the diamond |dx| + |dy| < 4.
    struct Case {
        int dx, dy;
        bool box, diamond;
    };
    const Case cases[] = {
        {0, 0, true, true},   {-2, -2, true, false}, {1, 1, true, true},   {-2, 1, true, true},
        {-3, 0, false, true}, {2, 0, false, true},   {0, 2, false, true},  {0, -3, false, true},
        {1, -2, true, true},  {2, 2, false, false},  {4, 0, false, false}, {-1, -3, false, false},
    };
    for (std::int16_t cpu : {1, 0}) {
        for (std::int16_t kind : {1, 0}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << form_name(cpu) << " kind " << kind << " ("
                                                << c.dx << ", " << c.dy << ")");
                fixture_catalogue f({{0, ly(10), 0}}, cpu, kind);
                load_view();
                place_at_pixel(0, 320 + c.dx, disp.projection_centre_y + c.dy);
                project_stars();
                EXPECT_EQ(starfield.centre_star == 0, cpu == 1 ? c.box : c.diamond);
            }
        }
    }
}

TEST(StarField, ThreeStarsAtTheCentreKeepTheFirstTwoOrTheLastTwo)
{
    for (std::int16_t cpu : {1, 0}) {
        SCOPED_TRACE(form_name(cpu));
        fixture_catalogue f({{}, {}, {}, {}}, cpu);
        fixture_catalogue::place(0, 5000, 32000, 0, 1000);  // off the centre
        for (int i = 1; i <= 3; ++i)
            fixture_catalogue::place(i, 0, 32760, 0, 1000);
        load_view();
        project_stars();
        EXPECT_EQ(starfield.centre_star, cpu == 1 ? 2 : 3);
        EXPECT_EQ(starfield.previous_centre_star, cpu == 1 ? 1 : 2);
    }
}

TEST(StarField, NearestFourAndTheirTieOrders)
{
    // Distances 10, 5, 5, 7, 3, 20 ly in different directions.
    const std::vector<fixture_star> stars = {
        {ly(10), 0, 0}, {0, ly(5), 0},  {0, 0, -ly(5)},
        {0, -ly(7), 0}, {-ly(3), 0, 0}, {0, 0, ly(20)},
    };
    struct Case {
        std::int16_t cpu;
        std::int16_t order[4];
    };
    for (const Case& c : {Case{1, {4, 2, 1, 3}}, Case{0, {4, 1, 2, 3}}}) {
        SCOPED_TRACE(form_name(c.cpu));
        fixture_catalogue f(stars, c.cpu);
        load_view();
        update_form();
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(starfield.nearest_four[s], c.order[s]) << s;
        if (c.cpu == 1) {
            EXPECT_EQ(starfield.nearest_keys[0],
                      std::uint64_t{768} * 768);  // 3 ly in 1/256 ly, squared
            EXPECT_EQ(starfield.nearest_keys[3], std::uint64_t{1792} * 1792);
        }
    }
}

TEST(StarField, FewerThanFourStarsLeaveNone)
{
    for (std::int16_t cpu : {1, 0}) {
        fixture_catalogue f({{0, ly(5), 0}, {0, ly(2), 0}}, cpu);
        load_view();
        update_form();
        EXPECT_EQ(starfield.nearest_four[0], 1);
        EXPECT_EQ(starfield.nearest_four[1], 0);
        EXPECT_EQ(starfield.nearest_four[2], no_star);
        EXPECT_EQ(starfield.nearest_four[3], no_star);
    }
}

TEST(StarField, FixedPointUnitVectorsByHand)
{
    struct Case {
        fixture_star star;
        std::int16_t u[3];
    };
    const Case cases[] = {
        {{ly(1000), 0, 0}, {32758, 0, 0}},
        {{0, -ly(1000), 0}, {0, -32758, 0}},
        {{0, 0, ly(1)}, {0, 0, 32641}},
        {{0, 0, 0}, {0, 0, 0}},  // at the viewer's own position
    };
    for (const Case& c : cases) {
        fixture_catalogue f({c.star});
        load_view();
        update_star_vectors_386();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(work.unit_vector[k], c.u[k])
                << c.star.x << " " << c.star.y << " " << c.star.z;
    }
}

TEST(StarField, FixedPointUnitVectorsFollowTheTrueDirection)
{
    // From 4 ly to 6000 ly in many directions: a length of about 32690 to
    // 32760 (the table's steps allow a few units more, never 32768), and the
    // direction of the exact quotient.
    std::vector<fixture_star> stars;
    for (int i = 0; i < 300; ++i) {
        const double d = 4.0 * std::pow(1500.0, i / 299.0);
        const double a = i * 2.399963, b = std::acos(1 - 2 * (i + 0.5) / 300);
        stars.push_back({ly(d * std::sin(b) * std::cos(a)), ly(d * std::sin(b) * std::sin(a)),
                         ly(d * std::cos(b))});
    }
    fixture_catalogue f(stars);
    load_view();
    update_star_vectors_386();
    for (int i = 0; i < 300; ++i) {
        const fixture_star& s = stars[i];
        const double r = std::sqrt(double(s.x) * s.x + double(s.y) * s.y + double(s.z) * s.z);
        const std::int16_t* u = &work.unit_vector[3 * i];
        const double length =
            std::sqrt(double(u[0]) * u[0] + double(u[1]) * u[1] + double(u[2]) * u[2]);
        EXPECT_GE(length, 32690) << i;
        EXPECT_LT(length, 32765) << i;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(u[k] / length, (k == 0 ? s.x : k == 1 ? s.y : s.z) / r, 2.0 / 32760) << i;
        }
    }
}

TEST(StarField, SquaredDistancesOfBothForms)
{
    for (std::int16_t cpu : {1, 0}) {
        fixture_catalogue f({{ly(100), 0, 0}, {ly(3), ly(4), 0}}, cpu);
        load_view();
        update_form();
        // The 8086 form carries the factor 32760 / 32768 of its scaling.
        EXPECT_EQ(work.distance_squared[0], cpu == 1 ? 10000u : 9997u);
        EXPECT_EQ(work.distance_squared[1], cpu == 1 ? 25u : 24u);
    }
}

TEST(StarField, FarPositionsSaturateInsteadOfWrapping)
{
    constexpr std::uint32_t most = std::numeric_limits<std::uint32_t>::max();
    for (std::int16_t cpu : {1, 0}) {
        SCOPED_TRACE(form_name(cpu));
        // 70,000 ly from the only star: its squared distance does not fit
        // 32 bits, and wrapped it would make the star bright.
        fixture_catalogue f({{0, 0, 0}}, cpu);
        viewer.viewer_position = dpoint3_make(0, -70000 * one_ly, 0);
        full_pass();
        EXPECT_EQ(work.distance_squared[0], most);
        EXPECT_EQ(work.brightness_class[0], 0);
    }
    // 2^24 ly out the position no longer fits the fixed view: wrapped, it
    // would put the viewer back at the Sun, among bright stars.
    for (std::int16_t cpu : {1, 0}) {
        SCOPED_TRACE(form_name(cpu));
        fixture_catalogue f({{0, ly(100), 0}}, cpu);
        viewer.viewer_position = dpoint3_make(2.0, 0, 0);
        full_pass();
        EXPECT_EQ(starfield.fixed_view.position[0], std::numeric_limits<std::int32_t>::max());
        EXPECT_EQ(work.distance_squared[0], most);
        EXPECT_EQ(work.brightness_class[0], 0);
        viewer.viewer_position = dpoint3_make(-2.0, 0, 0);
        load_view();
        EXPECT_EQ(starfield.fixed_view.position[0], std::numeric_limits<std::int32_t>::min());
    }
}

TEST(StarField, LoadViewConvertsBothWaysAlike)
{
    fixture_catalogue f({{123456, -654321, 7}});
    viewer.viewer_position = star_position(0);
    viewer.viewer_frame.right = dvec3_unit_of(1, 1, 0);
    load_view();
    EXPECT_EQ(starfield.fixed_view.position[0], 123456);
    EXPECT_EQ(starfield.fixed_view.position[1], -654321);
    EXPECT_EQ(starfield.fixed_view.position[2], 7);
    EXPECT_EQ(starfield.fixed_view.right[0], 23164);  // 32760 / sqrt 2, truncated
    EXPECT_EQ(starfield.fixed_view.forward[1], 32760);
    EXPECT_EQ(starfield.fixed_view.down[2], -32760);
}

// A viewer position on whole catalogue units, so that it converts exactly.
double on_units(double light_years) { return ly(light_years) / catalogue_position_divisor; }

TEST(StarField, UpdateAfterMoveComputesOnlyWhenTheViewerMoved)
{
    fixture_catalogue f({{0, ly(10), 0}});
    viewer.viewer_position = dpoint3_make(0, on_units(-1), 0);
    update_after_move();
    EXPECT_EQ(work.distance_squared[0], 121u);
    work.distance_squared[0] = 12345;
    yaw_right(viewer.viewer_frame, 90);
    update_after_move();  // same place: only the view is loaded again
    EXPECT_EQ(work.distance_squared[0], 12345u);
    EXPECT_EQ(starfield.fixed_view.forward[0], 32760);
    viewer.viewer_position.y = 0;
    update_after_move();
    EXPECT_EQ(work.distance_squared[0], 100u);
}

// ---- the combined pass -------------------------------------------------------

TEST(CombinedPass, FlagsFollowWhatAStraightFlightLeavesBehind)
{
    enum { ahead, behind, faint, aside, near };
    fixture_catalogue f({
        {0, ly(100), 0},                 // ahead and bright
        {0, -ly(1), 0, luminosity_cap},  // behind, the nearest of all
        {0, ly(50), 0, 1000},            // ahead but too faint for now
        {ly(40), ly(10), 0},             // ahead but off the side
        {ly(1), ly(20), 0},              // ahead, near the axis
    });
    flag_all_ahead();
    load_view();
    update_and_project_386();
    EXPECT_NE(work.brightness_class[ahead], 0);
    EXPECT_NE(work.brightness_class[near], 0);
    EXPECT_EQ(work.brightness_class[behind], 0);
    EXPECT_EQ(starfield.ahead_flags[behind], 0);
    EXPECT_EQ(work.brightness_class[faint], 0);
    EXPECT_NE(starfield.ahead_flags[faint], 0);
    EXPECT_EQ(work.brightness_class[aside], 0);
    EXPECT_EQ(starfield.ahead_flags[aside], 0);
    // Ranked: every star examined ahead, the behind one not.
    EXPECT_EQ(starfield.nearest_four[0], near);
    EXPECT_EQ(starfield.nearest_four[1], aside);
    EXPECT_EQ(starfield.nearest_four[2], faint);
    EXPECT_EQ(starfield.nearest_four[3], ahead);

    // Flying on until the faint star is near enough to show, and past the
    // star behind: that one stays skipped until the flags are set again.
    viewer.viewer_position = dpoint3_make(0, 49 * one_ly, 0);
    load_view();
    update_and_project_386();
    EXPECT_NE(work.brightness_class[faint], 0);
    viewer.viewer_position = dpoint3_make(0, -2 * one_ly, 0);
    load_view();
    update_and_project_386();
    EXPECT_EQ(work.brightness_class[behind], 0);
    for (std::int16_t s : starfield.nearest_four)
        EXPECT_NE(s, behind);
    flag_all_ahead();
    update_and_project_386();
    EXPECT_NE(work.brightness_class[behind], 0);
    EXPECT_EQ(starfield.nearest_four[0], behind);
}

TEST(CombinedPass, LeavesTheFullUpdateAsItWas)
{
    fixture_catalogue f({{0, ly(100), 0}, {0, ly(200), ly(5)}});
    viewer.viewer_position = dpoint3_make(0, -one_ly, 0);
    update_after_move();
    const std::uint32_t d2 = work.distance_squared[0];
    const std::int16_t uz = work.unit_vector[5];
    flag_all_ahead();
    viewer.viewer_position = dpoint3_make(0, 50 * one_ly, 0);
    load_view();
    update_and_project_386();
    EXPECT_EQ(work.distance_squared[0], d2);
    EXPECT_EQ(work.unit_vector[5], uz);
    EXPECT_DOUBLE_EQ(viewer.last_position.y, -one_ly);
    update_after_move();  // the last full update was elsewhere: computed again
    EXPECT_EQ(work.distance_squared[0], 2500u);
}

TEST(CombinedPass, TheEndValueOfXEndsThePass)
{
    fixture_catalogue f({{0, ly(100), 0}, {catalogue_x_end, ly(100), 0}, {0, ly(100), 0}});
    flag_all_ahead();
    load_view();
    update_and_project_386();
    EXPECT_NE(work.brightness_class[0], 0);
    EXPECT_EQ(work.brightness_class[2], 0);
    EXPECT_EQ(starfield.nearest_four[1], no_star);
}

TEST(CombinedPass, FlagPatternAndNearestTiesAsInTheFullUpdate)
{
    flag_all_ahead();
    const std::uint8_t expected[8] = {1, 1, 0x10, 0x10, 1, 1, 0x10, 0x10};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(starfield.ahead_flags[i], expected[i]);
    EXPECT_EQ(starfield.ahead_flags[ahead_flag_count - 1], 0x10);
    reset_explorer_state();

    fixture_catalogue f({{ly(3), ly(4), 0}, {-ly(3), ly(4), 0}});
    flag_all_ahead();
    load_view();
    update_and_project_386();
    EXPECT_EQ(starfield.nearest_four[0], 1);  // equal keys: the later star first
    EXPECT_EQ(starfield.nearest_four[1], 0);
}

}  // namespace
