// The guidelines of the main catalogue file: 87 polylines, drawn to the
// edge of the bitmap.
#include "planetarium/layers/guidelines.h"

#include "planetarium/data/guideline_index.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/projection.h"
#include "planetarium/state/state.h"

// Decodes the whole point table into a local array, then draws one slice of it per guideline,
// solid or dotted; without the table nothing is drawn.
void draw_guidelines()
{
    if (!vs.guidelines_on || !buffers.guideline_table)
        return;
    star_point points[GUIDELINE_POINTS];
    for (int i = 0; i < GUIDELINE_POINTS; ++i)
        points[i] = star_point_from_bytes(buffers.guideline_table + 6 * i);
    set_colour(vs.guideline_colour);
    for (int i = 0; i < guideline_count; ++i) {
        const int first = guideline_index[i];
        // The next line's start marks this one's end, so the index needs one entry beyond the last
        // line. Starts 0 and 12 give 11 steps over points 0-11.
        const int steps = guideline_index[i + 1] - first - 1;
        (vs.guidelines_dotted ? draw_polyline_dotted : draw_polyline)(points + first, steps);
    }
}
