// The guidelines: the polylines of the table drawn step by step, none
// joined to the next, reaching outside the clip window; none without a table.
#include "planetarium/layers/guidelines.h"

#include "planetarium/data/guideline_index.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/projection.h"
#include "planetarium/tests/support/sky_lines_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(Guidelines, FollowTheTableToTheBitmapEdge)
{
    sky_lines_bitmap b(SCREEN_SVGA, 25.0f);
    sky_lines_bitmap::aim_at(0.0, 0.0);
    // A table of known polylines, each a run of points along a parallel;
    // polyline 0 begins at a point in column 2, outside the clip window.
    std::vector<star_point> points(GUIDELINE_POINTS);
    for (int i = 0; i < guideline_count; ++i)
        for (int p = guideline_index[i]; p < guideline_index[i + 1]; ++p)
            points[p] =
                star_point_from_ra_dec_deg(0.5 * (p - guideline_index[i]) - 10.0, -10.0 + 0.2 * i);
    double ra = 0.0;
    while (project_bitmap(star_point_from_ra_dec_deg(ra, -10.0)).x > 2)
        ra += 0.01;
    points[0] = star_point_from_ra_dec_deg(ra, -10.0);
    ASSERT_NE(project_bitmap(points[0]).y, REJECTED);
    std::vector<std::uint8_t> table(6 * GUIDELINE_POINTS);
    for (int p = 0; p < GUIDELINE_POINTS; ++p)
        star_point_to_bytes(points[p], table.data() + 6 * p);

    for (int shown = 0; shown < 2; ++shown) {
        clear_bitmap();
        buffers.guideline_table = shown ? table.data() : nullptr;
        vs.guidelines_on = 1;
        vs.guideline_colour = 11;
        draw_guidelines();
        const auto pixels = sky_lines_bitmap::drawn();
        if (!shown) {
            EXPECT_TRUE(pixels.empty()) << "no table, no guidelines";
            continue;
        }
        // Every pixel lies on a step of a polyline, never on the step that
        // would join one polyline to the next.
        std::vector<std::pair<point16, point16>> steps;
        for (int i = 0; i < guideline_count; ++i)
            for (int p = guideline_index[i]; p + 1 < guideline_index[i + 1]; ++p) {
                const point16 a = project_bitmap(points[p]), c = project_bitmap(points[p + 1]);
                if (a.y != REJECTED && c.y != REJECTED)
                    steps.push_back({a, c});
            }
        bool edge = false;
        for (const auto& [at, colour] : pixels) {
            EXPECT_EQ(colour, 11);
            edge = edge || at.first < 4;
            double best = 1e9;
            for (const auto& [a, c] : steps)
                best = std::min(best, segment_distance(at.first, at.second, a.x, a.y, c.x, c.y));
            ASSERT_LE(best, 1.0) << at.first << "," << at.second;
        }
        EXPECT_TRUE(edge) << "guidelines reach outside the clip window";
    }
}

}  // namespace
