// Frame, centre ellipse and field circles in outline_colour. A figure of
// 400 pixels radius or more is left out.
#include "planetarium/layers/frame_circles.h"

#include "planetarium/layers/layers.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/raster.h"

namespace {

// Width and height less one: the printed area, else the screen.
frame_rect frame_extent()
{
    // The printer type is tested before the screen kind, because a print also changes screen_kind.
    // Types 4 and 5 have no extent of their own and take that of the kind set for them: SVGA for
    // the laser, VGA for colour.
    const int printer = run.printer_type;
    if (printer == 1 || printer == 2)
        return {0, 0, 719, 479};
    if (printer == 3)
        return {0, 0, 599, 479};
    switch (disp.screen_kind) {
        case SCREEN_SVGA:
            return {0, 0, 799, 599};
        case SCREEN_EGA:
            return {0, 0, 639, 349};
        case SCREEN_CGA:
            return {0, 0, 639, 199};
        case SCREEN_HERCULES:
            return {0, 0, 719, 347};
        default:
            return {0, 0, 639, 479};
    }
}

void draw_circle(float a)
{
    // Only the horizontal radius is tested; both radii lose their fraction in the casts.
    if (a < 400.0f)
        draw_ellipse(disp.centre_x, disp.centre_y, static_cast<int>(a),
                     static_cast<int>(vertical_radius(a)));
}

}  // namespace

float vertical_radius(float a)
{
    float b = a;
    switch (disp.screen_kind) {
        case SCREEN_EGA:
            b = a * 0.7291667f;
            break;
        case SCREEN_CGA:
            b = a * 0.4166667f;
            break;
        case SCREEN_HERCULES:
            b = a * 0.6444f;
            break;
        default:
            break;
    }
    // Both corrections multiply: on EGA with an aspect factor of 1.0, a radius of 100 becomes
    // 72.9.
    return b * run.aspect_factor;
}

frame_rect outline_frame()
{
    const frame_rect e = frame_extent();
    // The extents are already one less than the size, so a plain sum gives the last pixel
    // included: window_x 10 on VGA runs to 649.
    return {disp.window_x, disp.window_y, disp.window_x + e.x1, disp.window_y + e.y1};
}

field_radii field_circle_radii()
{
    field_radii r{};
    if (!vs.circles_on)
        return r;
    constexpr double factors[3] = {5.22, 5.22 * 0.5, 5.22 * 2.0};
    // Chosen radii are packed without gaps, so an index into a is not a bit number: circle_set 5
    // at zoom_scale 1 gives 5.22 and 10.44 with count 2.
    for (int bit = 0; bit < 3; ++bit)
        if (vs.circle_set & (1 << bit))
            r.a[r.count++] = static_cast<float>(run.zoom_scale * factors[bit]);
    return r;
}

void draw_frame_and_circles()
{
    set_colour(vs.outline_colour);
    // Bits 0 and 1 are independent; mode 3 draws both the frame and the ellipse.
    if (vs.outline_mode & 1) {
        const frame_rect f = outline_frame();
        draw_line_xy(f.x0, f.y0, f.x1, f.y0);
        draw_line_xy(f.x0, f.y0, f.x0, f.y1);
        draw_line_xy(f.x1, f.y1, f.x0, f.y1);
        draw_line_xy(f.x1, f.y1, f.x1, f.y0);
    }
    // At zoom_scale 1 the radius is 301, but in view mode 1 it is 451.5, which draw_circle leaves
    // out.
    if (vs.outline_mode & 2)
        draw_circle(
            static_cast<float>(301.0f * run.zoom_scale * (vs.view_mode == 1 ? 1.5f : 1.0f)));
    const field_radii r = field_circle_radii();
    for (int i = 0; i < r.count; ++i)
        draw_circle(r.a[i]);
}
