// The Milky Way: style 1 dotted outlines; style 0 solid outlines left in
// plane D; styles 2 and 3 outlines, the drawing rows' frame and the limb
// ellipse as walls in plane D, the regions around the seeds filled into
// planes B and C, then the walls (and plane A, the fill's scratch) cleared.
#include "planetarium/layers/milky_way.h"

#include "planetarium/data/milky_way.h"
#include "planetarium/devices/pointer.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/bitmap.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/raster.h"
#include "planetarium/state/state.h"

namespace {

const star_point* outline(int i)
{
    const star_point* p = milky_way_outlines;
    for (int k = 0; k < i; ++k)
        p += milky_way_outline_points[k];
    return p;
}
int steps(int i) { return milky_way_outline_points[i] - 1; }

void outlines(void (*draw)(const star_point*, int), int first, int second)
{
    draw(outline(first), steps(first));
    draw(outline(second), steps(second));
}

}  // namespace

void fill_milky_way(int group, int count)
{
    const star_point* seeds = milky_way_seeds + (group == 0 ? 0 : milky_way_bright_seeds);
    const int top = disp.screen_kind == SCREEN_SVGA ? 1 : 37;
    const int bottom = disp.screen_kind == SCREEN_SVGA ? 623 : 587;
    const projector p = current_projector(false);
    for (int i = 0; i < count; ++i) {
        const point16 q = project(p, projection_kind::window, seeds[i]);
        if (q.y == REJECTED || q.x < 1 || q.x > 831)
            continue;
        if (test_pixel(q.x, q.y))
            continue;
        if (q.y < top || q.y > bottom)
            continue;
        flood_fill(q.x, q.y, -1, q.x, q.x);
    }
}

wall_radii milky_way_wall_radii()
{
    const float a = 301.0f * run.zoom_scale * 1.5f;
    float b = a * run.aspect_factor;
    if (disp.screen_kind == SCREEN_EGA)
        b = b * 0.7291667f;
    return {a, b};
}

bool milky_way_wall_drawn(float a)
{
    return a < (disp.screen_kind == SCREEN_SVGA ? 700.0f : 640.0f);
}

void draw_milky_way()
{
    if (!vs.milky_way_on)
        return;
    if (vs.cursor_mode)
        move_mouse_cursor();
    if (vs.milky_way_style == 1) {
        set_colour(6);
        outlines(draw_polyline_dotted, 1, 0);
        set_colour(8);
        outlines(draw_polyline_dotted, 2, 3);
        return;
    }
    set_colour(16);
    outlines(draw_clipped_outline, 1, 0);
    // The colour printer fills both groups into one plane: the inner
    // outlines would only cut the band into pieces.
    if (run.printer_type != 5)
        outlines(draw_clipped_outline, 2, 3);
    if (vs.milky_way_style == 0)
        return;

    const wall_radii r = milky_way_wall_radii();
    draw_plane_frame();
    if (milky_way_wall_drawn(r.a))
        draw_ellipse(disp.centre_x, disp.centre_y, static_cast<int>(r.a), static_cast<int>(r.b));

    disp.plane_slots[0] = disp.plane_b;
    disp.plane_slots[4] = disp.plane_slots[5] = disp.plane_d;
    const std::int16_t depth_limit = proj.depth_limit;
    proj.depth_limit = 1000;
    fill_milky_way(0, milky_way_bright_seeds);
    if (run.printer_type != 5)
        disp.plane_slots[0] = disp.plane_c;
    fill_milky_way(1, milky_way_faint_seeds);
    proj.depth_limit = depth_limit;

    outlines(draw_polyline, 2, 3);
    clear_plane(disp.plane_d);
    clear_plane(disp.plane_a);
}
