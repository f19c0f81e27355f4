// The grid layer: the switch from segments to polylines, the colours of the
// coarse and fine grid, the dotted forms, the ecliptic.
#include "planetarium/layers/grid.h"

#include "planetarium/layers/layers.h"
#include "planetarium/render/projection.h"
#include "planetarium/tests/support/sky_lines_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(GridForm, SegmentsUntilZoom38ExceptOnSvga)
{
    // The limit is strict: 38.0 still gives segments and 38.1 polylines. SVGA uses polylines even
    // at zoom 1.
    struct form_case {
        std::uint8_t kind;
        float zoom;
        bool polylines;
    } cases[] = {
        {SCREEN_VGA, 38.0f, false}, {SCREEN_VGA, 38.1f, true},       {SCREEN_EGA, 38.0f, false},
        {SCREEN_EGA, 60.0f, true},  {SCREEN_SVGA, 1.0f, true},       {SCREEN_SVGA, 38.0f, true},
        {SCREEN_CGA, 10.0f, false}, {SCREEN_HERCULES, 130.0f, true},
    };
    for (const form_case& c : cases) {
        EXPECT_EQ(grid_in_polylines(c.kind, c.zoom), c.polylines) << int(c.kind) << " " << c.zoom;

        // On the bitmap: meridian 0 near the equator, slots 34-35 are one
        // drawn pair; the step 35-36 below it shows only in polylines.
        if (c.kind != SCREEN_VGA && c.kind != SCREEN_SVGA)
            continue;
        sky_lines_bitmap b(c.kind, c.zoom);
        vs.ra_dec_on = 1;
        vs.ra_dec_fine = 0;
        sky_lines_bitmap::aim_at(0.5, 0.0);
        draw_grid();
        // The two probes sit on meridian 0, 1.25 degrees either side of the equator: the upper one
        // inside step 34-35, the lower one inside step 35-36. The upper must be inked in both
        // forms, which shows that an empty lower probe is a gap and not a missing meridian.
        const point16 drawn_step = project_bitmap(star_point_from_ra_dec_deg(0.0, 1.25));
        const point16 gap_step = project_bitmap(star_point_from_ra_dec_deg(0.0, -1.25));
        EXPECT_FALSE(sky_lines_bitmap::colours_near(drawn_step.x, drawn_step.y).empty());
        EXPECT_EQ(sky_lines_bitmap::colours_near(gap_step.x, gap_step.y).empty(), !c.polylines)
            << int(c.kind) << " " << c.zoom;
    }
}

TEST(GridColours, CoarseGridIsGreyUnderTheFineGrid)
{
    // The coarse grid turns from 6 to 8 as soon as the fine grid is switched on, even when the
    // fine blocks are not allocated. In that third row the coarse grid is therefore grey with no
    // fine line beside it.
    struct colour_case {
        bool fine, grids_fine_allocated;
        int coarse, fine_colour;  // 0: none drawn
    } cases[] = {{false, true, 6, 0}, {true, true, 8, 6}, {true, false, 8, 0}};
    for (const colour_case& c : cases) {
        sky_lines_bitmap b(SCREEN_SVGA, 12.5f);
        vs.ra_dec_on = 1;
        vs.ra_dec_fine = c.fine;
        buffers.grids_allocated[1] = c.grids_fine_allocated;
        sky_lines_bitmap::aim_at(7.5, 11.25);
        draw_grid();
        // Meridian 0 belongs to the coarse grid and meridian 15 to the fine one alone. The view is
        // centred halfway between them, at 7.5.
        const point16 coarse = project_bitmap(star_point_from_ra_dec_deg(0.0, 11.25));
        const point16 fine = project_bitmap(star_point_from_ra_dec_deg(15.0, 11.25));
        // Gives the colour when exactly one is near the point, and 0 for none or several, so a
        // coarse line mixed with another colour fails.
        auto only = [](std::map<int, int> m) { return m.size() == 1 ? m.begin()->first : 0; };
        EXPECT_EQ(only(sky_lines_bitmap::colours_near(coarse.x, coarse.y)), c.coarse);
        EXPECT_EQ(only(sky_lines_bitmap::colours_near(fine.x, fine.y)), c.fine_colour);
    }
}

TEST(GridColours, EclipticInColourOneWhateverTheGrid)
{
    sky_lines_bitmap b(SCREEN_VGA, 10.0f);
    vs.ecliptic_on = 1;
    sky_lines_bitmap::aim_at(90.0, 23.4);  // the solstice point
    draw_grid();
    const auto pixels = sky_lines_bitmap::drawn();
    // Without a minimum count the colour loop would pass on an empty bitmap.
    ASSERT_GT(pixels.size(), 100u);
    for (const auto& [at, colour] : pixels)
        ASSERT_EQ(colour, 1);
    // The ecliptic reaches its highest declination, 23.445788, at right ascension 90, so this
    // point of the line is known without reading the layer's own data.
    const point16 solstice = project_bitmap(star_point_from_ra_dec_deg(90.0, 23.445788));
    EXPECT_FALSE(sky_lines_bitmap::colours_near(solstice.x, solstice.y).empty());
}

// Dotted lines keep about every other pixel of the solid ones.
TEST(GridForm, DottedGridAndEclipticDrawHalfTheSolidPixels)
{
    for (int layer = 0; layer < 2; ++layer) {
        std::map<std::pair<int, int>, int> solid, dotted;
        for (int dots = 0; dots < 2; ++dots) {
            sky_lines_bitmap b(SCREEN_SVGA, 12.5f);
            (layer == 0 ? vs.ra_dec_on : vs.ecliptic_on) = 1;
            // Both dotted flags are set together; only the layer switched on above is affected by
            // its own.
            vs.ra_dec_dotted = vs.ecliptic_dotted = static_cast<std::uint8_t>(dots);
            sky_lines_bitmap::aim_at(80.0, 20.0);
            draw_grid();
            (dots ? dotted : solid) = sky_lines_bitmap::drawn();
        }
        ASSERT_GT(solid.size(), 500u);
        for (const auto& [at, colour] : dotted)
            EXPECT_TRUE(solid.count(at)) << at.first << "," << at.second;
        // The bounds are whole numbers and strict: 1000 solid pixels allow 401 to 599 dotted ones.
        EXPECT_GT(dotted.size(), solid.size() * 4 / 10);
        EXPECT_LT(dotted.size(), solid.size() * 6 / 10);
    }
}

TEST(GridLayer, LeavesTheCatalogueProjectionSet)
{
    sky_lines_bitmap b;
    vs.ra_dec_on = 1;
    sky_lines_bitmap::aim_at(30.0, 10.0);
    // A date frame turned away from the catalogue frame.
    frames.view_left_of_date = {0.0f, 1.0f, 0.0f};
    frames.view_up_of_date = {0.0f, 0.0f, 1.0f};
    frames.view_centre_of_date = {1.0f, 0.0f, 0.0f};
    // Starting from the of-date projection means the layer has to set the catalogue one itself;
    // leaving the projection untouched would fail.
    set_projection(frames.view_left_of_date, frames.view_up_of_date, frames.view_centre_of_date);
    draw_grid();
    // The copy has to be taken before the next call, which overwrites the shared projection with
    // the expected values. Both go through the same function with the same vectors, so the
    // comparison can be exact.
    const projection_setup after = proj;
    set_projection(frames.view_left, frames.view_up, frames.view_centre);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(after.view_matrix[i], proj.view_matrix[i]);
    EXPECT_EQ(after.depth_limit, proj.depth_limit);
}

TEST(GridLayer, NothingWithoutTheCoarseBlocks)
{
    sky_lines_bitmap b;
    vs.ra_dec_on = 1;
    vs.ra_dec_fine = 1;
    // Entry 0 stands for the coarse blocks and entry 1 for the fine ones. With both cleared, the
    // two grid switches alone must draw nothing.
    buffers.grids_allocated[0] = buffers.grids_allocated[1] = 0;
    sky_lines_bitmap::aim_at(0.0, 0.0);
    draw_grid();
    EXPECT_TRUE(sky_lines_bitmap::drawn().empty());
}

}  // namespace
