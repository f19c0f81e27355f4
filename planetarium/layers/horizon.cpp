// The horizon layer: the ring with the compass words where its points fall,
// or looking straight up an ellipse with the words round it; then the zenith
// symbol and the altitude ticks.
#include "planetarium/layers/horizon.h"

#include "planetarium/layers/frame_circles.h"
#include "planetarium/layers/layers.h"
#include "planetarium/render/colours.h"
#include "planetarium/render/projection.h"
#include "planetarium/render/raster.h"
#include "planetarium/render/text.h"
#include "planetarium/sky/vectors.h"
#include "planetarium/state/state.h"
#include "planetarium/view/sky_state.h"

#include <cmath>

const char* const compass_words[8] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

namespace {

star_point scaled_point(vec3 v)
{
    return {static_cast<std::int16_t>(v.x * 32760.0f), static_cast<std::int16_t>(v.y * 32760.0f),
            static_cast<std::int16_t>(v.z * 32760.0f)};
}

// Zenith symbol and altitude ticks: the glyph's top-left corner 3 left of
// and 4 above the point, when that lies inside the drawing.
void mark_at(star_point s, int glyph)
{
    const point16 q = project_window(s);
    if (q.y == REJECTED)
        return;
    const int x = q.x - 3, y = q.y - 4;
    if (x > 0 && y > 0 && y < 616) {
        text_cursor = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        draw_glyph(glyph);
    }
}

// NE, SE, SW and NW stand 4 pixels further left than the one-letter words.
int word_shift(int d) { return d % 2 ? 4 : 0; }

void draw_ring()
{
    draw_polyline(horizon.ring, HORIZON_POINTS - 1);
    for (int d = 0; d < 8; ++d) {
        const point16 q = project_window(horizon.ring[18 * d]);
        if (q.y != REJECTED)
            draw_text_at(q.x - 3 - word_shift(d), q.y + 4, compass_words[d]);
    }
}

// Looking straight up the horizon is an ellipse round the drawing centre.
void draw_zenith_view()
{
    const float a = 451.0f * run.zoom_scale;
    const float b = vertical_radius(a);
    if (a < 400.0f)
        draw_ellipse(disp.centre_x, disp.centre_y, static_cast<int>(a), static_cast<int>(b));
    for (int d = 0; d < 8; ++d) {
        double w = vs.direction - 45.0 * d + 90.0;
        if (w < 0.0)
            w += 360.0;
        if (w >= 360.0)
            w -= 360.0;
        const double c = a * std::cos(w * rad_per_deg_value);
        const double x0 = vs.mirror_on ? disp.centre_x - c : disp.centre_x + c;
        const int x = static_cast<int>(x0 - 3.0) - word_shift(d);
        const int y = static_cast<int>(b * std::sin(w * rad_per_deg_value) + disp.centre_y + 4.0);
        if (x > 0 && x < 800 && y > 0 && y < 600)
            draw_text_at(x, y, compass_words[d]);
    }
}

}  // namespace

void draw_horizon()
{
    if (!vs.horizon_on)
        return;
    set_colour(vs.mirror_on ? 15 : 13);
    glyphs.opaque = 0;
    if (vs.elevation < 89.9f)
        draw_ring();
    else
        draw_zenith_view();
    if (vs.horizon_style > 1)
        mark_at(scaled_point(frames.zenith), 128);
    if (vs.horizon_style > 2) {
        for (int h = 15; h <= 75; h += 15) {
            vec3 v;
            vec3_cos_sin(v, h * rad_per_deg_value, frames.view_heading, frames.zenith);
            mark_at(scaled_point(v), 129);
        }
    }
    glyphs.opaque = 1;
}
