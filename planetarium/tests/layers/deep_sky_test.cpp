// The Messier and NGC marks: symbol and number placed around the object,
// the objects of each messier_level, and the marks left out at the edge.
#include "planetarium/layers/deep_sky.h"

#include "planetarium/data/messier.h"
#include "planetarium/data/ngc.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/text.h"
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

// The list has no entry for M102, so numbers above it move down one place: M101 is index 100, M103
// is 101 and M110 is 108. Passing 102 would give 100, the index of M101.
int list_index_of_messier(int m) { return m <= 101 ? m - 1 : m - 2; }

// Is the mark of the object centred on the view drawn?
bool mark_at_centre(int glyph)
{
    // The symbol is an 8 by 8 glyph that starts 4 pixels left of and above its object. The answer
    // only means something once the projection has been aimed at that object.
    return read_big(disp.centre_x - 4, disp.centre_y - 4, 1) == std::string(1, char(glyph));
}

}  // namespace

TEST(DeepSky, MessierNumbersSkipM102)
{
    // Both sides of the gap are checked, since a slip there would misname each later object.
    EXPECT_EQ(messier_number(0), 1);
    EXPECT_EQ(messier_number(100), 101);
    EXPECT_EQ(messier_number(101), 103);
    EXPECT_EQ(messier_number(108), 110);
}

TEST(DeepSky, SymbolAroundTheObjectAndItsNumberBelow)
{
    test_bitmap bm;
    vs.deep_sky_labels_on = 1;
    set_colour(3);
    const struct {
        bool messier;
        int index;
        int glyph;
        std::string label;
        // 3 pixels for each further digit: M104 has two, so its label starts at centre_x - 14 - 6,
        // 20 pixels left of the object.
        int shift;  // further left for the digits past the first
    } cases[] = {
        {true, list_index_of_messier(1), 180, "M1", 0},
        {true, list_index_of_messier(42), 180, "M42", 3},
        {true, list_index_of_messier(104), 131, "M104", 6},
        {true, list_index_of_messier(110), 130, "M110", 6},
        {false, 39, 131, "N5005", 9},  // NGC 5005
        {false, 18, 180, "N40", 3},    // NGC 40
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case draws at the centre of the view, so a mark left from the case before could be
        // read back as this one.
        clear_bitmap();
        aim_projection_at(c.messier ? messier_points[c.index] : ngc_points[c.index]);
        if (c.messier)
            draw_messier_object(c.index);
        else
            draw_ngc_object(c.index);
        EXPECT_TRUE(mark_at_centre(c.glyph));
        EXPECT_EQ(read_small(disp.centre_x - 14 - c.shift, disp.centre_y + 6,
                             static_cast<int>(c.label.size())),
                  c.label);
    }
    // Without the deep-sky labels only the symbol.
    vs.deep_sky_labels_on = 0;
    clear_bitmap();
    aim_projection_at(messier_points[41]);
    draw_messier_object(41);
    EXPECT_TRUE(mark_at_centre(180));
    // The symbol's cell ends at centre_y + 3 and a label would start at centre_y + 6, so ink in
    // these rows could only come from a label.
    EXPECT_TRUE(test_bitmap::pixels(disp.plane_d, disp.centre_y + 5, disp.centre_y + 12).empty());
}

TEST(DeepSky, LeftOutWhenTheSymbolWouldStartAtTheEdge)
{
    test_bitmap bm;
    set_colour(3);
    aim_projection_at(messier_points[41]);
    disp.centre_x = 4;  // the symbol would start at x 0
    draw_messier_object(41);
    EXPECT_TRUE(test_bitmap::pixels(disp.plane_d).empty());
    // The symbol now starts at x 1, the first column where it is drawn. No clearing is needed
    // between the two draws because the first left the bitmap empty.
    disp.centre_x = 5;
    draw_messier_object(41);
    EXPECT_FALSE(test_bitmap::pixels(disp.plane_d).empty());
}

TEST(DeepSky, LevelsChooseTheObjects)
{
    test_bitmap bm;
    // Draws the whole layer but looks only at the centre, so the other objects of the level don't
    // affect the answer. The level set here stays in vs after the call.
    const auto drawn = [](int level, star_point at, int glyph) {
        clear_bitmap();
        vs.messier_level = static_cast<std::uint8_t>(level);
        aim_projection_at(at);
        draw_deep_sky();
        return mark_at_centre(glyph);
    };
    const star_point m42 = messier_points[list_index_of_messier(42)];
    const star_point m57 = messier_points[list_index_of_messier(57)];
    const star_point m104 = messier_points[list_index_of_messier(104)];
    const star_point m83 = messier_points[list_index_of_messier(83)];
    const star_point ngc7293 = ngc_points[4];
    // Apart from M42, each object is tried at the last level without it and at the first one with
    // it, which pins down where it comes in.
    EXPECT_TRUE(drawn(1, m42, 180));
    EXPECT_FALSE(drawn(1, m57, 180));  // the second dozen
    EXPECT_TRUE(drawn(2, m57, 180));
    EXPECT_FALSE(drawn(1, m104, 131));
    EXPECT_TRUE(drawn(2, m104, 131));  // the last bright object is M104
    EXPECT_FALSE(drawn(2, m83, 131));
    EXPECT_TRUE(drawn(3, m83, 131));
    EXPECT_FALSE(drawn(3, ngc7293, 180));
    EXPECT_TRUE(drawn(4, ngc7293, 180));
    // The switch overrides the level: M42 belongs even to level 1, yet nothing is drawn at 4.
    vs.messier_on = 0;
    EXPECT_FALSE(drawn(4, m42, 180));
    EXPECT_EQ(glyphs.opaque, 1);
}

// A whole sky: every Messier mark that stands clear of the others sits where
// the independent projection puts its object.
TEST(DeepSky, MarksOnTheirObjectsInAWholeSky)
{
    test_bitmap bm;
    evening_sky();
    vs.messier_level = 3;
    draw_deep_sky();
    std::vector<std::pair<double, double>> at(messier_count);
    std::vector<bool> shown(messier_count);
    // The order of the tests matters: the position is looked at only when the projection
    // succeeded. The margin of 20 pixels keeps out marks that the edge rule could drop.
    for (int i = 0; i < messier_count; ++i)
        shown[i] =
            skytest::forward_point(skytest::dir_of(messier_points[i]), at[i].first, at[i].second) &&
            at[i].first > 20 && at[i].first < 810 && at[i].second > 20 && at[i].second < 600;
    int checked = 0;
    for (int i = 0; i < messier_count; ++i) {
        bool clear = shown[i];
        // Two 8-pixel cells can touch up to about 11.3 pixels apart along the diagonal, so beyond
        // 12 no neighbour's symbol can spoil the glyph.
        for (int j = 0; j < messier_count && clear; ++j)
            clear = j == i || !shown[j] ||
                    std::hypot(at[i].first - at[j].first, at[i].second - at[j].second) > 12;
        if (!clear)
            continue;
        const int m = messier_number(i);
        // Glyphs are stored by Messier number, not by list index: M103 is list index 101 but glyph
        // 102.
        const std::string glyph(1, char(messier_glyphs[m - 1]));
        bool found = false;
        // One pixel of play either way, as the two projections may round differently.
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx)
                found = read_big(static_cast<int>(std::lround(at[i].first)) - 4 + dx,
                                 static_cast<int>(std::lround(at[i].second)) - 4 + dy, 1) == glyph;
        EXPECT_TRUE(found) << "M" << m;
        ++checked;
    }
    // Crowded or hidden objects are skipped without failing, so without this floor the test could
    // pass having compared nothing.
    EXPECT_GE(checked, 10);
}
