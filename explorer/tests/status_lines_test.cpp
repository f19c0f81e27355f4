// Menu and status lines: every line's text against values worked out
// separately from the catalogue's pinned rows (Sun, Alpha Centauri, Sirius,
// star 3003), the stacking of the lines, and the menu as drawn.
#include "explorer/status_lines.h"

#include "explorer/frame.h"
#include "explorer/star_catalogue.h"
#include "explorer/state.h"
#include "explorer/video.h"
#include "fixture_catalogue.h"
#include "screen_text.h"
#include "test_machine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

// Lengths in the viewer's position units: 2^23 light years make one unit, and 63279.5 au make one
// light year.
constexpr double ly = 1.0 / 8388608.0;
constexpr double au = ly / 63279.5;
// Star 3003 has a blank entry in the name table: a near line shows it as Anon 3003, while Center
// and Mouse leave the field empty. Star 3004 has no name and goes by its number.
constexpr std::int16_t sol = 0, alpha_centauri = 1, sirius = 6, empty_name = 3003, anon = 3004;

class StatusLines : public testing::Test {
protected:
    StatusLines() { reset_explorer_state(); }
    ~StatusLines() override { reset_explorer_state(); }
};

TEST_F(StatusLines, BottomLineDistanceMagnitudeAndMotionSetting)
{
    struct Case {
        const char* name;
        double distance;  // from the Sun along -y
        std::uint8_t fast;
        const char* text;
    };
    // The magnitude is 5 log10(d / 3.2616) + 4.85 - 5 with d in light years: 5000 gives 15.78,
    // shown as 15.8. At 1000 au the unit changes to light years, and 1000 / 63279.5 rounds to
    // 0.02.
    const Case cases[] = {
        {"the start", 5000 * ly, 1, "To Sun : 5000.00 ly       VisMag  :  15.8       Fast     "},
        {"1 au", au, 1, "To Sun : 1.00 au          VisMag  : -26.7       Fast     "},
        {"Smooth", au, 0, "To Sun : 1.00 au          VisMag  : -26.7       Smooth   "},
        // At the Sun's own place the Sun counts as 1 au away.
        {"at the Sun", 0.0, 1, "To Sun : 0.00 au          VisMag  : -26.7       Fast     "},
        {"just below 1000 au", 999 * au, 1,
         "To Sun : 999.00 au        VisMag  : -11.7       Fast     "},
        {"1000 au", 1000 * au, 1, "To Sun : 0.02 ly          VisMag  : -11.7       Fast     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viewer.viewer_position = dpoint3_make(0, -c.distance, 0);
        cmd.fast_mode = c.fast;
        EXPECT_EQ(status_line_text(toggle_bottom_line), c.text);
    }
}

TEST_F(StatusLines, WarpFieldShowsTheSpeedsRightAligned)
{
    // The index counts from 0 but the field shows it from 1, so index 9 reads 10; the number takes
    // two places and the speed five.
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0, ": 1   Speed:  0.1 ly"},
        {3, ": 4   Speed:  1.0 ly"},
        {9, ":10   Speed:100.0 ly"},
    };
    for (auto [index, text] : cases) {
        cmd.warp_index = index;
        EXPECT_EQ(warp_field_text(), text);
    }
}

TEST_F(StatusLines, StarLinesWithNamesNumbersDistancesAndMagnitudes)
{
    // Seen from 1 au out on the -y axis. Distances and magnitudes worked out
    // from the rows: Sirius (-372, 2071, -626)/256 ly with M 1.44, Alpha
    // Centauri (-432, -340, -969)/256 with M 4.36, star 3003 (1928, -10016,
    // 13222)/256 with L 38, so M = 15 - 5 log10(sqrt 38 / 3.2616).
    viewer.viewer_position = dpoint3_make(0, -au, 0);
    mouse.use_mouse = 1;
    struct Case {
        const char* name;
        display_toggle line;
        std::function<void()> set;
        const char* text;
    };
    // H is the magnitude seen by the viewer, A the absolute one and E the one seen from the Sun.
    // For Sirius sqrt(372^2 + 2071^2 + 626^2) / 256 = 8.58 ly, so H = 5 log10(8.58 / 3.2616) +
    // 1.44 - 5 = -1.46. The cases without a star set nothing and rely on the defaults meaning no
    // star.
    const Case cases[] = {
        {"Nearest", toggle_nearest, [] { starfield.nearest_four[0] = sirius; },
         "Nearest: Sirius           Distance:   8.58 ly   H: -1.5    A: 1.4     E: -1.5   "},
        {"Near2, star 3003", toggle_near2, [] { starfield.nearest_four[1] = empty_name; },
         "Near2  : Anon 3003        Distance:  65.23 ly   H: 15.1    A:13.6     E: 15.1   "},
        {"Near3", toggle_near3, [] { starfield.nearest_four[2] = alpha_centauri; },
         "Near3  : Alpha Centauri   Distance:   4.35 ly   H: -0.0    A: 4.4     E: -0.0   "},
        {"Near4 without a star", toggle_near4, [] {},
         "Near4  : No star          Distance:        ly   H:         A:         E:        "},
        {"Center", toggle_center, [] { starfield.centre_star = sirius; },
         "Center : Sirius           Distance:   8.58 ly   H: -1.5    A: 1.4     E: -1.5   "},
        {"Center, star 3003", toggle_center, [] { starfield.centre_star = empty_name; },
         "Center :                  Distance:  65.23 ly   H: 15.1    A:13.6     E: 15.1   "},
        {"Center without a star", toggle_center, [] {},
         "Center : No star          Distance:        ly   H:         A:         E:        "},
        // The Sun's distance from its own place counts as 1 au: E -26.7.
        {"Mouse, the Sun in au", toggle_mouse, [] { mouse.pointer_star = sol; },
         "Mouse  : Sol              Distance:   1.00 au   H:-26.7    A: 4.8     E:-26.7   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        EXPECT_EQ(status_line_text(c.line), c.text);
        // Back to no star, or the star set by one case would show in the next, such as star 3003
        // in the Center line that expects none.
        starfield = star_field_block{};
        mouse.pointer_star = no_star;
    }
}

TEST_F(StatusLines, UnnamedStarsByNumberAndDistanceAlwaysInColumn26)
{
    starfield.nearest_four[0] = anon;
    starfield.centre_star = anon;
    mouse.pointer_star = empty_name;
    const std::string nearest = status_line_text(toggle_nearest);
    const std::string centre = status_line_text(toggle_center);
    const std::string pointer = status_line_text(toggle_mouse);
    // The label takes 9 columns and the name 16, then comes one blank, so the distance starts at
    // column 26, counted from 0, even when the name is empty.
    EXPECT_EQ(nearest.substr(0, 26), "Nearest: Anon 3004        ");
    EXPECT_EQ(centre.substr(0, 26), "Center : Anon 3004        ");
    EXPECT_EQ(pointer.substr(0, 26), "Mouse  :                  ");
    for (const std::string& line : {nearest, centre, pointer})
        EXPECT_EQ(line.substr(26, 9), "Distance:") << line;
    // Star 3004's absolute magnitude comes from its luminosity.
    char a[8];
    std::snprintf(a, sizeof a, "%4.1f",
                  15.0 - 5.0 * std::log10(std::sqrt(double(star_luminosity[anon])) / 3.2616));
    EXPECT_EQ(nearest.substr(59, 6), std::string("A:") + a);
}

TEST_F(StatusLines, HiddenLinesLeaveNoGap)
{
    struct Case {
        const char* name;
        std::function<void()> set;
        display_toggle line;
        std::int16_t y;
    };
    // Lines stack upwards in steps of 8: Nearest has Center and the bottom line beneath it, 472 -
    // 16 = 456, and on EGA 342 - 16 = 326. With every line on, Mouse has six beneath it, hence 48.
    // Switching off the status lines as a whole leaves the positions as they are.
    const Case cases[] = {
        {"bottom line", [] {}, toggle_bottom_line, 472},
        {"Center above it", [] {}, toggle_center, 464},
        {"Nearest with Near2-4 off", [] {}, toggle_nearest, 456},
        {"Mouse above Nearest", [] {}, toggle_mouse, 448},
        {"only bottom and Nearest", [] { panel.display_toggles[toggle_center] = 0; },
         toggle_nearest, 464},
        {"bottom line off", [] { panel.display_toggles[toggle_bottom_line] = 0; }, toggle_center,
         472},
        {"every line on",
         [] {
             for (int t = toggle_nearest; t <= toggle_bottom_line; ++t)
                 panel.display_toggles[t] = 1;
         },
         toggle_mouse, 472 - 48},
        {"status lines off move nothing", [] { panel.display_toggles[toggle_status_lines] = 0; },
         toggle_nearest, 456},
        {"EGA", [] { panel.bottom_line_y = 342; }, toggle_nearest, 326},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh defaults must come before set(), because the cases switch different lines and
        // Near2 to Near4 start out off.
        panel = status_block{};
        c.set();
        EXPECT_EQ(status_line_y(c.line), c.y);
    }
}

TEST_F(StatusLines, StarMagnitudesFromTheTablesAndTheLuminosity)
{
    double h, a, e;
    // The Sun from 10 pc: apparent magnitude equals absolute.
    star_magnitudes(sol, 32.616, h, a, e);
    // The absolute magnitude comes straight from the table, while h goes through a logarithm and
    // gets a tolerance. At 10 pc the term 5 log10(10) - 5 is 0, which leaves h equal to a.
    EXPECT_DOUBLE_EQ(a, 4.85);
    EXPECT_NEAR(h, 4.85, 1e-12);
    // The Sun's distance from itself is 0, which has no logarithm, so 1 au stands in for it,
    // written here in parsecs; the result is about -26.7.
    EXPECT_NEAR(e, 5 * std::log10(1 / (63279.5 * 3.2616)) + 4.85 - 5, 1e-9);
    // Star 3003: M from L = 38; E from its 65.23 ly.
    star_magnitudes(empty_name, 10 * 3.2616, h, a, e);
    const double m = 15 - 5 * std::log10(std::sqrt(38.0) / 3.2616);
    EXPECT_NEAR(a, m, 1e-12);
    EXPECT_NEAR(h, m, 1e-12);
    const double d_ly = std::sqrt(1928.0 * 1928 + 10016.0 * 10016 + 13222.0 * 13222) / 256;
    EXPECT_NEAR(e, 5 * std::log10(d_ly / 3.2616) + m - 5, 1e-6);
    // The second table: star 102 has -7.69 although its luminosity is capped.
    star_magnitudes(102, 10 * 3.2616, h, a, e);
    EXPECT_DOUBLE_EQ(a, -7.69);
}

// The menu as drawn on 16-colour VGA: colour 5 on 8 at the start.
std::string menu_row(const pixel_reader& at, int row, int n)
{
    return read_large_text(at, 0, 8 * row, n, 5, 8);
}

TEST_F(StatusLines, MenuWordsInitialsOrNothing)
{
    test_power_on("vga");
    fixture_catalogue stars({{0, 0, 0}});
    // setup_vga is not called here, so the colour map is filled by hand; the colours 5 and 8 that
    // menu_row looks for depend on it.
    for (int i = 0; i < 16; ++i)
        disp.colour_map[i] = colour_maps.vga16[i];
    const pixel_reader at = plane_pixels();
    panel.display_toggles[toggle_menu_mode] = 2;
    draw_menu();
    EXPECT_EQ(menu_row(at, 0, 10), "AntiClock ");
    EXPECT_EQ(menu_row(at, 10, 10), "MicroWarp ");
    EXPECT_EQ(menu_row(at, 19, 10), "eXtreme   ");
    // The words are ten cells wide and the initials one, so without clearing, the old words would
    // still show at x = 8 and fail the check below.
    clear_planes();
    panel.display_toggles[toggle_menu_mode] = 1;
    draw_menu();
    std::string initials;
    for (int n = 0; n < 20; ++n)
        initials += menu_row(at, n, 1);
    // The initial is the word's capital command letter, not always its first: row 19, eXtreme,
    // gives X.
    EXPECT_EQ(initials, "ABCDEFGHILMNQRSTUVWX");
    EXPECT_EQ(at(8, 0), 0);  // one cell wide
    clear_planes();
    panel.display_toggles[toggle_menu_mode] = 0;
    draw_menu();
    // Covers the area the words used, 20 rows of 8 pixels by 10 cells of 8. ASSERT stops at the
    // first wrong pixel instead of reporting thousands.
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 80; ++x)
            ASSERT_EQ(at(x, y), 0);
}

}  // namespace
