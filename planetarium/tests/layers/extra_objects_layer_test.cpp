// The extra objects on the sky: glyph 180 centred on each object in colour
// 15, the name below it only with the deep-sky labels, nothing for an object
// whose symbol would start at the bitmap's edge, nothing with the deep-sky
// symbols off.
#include "planetarium/layers/extra_objects_layer.h"

#include "planetarium/layers/layers.h"
#include "planetarium/render/fonts.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/text.h"
#include "planetarium/stars/extra_objects.h"
#include "planetarium/tests/support/bitmap_fixture.h"
#include "planetarium/tests/support/views.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class extra_objects_layer : public testing::Test {
protected:
    test_bitmap bm{SCREEN_SVGA};
    void SetUp() override
    {
        parse_extra_objects("5.5,-5.4,Nebula\n6.5 -1.0 Far_Away\n", extras);
        ASSERT_EQ(extras.extra_count, 2);
        aim_projection_at(extras.extra_points[0]);
    }
    static point16 where(int i) { return project_window(extras.extra_points[i]); }

    // Whether the glyph's ink stands at (x, y) in colour 15 and the rest of
    // its cell is clear.
    static bool glyph_at(int code, int x, int y)
    {
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const bool ink = big_font[static_cast<std::size_t>(8 * code + r)] & (0x80 >> c);
                if (test_bitmap::colour_at(x + c, y + r) != (ink ? 15 : 0))
                    return false;
            }
        return true;
    }
};

TEST_F(extra_objects_layer, SymbolsCentredOnTheObjectsAndNamesOnlyWithLabels)
{
    for (std::uint8_t labels : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(labels));
        std::fill(bm.block.begin(), bm.block.end(), 0);
        vs.deep_sky_labels_on = labels;
        // The extra objects alone, transparent as the deep-sky layer draws
        // them (its Messier marks stand close to these two).
        glyphs.opaque = 0;
        draw_extra_objects();
        glyphs.opaque = 1;
        for (int i = 0; i < 2; ++i) {
            const point16 p = where(i);
            ASSERT_NE(p.y, REJECTED);
            EXPECT_TRUE(glyph_at(180, p.x - 4, p.y - 4)) << i;
            // The name: centred 4 pixels right of the point, from 6 below it.
            const char* name = extras.extra_names[i];
            const int x = p.x + 4 - 4 * static_cast<int>(std::strlen(name)), y = p.y + 6;
            for (std::size_t k = 0; k < std::strlen(name); ++k)
                EXPECT_EQ(
                    glyph_at(static_cast<unsigned char>(name[k]), x + 8 * static_cast<int>(k), y),
                    labels == 1)
                    << name << " " << k;
        }
    }
    EXPECT_EQ(where(0).x, disp.centre_x);
    EXPECT_EQ(where(0).y, disp.centre_y);
}

TEST_F(extra_objects_layer, NothingWithTheDeepSkySymbolsOff)
{
    vs.messier_on = 0;
    vs.deep_sky_labels_on = 1;
    draw_deep_sky();
    EXPECT_TRUE(test_bitmap::pixels(disp.plane_a, 0, BITMAP_ROWS - 1).empty());
}

TEST_F(extra_objects_layer, ASymbolStartingAtTheEdgeIsLeftOut)
{
    // The first object at the drawing centre, moved to column or row 4 or 5.
    struct edge_case {
        int centre_x, centre_y;
        bool drawn;
    } cases[] = {{4, 300, false}, {5, 300, true}, {300, 4, false}, {300, 5, true}};
    extras.extra_count = 1;
    for (const edge_case& c : cases) {
        std::fill(bm.block.begin(), bm.block.end(), 0);
        disp.centre_x = static_cast<std::int16_t>(c.centre_x);
        disp.centre_y = static_cast<std::int16_t>(c.centre_y);
        ASSERT_EQ(where(0).x, c.centre_x);
        draw_extra_objects();
        EXPECT_EQ(test_bitmap::pixels(disp.plane_a, 0, BITMAP_ROWS - 1).empty(), !c.drawn)
            << c.centre_x << "," << c.centre_y;
        if (c.drawn) {
            EXPECT_TRUE(glyph_at(180, c.centre_x - 4, c.centre_y - 4));
        }
    }
}

}  // namespace
