// Star titles on hand-placed stars: the strict and loose fits at their
// borders, the priority order, the previous frame's titles, the count
// limit, the colours by catalogue group, and what a title looks like.
#include "explorer/titles.h"

#include "explorer/state.h"
#include "explorer/video.h"
#include "fixture_catalogue.h"
#include "screen_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stars with names of known length: Sol (3 letters, half width 9), Sirius
// (6, 18); 3004 is unnamed (half width 12, as four digits).
constexpr std::int16_t sol = 0, sirius = 6, unnamed = 3004;

class Titles : public testing::Test {
protected:
    Titles() : stars_({{0, 0, 0}})
    {
        prog.star_count = 3100;
        for (int i = 0; i < 16; ++i)
            disp.colour_map[i] = colour_maps.vga16[i];
    }
    // Star s drawn at (x, y).
    static void put(std::int16_t s, std::int16_t x, std::int16_t y)
    {
        work.screen_x[s] = x;
        work.screen_y[s] = y;
        work.brightness_class[s] = 3;
    }
    static std::vector<std::int16_t> titled()
    {
        return std::vector<std::int16_t>(labels.title_list, labels.title_list + labels.title_count);
    }
    fixture_catalogue stars_;
};

TEST_F(Titles, StrictAndLooseFitsAtTheirBorders)
{
    // Sol is titled at (100, 100): its extent runs from 91 to 109, loosely 93 to 107.
    struct Case {
        const char* name;
        std::int16_t star, x, y;
        bool strict, loose;
    };
    const Case cases[] = {
        {"on top", sirius, 100, 100, false, false},
        {"touching on the right", sirius, 127, 100, false, true},  // 109 to 145
        {"clear on the right", sirius, 128, 100, true, true},
        {"loose ends touching", sirius, 123, 100, false, false},  // loosely 107 to 139
        {"loose ends clear", sirius, 124, 100, false, true},
        {"touching on the left", sirius, 73, 100, false, true},  // 55 to 91
        {"clear on the left", sirius, 72, 100, true, true},
        {"six rows below", sirius, 100, 106, true, true},
        {"five rows above", sirius, 100, 95, false, true},
        {"four rows below", sirius, 100, 104, false, false},
        {"unnamed, four digits wide, touching", unnamed, 121, 100, false, true},
        {"unnamed, clear", unnamed, 122, 100, true, true},
        {"far away", sirius, 400, 300, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put(sol, 100, 100);
        put(c.star, c.x, c.y);
        labels.title_count = 0;
        draw_title(sol);
        EXPECT_EQ(title_fits_strict(c.star), c.strict);
        EXPECT_EQ(title_fits_loose(c.star), c.loose);
    }
}

TEST_F(Titles, NoTitleForAStarNotDrawnOrAlreadyTitled)
{
    put(sirius, 300, 300);
    work.brightness_class[sirius] = 0;
    EXPECT_FALSE(title_fits_strict(sirius));
    EXPECT_FALSE(title_fits_loose(sirius));
    work.brightness_class[sirius] = 255;  // a near star still counts as drawn
    EXPECT_TRUE(title_fits_strict(sirius));
    draw_title(sirius);
    EXPECT_FALSE(title_fits_strict(sirius));
    EXPECT_FALSE(title_fits_loose(sirius));
}

TEST_F(Titles, TryTitleIsFalseOnlyForNoStarAndAFullList)
{
    EXPECT_FALSE(try_title(no_star, true));
    EXPECT_TRUE(try_title(sirius, true));  // not drawn, so not titled, but tried
    EXPECT_EQ(labels.title_count, 0);
    put(sirius, 300, 300);
    labels.title_count = title_list_entries;
    EXPECT_FALSE(try_title(sirius, false));
    EXPECT_EQ(labels.title_count, title_list_entries);
}

TEST_F(Titles, PriorityOrderThenCatalogueOrderUpToTheLimit)
{
    // Every star far from every other, in a grid.
    for (std::int16_t s = 0; s < 40; ++s)
        put(s, static_cast<std::int16_t>(40 + 120 * (s % 5)),
            static_cast<std::int16_t>(20 + 12 * s));
    mouse.pointer_star = 21;
    starfield.centre_star = 22;
    viewer.goto_target = 23;
    const std::int16_t nearest[4] = {24, 21, 25, 26};  // the pointer star again
    for (int i = 0; i < 4; ++i)
        starfield.nearest_four[i] = nearest[i];
    labels.titles_level = 1;  // ten titles
    draw_titles();
    EXPECT_EQ(titled(), (std::vector<std::int16_t>{0, 21, 22, 23, 24, 25, 26, 1, 2, 3}));

    // Level 0 allows five: the priority stars alone fill it.
    labels.titles_level = 0;
    labels.title_count = 0;
    draw_titles();
    EXPECT_EQ(titled(), (std::vector<std::int16_t>{0, 21, 22, 23, 24, 25, 26}));
}

TEST_F(Titles, TheSunComesFirstAndStrictAStarUnderThePointerLoose)
{
    put(sol, 300, 200);
    put(7, 300, 205);  // five rows below the Sun: clashes strictly, not loosely
    put(8, 300, 295);
    put(9, 300, 300);  // five rows below star 8, in catalogue order: clashes
    mouse.pointer_star = 7;
    draw_titles();
    EXPECT_EQ(titled(), (std::vector<std::int16_t>{0, 7, 8}));
}

TEST_F(Titles, LastFramesTitlesKeepTheirPlaceBeforeCatalogueOrder)
{
    put(sol, 600, 400);
    put(20, 200, 100);
    labels.titles_level = 1;
    draw_titles();
    ASSERT_EQ(titled(), (std::vector<std::int16_t>{0, 20}));
    // Star 3 now stands on star 20's title: 20 keeps it, 3 gets none.
    put(3, 202, 101);
    draw_titles();
    EXPECT_EQ(titled(), (std::vector<std::int16_t>{0, 20}));
    // After a flight frame (no previous titles) catalogue order wins.
    labels.title_count = 0;
    draw_titles();
    EXPECT_EQ(titled(), (std::vector<std::int16_t>{0, 3}));
}

TEST_F(Titles, SwitchedOffNothingIsTitledAndTheListWaits)
{
    put(sol, 300, 200);
    put(20, 100, 100);
    draw_titles();
    ASSERT_EQ(labels.title_count, 2);
    labels.titles_on = 0;
    put(20, 500, 300);
    draw_titles();
    EXPECT_EQ(titled(), (std::vector<std::int16_t>{0, 20}));
    for (int p = 0; p < 4; ++p)
        for (int i = 0; i < plane_bytes; ++i)
            work.off_screen_planes[p][i] = 0;
    draw_titles();
    const pixel_reader at = plane_pixels();
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(at(x, y), 0) << x << ", " << y;
}

TEST_F(Titles, ColoursByCatalogueGroupAndUniformAfterB)
{
    const std::pair<std::int16_t, std::uint8_t> colours[] = {
        {0, 15},   {1, 12},   {5, 13},   {7, 9},    {30, 11},  {31, 13},   {37, 13},   {38, 9},
        {53, 9},   {54, 8},   {71, 8},   {72, 12},  {73, 12},  {74, 8},    {101, 8},   {102, 13},
        {113, 13}, {114, 8},  {116, 8},  {117, 14}, {157, 14}, {158, 10},  {256, 10},  {257, 9},
        {346, 9},  {347, 10}, {528, 10}, {529, 2},  {1870, 2}, {1871, 12}, {1885, 12}, {1886, 2},
        {2348, 2}, {2349, 9}, {2354, 9}, {2355, 2}, {3002, 2}, {3004, 2},  {7779, 2},
    };
    for (auto [star, colour] : colours)
        EXPECT_EQ(title_colour(star), colour) << star;
    panel.display_toggles[toggle_uniform_titles] = 1;
    for (auto [star, colour] : colours)
        EXPECT_EQ(title_colour(star), 2) << star;
}

TEST_F(Titles, TextColourOnEachBoxColourPerDisplayKind)
{
    struct Case {
        std::int16_t kind;
        std::uint8_t text[16];
    };
    const Case cases[] = {
        {1, {1, 0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4, 4, 1}},
        {2, {1, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 5, 5, 1, 7}},
        {0, {1, 0, 0, 0, 0, 0, 0, 0, 5, 5, 0, 0, 5, 0, 0, 7}},
    };
    for (const Case& c : cases) {
        prog.display_kind = c.kind;
        for (std::uint8_t colour = 0; colour < 16; ++colour)
            EXPECT_EQ(title_colour_for_kind(colour), c.text[colour])
                << "kind " << c.kind << " colour " << int{colour};
    }
}

TEST_F(Titles, ATitleIsItsNameOrNumberCentredTwoRowsBelowTheStar)
{
    put(sirius, 300, 100);
    put(unnamed, 200, 300);
    draw_title(sirius);
    draw_title(unnamed);
    const pixel_reader at = plane_pixels();
    // Sirius: text 4 on 12; the unnamed star: 0 on the grey 2 of its group.
    EXPECT_EQ(read_small_text(at, 300 - 18, 102, 6, 4, 12), "SIRIUS");
    EXPECT_EQ(read_small_text(at, 200 - 12, 302, 4, 0, 2), "3004");
    // The box ends where the text does: left of it the sky is untouched.
    EXPECT_EQ(at(300 - 19, 104), 0);
    EXPECT_EQ(at(200 - 13, 304), 0);
}

}  // namespace
