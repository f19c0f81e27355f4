// The constellation figures in eight groups drawn cumulatively; a line is
// drawn only when both its ends lie inside the clip window.
#include "planetarium/layers/constellation_lines.h"

#include "planetarium/data/constellation_lines.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/raster.h"
#include "planetarium/state/state.h"

// Indexed by group number from 0, so it needs an entry for each group drawn.
const std::uint8_t line_set_colours[8] = {7, 7, 7, 5, 5, 1, 1, 1};

void draw_constellation_lines()
{
    const projector p = current_projector(false);
    // A setting of 3 draws groups 0, 1 and 2, and 0 draws nothing; a setting above the number of
    // groups is held to that number.
    const int groups = vs.con_line_set < line_set_count ? vs.con_line_set : line_set_count;
    for (int g = 0; g < groups; ++g) {
        set_colour(line_set_colours[g]);
        void (*line)(int, int, int, int) =
            g == line_set_count - 1 ? draw_line_dotted_xy : draw_line_xy;
        // Each group ends where the next begins, so line_set_starts needs one more entry after the
        // last group.
        for (int r = line_set_starts[g]; r < line_set_starts[g + 1]; ++r) {
            // A rejected end is marked in y alone, so x is not tested.
            const point16 a = project(p, projection_kind::window, constellation_lines[r].from);
            if (a.y == REJECTED)
                continue;
            const point16 b = project(p, projection_kind::window, constellation_lines[r].to);
            if (b.y == REJECTED)
                continue;
            line(a.x, a.y, b.x, b.y);
        }
    }
}
