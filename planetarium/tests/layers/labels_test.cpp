// Star names over the built-in list and the names block; star numbers,
// names and constellation names placed beside their points, read back from
// the bitmap; the labels of a whole sky where an independent projection
// puts the stars.
#include "planetarium/layers/labels.h"

#include "planetarium/data/builtin_stars.h"
#include "planetarium/data/con_label_points.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/text.h"
#include "planetarium/sky/locations.h"
#include "planetarium/stars/catalogue.h"
#include "planetarium/stars/listed_stars.h"
#include "planetarium/view/sky_state.h"

#include "planetarium/tests/support/bitmap_fixture.h"
#include "planetarium/tests/support/bitmap_text.h"
#include "planetarium/tests/support/evening_sky.h"
#include "planetarium/tests/support/inverse_projection.h"
#include "planetarium/tests/support/views.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using bitmaptext::read_big;
using bitmaptext::read_small;

// A names block of our own: group 0 from byte 0 holds "G0N0" .. "G0N99"
// except name 10, which is 24 letters; group 1 starts at its index entry.
std::vector<std::uint8_t> names_block_fixture()
{
    std::vector<std::uint8_t> block(NAMES_BLOCK_BYTES, 0);
    auto put = [&](int at, const std::string& name) {
        for (std::size_t i = 0; i < name.size(); ++i)
            block[at + i] = static_cast<std::uint8_t>(name[i]);
        block[at] |= 0x80;
        return at + static_cast<int>(name.size());
    };
    int at = 0;
    for (int i = 0; i < 100; ++i)
        at = put(at, i == 10 ? std::string("ABCDEFGHIJKLMNOPQRSTUVWX") : "G0N" + std::to_string(i));
    put(at, "After");
    put(688, "G1N0");
    put(692, "G1N1");
    return block;
}

}  // namespace

TEST(StarName, BuiltInListAndNamesBlock)
{
    reset_state();
    std::vector<std::uint8_t> block = names_block_fixture();
    buffers.names_block = block.data();
    const struct {
        int star;
        const char* name;
    } cases[] = {
        {0, "Sirius"},           {6, "Rigel"},
        {299, "Alula Borealis"}, {300, "G0N0"},
        {301, "G0N1"},           {310, "ABCDEFGHIJKLMNOPQRSTUVWX"},  // 24 letters, whole
        {311, "G0N11"},          {399, "G0N99"},
        {400, "G1N0"},           {401, "G1N1"},
        {3299, "No Object"},  // group 29 starts in the zeros: no name
        {3300, "No Object"},  // past the last group
        {-1, "No Object"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(star_name(c.star), c.name) << c.star;

    // A block without a single name start: the walk ends at the block's end.
    std::fill(block.begin(), block.end(), 0x41);
    EXPECT_EQ(star_name(350), "No Object");
    EXPECT_EQ(star_name(300), std::string(30, 'A'));  // nothing ends it: all 30 bytes
    buffers.names_block = nullptr;
    EXPECT_EQ(star_name(300), "No Object");
    EXPECT_EQ(star_name(9), "Betelgeuse");
}

TEST(StarName, TheListedStars)
{
    for (int n : {0, 231})
        EXPECT_TRUE(is_listed_star(n)) << n;
    for (int n : {127, 238, 3000})
        EXPECT_FALSE(is_listed_star(n)) << n;
}

namespace {

// A view centred on star n with its drawing centre moved to (x, y): the star
// lands there.
void star_at(int n, int x, int y)
{
    aim_projection_at(builtin_stars[n]);
    disp.centre_x = static_cast<std::int16_t>(x);
    disp.centre_y = static_cast<std::int16_t>(y);
}

}  // namespace

TEST(StarLabels, NumbersMoveLeftByTheirDigits)
{
    test_bitmap bm;
    set_colour(10);
    const struct {
        int star, shift;
        const char* text;
    } cases[] = {{8, 2, "9"}, {98, 5, "99"}, {998, 8, "999"}, {999, 0, "1000"}};
    for (const auto& c : cases) {
        clear_bitmap();
        star_at(c.star, 400, 300);
        draw_star_number(c.star);
        const int n = static_cast<int>(std::string(c.text).size());
        EXPECT_EQ(read_small(400 - c.shift, 303, n), c.text) << c.star;
    }
}

TEST(StarLabels, NamesCentredBelowAndLeftOutNearTheLeftEdge)
{
    test_bitmap bm;
    // Betelgeuse (star 9), 10 letters: small names 60 pixels wide, large 80.
    // A small name must start right of x 0; a large one, like all 8x8
    // text, inside the visible window.
    for (int style : {2, 3}) {
        SCOPED_TRACE(style);
        vs.star_label_style = static_cast<std::uint8_t>(style);
        const int half = (style == 2 ? 3 : 4) * 10;
        const int first = style == 2 ? 1 : disp.window_x;
        const auto read = [&](int x, int y) {
            return style == 2 ? read_small(x, y, 10) : read_big(x, y, 10);
        };
        const std::string name = style == 2 ? "BETELGEUSE" : "Betelgeuse";
        clear_bitmap();
        star_at(9, 400, 300);
        draw_star_labels(10);
        EXPECT_EQ(read(400 - half, 302), name);
        clear_bitmap();
        star_at(9, first + half - 1, 300);
        draw_star_labels(10);
        EXPECT_TRUE(test_bitmap::pixels(disp.plane_d, 290, 320).empty());
        clear_bitmap();
        star_at(9, first + half, 300);
        draw_star_labels(10);
        EXPECT_EQ(read(first, 302), name);
    }
    EXPECT_EQ(glyphs.opaque, 1);
}

TEST(StarLabels, ListedStarsInColourNine)
{
    test_bitmap bm;
    vs.star_label_style = 2;
    star_at(0, 400, 300);  // Sirius, listed
    draw_star_labels(1);
    EXPECT_EQ(test_bitmap::colour_at(400 - 18 + 2, 302 + 2) & 9, 9);
    clear_bitmap();
    star_at(2, 400, 300);  // Arcturus, not listed
    draw_star_labels(3);
    EXPECT_EQ(read_small(400 - 24, 302, 8), "ARCTURUS");
    bool any_nine = false;
    for (const auto& p : test_bitmap::pixels(disp.plane_a, 300, 310))
        any_nine |= test_bitmap::colour_at(p.first, p.second) == 9;
    EXPECT_FALSE(any_nine);
}

TEST(ConstellationNames, ThreeStyles)
{
    test_bitmap bm;
    const int orion = 59;
    const std::string full = "Orion";
    for (int style : {1, 2, 3}) {
        SCOPED_TRACE(style);
        clear_bitmap();
        vs.con_label_style = static_cast<std::uint8_t>(style);
        aim_projection_at(con_label_points[orion]);
        draw_constellation_names();
        const int x = disp.centre_x, y = disp.centre_y + 4;
        if (style == 1)
            EXPECT_EQ(read_small(x - 8, y, 3), "ORI");
        else if (style == 2)
            EXPECT_EQ(read_small(x - 15, y, 5), "ORION");
        else
            EXPECT_EQ(read_big(x - 20, y, 5), full);
    }
}

// A whole sky: the labels of the brightest stars stand where the
// independent projection puts their stars.
TEST(StarLabels, BesideTheirStarsInAWholeSky)
{
    test_bitmap bm;
    evening_sky();
    vs.star_labels_on = 1;
    vs.star_label_style = 3;
    vs.star_label_level = 1;  // the first 7
    vs.con_labels_on = 0;
    draw_labels();
    int seen = 0;
    for (int n = 0; n < 7; ++n) {
        double x, y;
        if (!skytest::forward_point(skytest::dir_of(builtin_stars[n]), x, y) || x < 100 ||
            x > 760 || y < 80 || y > 560)
            continue;
        const std::string name = star_name(n);
        const int x0 = static_cast<int>(std::lround(x)) - 4 * static_cast<int>(name.size());
        const int y0 = static_cast<int>(std::lround(y)) + 2;
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx)
                found = read_big(x0 + dx, y0 + dy, static_cast<int>(name.size())) == name;
        EXPECT_TRUE(found) << name;
        ++seen;
    }
    EXPECT_GE(seen, 2);  // Sirius, Rigel and Betelgeuse stand in this view
}
