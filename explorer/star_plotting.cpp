// Star plotting: the plotters are not built yet. Clearing the planes is
// what every presentation needs, so it is here already.
#include "explorer/star_plotting.h"

#include <cstring>

#include "explorer/state.h"

static void clear_planes_in_use() {
    const int planes = display_kind == 1 ? 4 : 3;
    for (int p = 0; p < planes; ++p)
        if (off_screen_planes[p]) std::memset(off_screen_planes[p], 0, plane_bytes);
}

void plot_stars_386() {}
void plot_stars_8086() {}
void clear_planes_386() { clear_planes_in_use(); }
void clear_planes_8086() { clear_planes_in_use(); }
