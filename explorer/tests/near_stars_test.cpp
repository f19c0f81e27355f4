// Near stars re-projected from their true positions, the centre star
// corrected, the special stars brightened, and the ahead flags reset.
#include "explorer/near_stars.h"

#include "explorer/star_field.h"
#include "explorer/state.h"
#include "fixture_catalogue.h"

#include <gtest/gtest.h>

namespace {

void full_pass()
{
    load_view();
    if (prog.cpu_is_386 == 1)
        update_star_vectors_386();
    else
        update_star_vectors_8086();
    project_stars();
}

TEST(NearStars, OneAuInFrontOfAStarItIsDrawnAtTheCentreAndIsTheCentreStar)
{
    for (std::int16_t cpu : {1, 0}) {
        for (std::int16_t kind : {1, 0}) {
            SCOPED_TRACE(testing::Message() << "cpu " << cpu << " kind " << kind);
            fixture_catalogue f({{ly(30), ly(500), 0}, {0, ly(10), 0, 100}}, cpu, kind);
            viewer.viewer_position = star_position(1);
            viewer.viewer_position.y -= one_au;
            full_pass();
            ASSERT_EQ(starfield.nearest_four[0], 1);
            ASSERT_EQ(work.brightness_class[1], 255);
            project_near_stars();
            EXPECT_EQ(work.brightness_class[1], 7);
            EXPECT_EQ(work.screen_x[1], 320);
            EXPECT_EQ(work.screen_y[1], disp.projection_centre_y);
            EXPECT_EQ(starfield.centre_star, 1);
        }
    }
}

TEST(NearStars, InsideATenthOfAnAuTheStarIsHiddenAndTheCentreFallsBack)
{
    for (std::int16_t cpu : {1, 0}) {
        SCOPED_TRACE(cpu);
        // Star 0 straight ahead far away, found first; star 1 all but at the viewer.
        fixture_catalogue f({{0, ly(500), 0}, {0, ly(10), 0, 100}}, cpu);
        viewer.viewer_position = star_position(1);
        viewer.viewer_position.y -= one_au / 20;
        full_pass();
        ASSERT_EQ(starfield.centre_star, 1);
        ASSERT_EQ(starfield.previous_centre_star, 0);
        project_near_stars();
        EXPECT_EQ(work.brightness_class[1], 0);
        EXPECT_EQ(starfield.centre_star, 0);
    }
}

TEST(NearStars, ReprojectionConeSpreadAndScreen)
{
    // Direction of the star (1000 units away, about 3.9 ly) from a viewer
    // at the origin looking along +y; -1 for a star hidden.
    struct Case {
        std::int16_t kind;
        std::int32_t x, y, z;
        int class_, column, row;
    };
    const Case cases[] = {
        {1, 436, 900, 0, 7, 533, 240},     // c = 0.9: 320 + 480 x 1.0222 x 0.4359
        {1, 866, 500, 0, 0, -1, -1},       // c = 0.5: outside the cone
        {1, 610, 649, -455, 7, 635, 475},  // c = 0.649: inside the cone, just on the screen
        {1, 766, 643, 0, 0, -1, -1},       // c = 0.643 but past the right edge
        {1, 0, 900, -436, 7, 320, 453},    // 240 + 480 x 1.0222 x 0.4359
        {0, 0, 900, -436, 7, 320, 330},    // EGA: 175 + 350 x 1.0222 x 0.4359
        {0, 0, 649, 761, 0, -1, -1},       // above the top of the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.z << " kind " << c.kind);
        fixture_catalogue f({{c.x, c.y, c.z}}, 1, c.kind);
        work.brightness_class[0] = 255;
        project_near_star(0);
        EXPECT_EQ(work.brightness_class[0], c.class_);
        if (c.class_ != 0) {
            EXPECT_EQ(work.screen_x[0], c.column);
            EXPECT_EQ(work.screen_y[0], c.row);
        }
    }
}

TEST(NearStars, OnlyTheNearClassIsReprojected)
{
    fixture_catalogue f({{436, 900, 0}});
    work.brightness_class[0] = 3;
    work.screen_x[0] = 17;
    project_near_star(0);
    EXPECT_EQ(work.brightness_class[0], 3);
    EXPECT_EQ(work.screen_x[0], 17);
    for (std::int16_t& s : starfield.nearest_four)
        s = no_star;
    starfield.centre_star = 5;
    project_near_stars();  // nothing near: nothing changes
    EXPECT_EQ(starfield.centre_star, 5);
}

TEST(SpecialStars, BrightenedByOneOrTwoClassesUpToSeven)
{
    struct Case {
        std::int16_t star;
        std::uint8_t before, after;
    };
    const Case cases[] = {
        {23, 1, 2},
        {31, 1, 3},
        {32, 6, 7},
        {33, 7, 7},
        {34, 0, 0},
        {35, 4, 5},
        {36, 1, 2},
        {102, 2, 3},
        {103, 6, 7},
        {104, 1, 2},
        {37, 1, 1},      // clamped too, but not
                         // among the ten
        {31, 255, 255},  // a near star not among the nearest four stays as it is
    };
    fixture_catalogue f({{}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        work.brightness_class[c.star] = c.before;
        brighten_special_stars();
        EXPECT_EQ(work.brightness_class[c.star], c.after);
        work.brightness_class[c.star] = 0;
    }
    work.brightness_class[50] = 6;
    brighten_star(50, 2);
    EXPECT_EQ(work.brightness_class[50], 7);
}

TEST(AheadFlags, ResetSetsThemOnlyOnA386AndAlwaysTakesTheAxis)
{
    for (std::int16_t cpu : {1, 0}) {
        fixture_catalogue f({{}}, cpu);
        yaw_right(viewer.viewer_frame, 30);
        reset_ahead_flags();
        EXPECT_EQ(dvec3_equal(viewer.ahead_axis, viewer.viewer_frame.forward), -1);
        EXPECT_EQ(starfield.ahead_flags[0], cpu == 1 ? 1 : 0);
        EXPECT_EQ(starfield.ahead_flags[7787], cpu == 1 ? 0x10 : 0);
    }
}

}  // namespace
