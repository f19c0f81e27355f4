// The pointer readout: coordinate lines (table cases worked out by hand),
// the object named under the pointer (a bright star, a Messier object, a
// planet), the coordinates of the view centre against an independent
// reckoning, and the found star's name under its star.
#include "planetarium/screens/readouts.h"

#include "planetarium/data/builtin_stars.h"
#include "planetarium/data/messier.h"
#include "planetarium/layers/layers.h"
#include "planetarium/layers/solar_system.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/text.h"
#include "planetarium/screens/params_panel.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/view/aiming.h"
#include "planetarium/view/sky_state.h"

#include "planetarium/tests/support/bitmap_fixture.h"
#include "planetarium/tests/support/bitmap_text.h"
#include "planetarium/tests/support/evening_sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using bitmaptext::read_big;

namespace {

std::string signs(std::string s)
{
    for (char& c : s)
        c = c == '@' ? '\x1c' : c;
    return s;
}

}  // namespace

TEST(ReadoutLines, Coordinates)
{
    EXPECT_EQ(ra_text(5.5), "RA =05h 30'");
    EXPECT_EQ(ra_text(0.0), "RA =00h 00'");
    EXPECT_EQ(ra_text(23.9999), "RA =23h 59'");
    EXPECT_EQ(dec_text(-5.39), signs("Dec=-05@ 23'"));
    EXPECT_EQ(dec_text(-0.5), signs("Dec=-00@ 30'"));
    EXPECT_EQ(dec_text(0.0), signs("Dec=00@ 00'"));
    EXPECT_EQ(dec_text(89.999), signs("Dec=89@ 59'"));
    EXPECT_EQ(alt_text(-12.34), signs("Alt=-12.3@"));
    EXPECT_EQ(alt_text(0.05), signs("Alt=0.0@"));
    EXPECT_EQ(alt_text(90.0), signs("Alt=90.0@"));
    EXPECT_EQ(az_text(181.05), signs("Az =181.0@"));
    EXPECT_EQ(az_text(359.99), signs("Az =359.9@"));
}

class readout : public testing::Test {
protected:
    test_bitmap bm;
    void SetUp() override
    {
        vs.cursor_mode = 3;
        vs.params_on = 0;
        vs.help_on = 0;
        evening_sky(180.05f, 30.05f);
    }
    // The pointer on bitmap point (x, y); the cross reports something under it.
    static void point_at(int x, int y)
    {
        pointer.x = static_cast<std::uint16_t>(x - disp.window_x);
        pointer.y = static_cast<std::uint16_t>(y - disp.window_y);
        hit.on_object = 1;
    }
    // Readout line at screen row offset dy from the bottom text line.
    static std::string line(int dy)
    {
        return read_big(disp.window_x, disp.window_y + disp.bottom_text_y + dy, 12);
    }
};

TEST_F(readout, ABrightStarAMessierObjectAndAPlanetByName)
{
    const point16 sirius = project_window(builtin_stars[0]);
    ASSERT_NE(sirius.x, REJECTED);
    point_at(sirius.x, sirius.y);
    draw_params_panel();
    EXPECT_EQ(line(8), "Mag -1.5    ");
    EXPECT_EQ(line(16), "Sirius      ");

    clear_bitmap();
    const point16 m42 = project_window(messier_points[41]);
    ASSERT_NE(m42.x, REJECTED);
    point_at(m42.x + 1, m42.y - 1);  // within the hit distance
    hit.on_object = 0;               // no star drawn under the cross
    draw_params_panel();
    EXPECT_EQ(line(8), "            ");
    EXPECT_EQ(line(16), "M42-Orion Ne");  // cut at 12 cells
    // Past M101 the hit's list entry names it too: entry 102 is M104.
    clear_bitmap();
    evening_sky(200.0f, 10.0f);
    ASSERT_EQ(aim_view(messier_points[102], 1), 2);  // it rises later in the night
    pass.recompute_frames = 1;
    pass.frame_update_level = 2;
    update_frames();
    point_at(disp.centre_x, disp.centre_y);
    hit.on_object = 0;
    draw_params_panel();
    EXPECT_EQ(line(16), "M104-Sombrer");
    evening_sky(180.05f, 30.05f);

    // Jupiter and the Moon in view: the solar-system layer sets their places.
    for (int body : {5, 10}) {
        SCOPED_TRACE(body);
        clear_bitmap();
        vs.planets_on = 1;
        compute_body_with_its_prerequisites(body);
        aim_view(solar.kept.points[body], 0);
        pass.frame_update_level = 2;
        update_frames();
        update_solar_system();
        const point16 at = solar.body_screen[body];
        ASSERT_LT(at.x, 900);
        point_at(at.x, at.y);
        clear_bitmap();
        draw_params_panel();
        const std::string name = body == 5 ? "Jupiter     " : "Moon        ";
        EXPECT_EQ(line(16), name);
        vs.planets_on = 0;  // bodies switched off: not named
        clear_bitmap();
        draw_params_panel();
        EXPECT_NE(line(16), name);
    }
}

TEST_F(readout, NothingUnderThePointer)
{
    hit.on_object = 0;
    point_at(disp.centre_x + 37, disp.centre_y + 21);
    hit.on_object = 0;
    draw_params_panel();
    EXPECT_EQ(line(16), "No Object   ");
}

TEST_F(readout, TheCentresCoordinatesAgreeWithTheViewCentre)
{
    point_at(disp.centre_x, disp.centre_y);
    draw_params_panel();
    // Independent: the view's direction and elevation, and the right
    // ascension and declination of the view centre (no precession in 2000).
    EXPECT_EQ(line(-24), signs("Alt=30.0@   "));
    EXPECT_EQ(line(-16), signs("Az =180.0@  "));
    const vec3 c = frames.view_centre;
    double ra = std::atan2(c.y, c.x) * 12.0 / std::acos(-1.0);
    if (ra < 0)
        ra += 24.0;
    const double dec = std::asin(c.z) * 180.0 / std::acos(-1.0);
    EXPECT_EQ(line(-8), ra_text(ra) + " ");
    EXPECT_EQ(line(0), dec_text(dec).substr(0, 12));
}

TEST_F(readout, ModesChooseTheLines)
{
    point_at(disp.centre_x, disp.centre_y);
    hit.on_object = 0;
    vs.cursor_mode = 1;  // name only
    draw_params_panel();
    EXPECT_EQ(line(-24), "            ");
    EXPECT_EQ(line(-8), "            ");
    EXPECT_EQ(line(16), "No Object   ");
    clear_bitmap();
    vs.cursor_mode = 2;  // with right ascension and declination
    draw_params_panel();
    EXPECT_EQ(line(-24), "            ");
    EXPECT_EQ(line(-8).substr(0, 4), "RA =");
    clear_bitmap();
    vs.cursor_mode = 0;
    draw_params_panel();
    EXPECT_TRUE(test_bitmap::pixels(disp.plane_d).empty());
    // Off the sky (beyond the rim at zoom 1): no line at all.
    vs.cursor_mode = 3;
    run.zoom_scale = 0.1f;
    vs.zoom = 1.0f;
    pass.frame_update_level = 1;
    update_frames();
    point_at(disp.window_x + 4, disp.window_y + 4);
    draw_params_panel();
    EXPECT_TRUE(test_bitmap::pixels(disp.plane_d).empty());
}

TEST_F(readout, FoundStarNamedUnderIt)
{
    label_found_star(10);  // star 9, Betelgeuse
    const point16 p = project_window(builtin_stars[9]);
    ASSERT_NE(p.x, REJECTED);
    EXPECT_EQ(read_big(p.x - 40, p.y + 4, 10), "Betelgeuse");
    int lit = 0;
    for (int x = p.x - 40; x < p.x + 40; ++x)
        for (int y = p.y + 4; y < p.y + 12; ++y)
            if (bitmaptext::lit(x, y)) {
                ++lit;
                EXPECT_EQ(test_bitmap::colour_at(x, y), 15);
            }
    EXPECT_GT(lit, 0);
    // A star behind the view: nothing.
    clear_bitmap();
    vs.direction = 0.0f;
    pass.frame_update_level = 2;
    update_frames();
    if (project_window(builtin_stars[9]).x == REJECTED) {
        label_found_star(10);
        EXPECT_TRUE(test_bitmap::pixels(disp.plane_d).empty());
    }
}
