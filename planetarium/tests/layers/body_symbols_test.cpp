// The body symbols in the bitmap (glyphs, discs by zoom and phase, the grey
// spot, labels, ellipses), the Moon's phase against the true phases, and
// the twilight levels.
#include "planetarium/layers/body_symbols.h"

#include "planetarium/render/fonts.h"
#include "planetarium/render/text.h"
#include "planetarium/state/state.h"
#include "planetarium/tests/support/bitmap_fixture.h"
#include "planetarium/tests/support/body_reference.h"
#include "planetarium/view/body_positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace {

constexpr double deg = 3.14159265358979323846 / 180.0;

TEST(MoonPhase, QuartersOfTheMeanLunation)
{
    struct {
        double day;
        int phase;
    } cases[] = {
        {4210.79, 2},
        {4210.79 + 7.38, 3},
        {4210.79 + 14.77, 0},
        {4210.79 + 22.15, 1},
        // 1708, before the 3000 months the phase age adds: still a new moon.
        {4210.79 - 3500 * 29.53059028, 2},
        {4210.79 - 3500 * 29.53059028 + 14.77, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(moon_phase(c.day), c.phase) << c.day;
}

TEST(MoonPhase, AgreesWithTheTruePhasesAwayFromTheBinEdges)
{
    // The bins are a quarter of a lunation wide around the mean phases; the
    // true phases stray from those by well under a day, so two days either
    // side of a true phase still lie a day inside its bin.
    for (const moon_phase_event& e : moon_phase_events)
        for (double offset : {-2.0, 0.0, 2.0})
            EXPECT_EQ(moon_phase(e.planet_day + offset), e.phase) << e.ut << " " << offset;
}

TEST(DiscSize, GrowsWithTheZoom)
{
    struct {
        float zoom;
        std::uint8_t view_mode;
        int size;
    } cases[] = {{10.0f, 1, 6},  {22.0f, 1, 6},  {22.5f, 1, 7},   {33.0f, 1, 9},
                 {45.0f, 1, 12}, {61.0f, 1, 13}, {61.0f, 0x41, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(disc_symbol_size(c.zoom, c.view_mode), c.size) << c.zoom;
}

star_point at_altitude(double alt_deg, double az_deg = 0.0)
{
    // Zenith along z, azimuth from x.
    const double a = alt_deg * deg, z = az_deg * deg;
    return {static_cast<std::int16_t>(std::trunc(32760 * std::cos(a) * std::cos(z))),
            static_cast<std::int16_t>(std::trunc(32760 * std::cos(a) * std::sin(z))),
            static_cast<std::int16_t>(std::trunc(32760 * std::sin(a)))};
}

TEST(Twilight, LevelsByTheSunAndAtNightByTheMoon)
{
    const vec3 zenith{0.0f, 0.0f, 1.0f};
    const star_point moon_down = at_altitude(-30.0);
    struct {
        const char* what;
        star_point sun, moon;
        int level;
    } cases[] = {
        {"Sun high", at_altitude(30.0), moon_down, 12},
        {"Sun at 5.7 degrees", at_altitude(5.7), moon_down, 11},
        {"Sun at 2 degrees", at_altitude(2.0), moon_down, 10},
        {"Sun on the horizon", star_point{32760, 0, 0}, moon_down, 9},
        {"Sun 2 degrees down", at_altitude(-2.0), moon_down, 9},
        {"Sun 10 degrees down", at_altitude(-10.0), moon_down, 8},
        {"night, no Moon", at_altitude(-40.0), moon_down, 0},
        {"night, full Moon 10 degrees up", at_altitude(-40.0, 0.0), at_altitude(10.0, 180.0), 10},
        {"night, Moon 140 degrees from the Sun", at_altitude(-40.0, 0.0), at_altitude(20.0, 140.0),
         9},
        {"night, Moon past first quarter", at_altitude(-40.0, 0.0), at_altitude(30.0, 95.0), 7},
        {"night, Moon before first quarter", at_altitude(-40.0, 0.0), at_altitude(30.0, 60.0), 6},
        {"night, crescent near the Sun", at_altitude(-20.0, 0.0), at_altitude(6.0, 5.0), 0},
        {"night, Moon 5 degrees up", at_altitude(-40.0, 0.0), at_altitude(5.0, 180.0), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(twilight_level(c.sun, c.moon, zenith), c.level) << c.what;
}

// Drawing into a VGA bitmap with every body off the picture but those set.
class body_drawing : public testing::Test {
protected:
    test_bitmap bitmap;
    void SetUp() override
    {
        vs.zoom = 10.0f;
        vs.planet_labels_on = 0;
    }
    static void place(int body, int x, int y)
    {
        solar.body_screen[body] = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    }
    // Every pixel of the glyph's cell at (gx, gy) has the colour when the
    // glyph's bit is set and is empty otherwise.
    static void expect_glyph(int code, int gx, int gy, int colour)
    {
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const bool ink = big_font[static_cast<std::size_t>(8 * code + r)] & (0x80 >> c);
                ASSERT_EQ(test_bitmap::colour_at(gx + c, gy + r), ink ? colour : 0)
                    << "glyph " << code << " cell " << c << "," << r;
            }
    }
    static std::set<std::pair<int, int>> coloured(int colour)
    {
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < BITMAP_ROWS; ++y)
            for (int x = 0; x < BITMAP_WIDTH; ++x)
                if (test_bitmap::colour_at(x, y) == colour)
                    out.insert({x, y});
        return out;
    }
};

TEST_F(body_drawing, EachPlanetItsGlyphAndColour)
{
    struct {
        int body, x, y, glyph, colour;
    } cases[] = {{BODY_MERCURY, 100, 100, 179, 15}, {BODY_VENUS, 140, 100, 135, 12},
                 {BODY_MARS, 180, 100, 135, 5},     {BODY_SATURN, 220, 100, 136, 10},
                 {BODY_URANUS, 260, 100, 179, 13},  {BODY_NEPTUNE, 300, 100, 179, 13},
                 {BODY_PLUTO, 340, 100, 179, 13}};
    for (const auto& c : cases)
        place(c.body, c.x, c.y);
    draw_bodies();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        expect_glyph(c.glyph, c.x - 4, c.y - 4, c.colour);
    }
    EXPECT_EQ(glyphs.opaque, 1);
}

TEST_F(body_drawing, JupiterHasAGreySpot)
{
    place(BODY_JUPITER, 200, 200);
    draw_bodies();
    const std::set<std::pair<int, int>> grey = {{198, 198}, {199, 198}, {198, 199}, {199, 199}};
    EXPECT_EQ(coloured(7), grey);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if ((big_font[8 * 135 + r] & (0x80 >> c)) && !grey.count({196 + c, 196 + r})) {
                EXPECT_EQ(test_bitmap::colour_at(196 + c, 196 + r), 14);
            }
}

TEST_F(body_drawing, TheReducedViewLeavesOutTheFaintPlanets)
{
    vs.reduced_view = 1;
    for (int b : {BODY_MERCURY, BODY_URANUS, BODY_NEPTUNE, BODY_PLUTO})
        place(b, 100 + 30 * b, 300);
    draw_bodies();
    EXPECT_TRUE(coloured(15).empty());
    EXPECT_TRUE(coloured(13).empty());
}

TEST_F(body_drawing, SunAndMoonGrowWithTheZoomAndTheMoonShowsItsPhase)
{
    place(BODY_SUN, 300, 300);
    place(BODY_MOON, 400, 300);
    // Full moon, zoom 10: one glyph each.
    sky.planet_day = 4210.79 + 14.77;
    draw_bodies();
    expect_glyph(169, 296, 296, 15);
    expect_glyph(169, 396, 296, 14);
    // First quarter at zoom 33: blocks of two by two, size 9.
    bitmap = test_bitmap();
    place(BODY_SUN, 300, 300);
    place(BODY_MOON, 400, 300);
    vs.zoom = 33.0f;
    vs.planet_labels_on = 0;
    sky.planet_day = 4210.79 + 7.38;
    draw_bodies();
    const int sun[4] = {138, 144, 152, 161}, moon[4] = {140, 144, 156, 161};
    for (int i = 0; i < 4; ++i) {
        expect_glyph(sun[i], 292 + 8 * (i % 2), 292 + 8 * (i / 2), 15);
        expect_glyph(moon[i], 392 + 8 * (i % 2), 292 + 8 * (i / 2), 14);
    }
}

TEST_F(body_drawing, AboveZoomFiftyTheDiscsAreEllipses)
{
    vs.zoom = 51.0f;
    place(BODY_MOON, 400, 300);
    draw_bodies();
    // Radius trunc(51 / 6) = 8 around (x - 2, y - 2), pixels square on VGA.
    const auto ink = coloured(14);
    EXPECT_TRUE(ink.count({398 + 8, 298}));
    EXPECT_TRUE(ink.count({398 - 8, 298}));
    EXPECT_TRUE(ink.count({398, 298 + 8}));
    EXPECT_TRUE(ink.count({398, 298 - 8}));
    for (auto [x, y] : ink)
        EXPECT_NEAR(std::hypot(x - 398, y - 298), 8.0, 1.0);
}

TEST_F(body_drawing, LabelsBesideTheSymbolAndOnlyTheLabelAtTheEdge)
{
    vs.planet_labels_on = 1;
    vs.panel_text_colour = 11;
    place(BODY_JUPITER, 200, 200);
    place(BODY_MARS, 4, 300);
    draw_bodies();
    const auto drawn = coloured(11);
    // The same labels written by the text routine itself.
    bitmap = test_bitmap();
    vs.panel_text_colour = 11;
    draw_body_label(190, 204, BODY_JUPITER);
    draw_body_label(-6, 304, BODY_MARS);
    EXPECT_FALSE(coloured(11).empty());
    EXPECT_EQ(drawn, coloured(11));
    // Mars at x 4 keeps its label but has no symbol.
    bitmap = test_bitmap();
    vs.planet_labels_on = 0;
    place(BODY_MARS, 4, 300);
    draw_bodies();
    EXPECT_TRUE(coloured(5).empty());
}

TEST_F(body_drawing, ThePlanViewShowsTheEarthAndNoMoon)
{
    vs.view_mode = 0x41;
    place(BODY_EARTH, 450, 312);
    place(BODY_MOON, 500, 312);
    draw_bodies();
    expect_glyph(135, 446, 308, 4);
    EXPECT_TRUE(coloured(14).empty());
}

}  // namespace
