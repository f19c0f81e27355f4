// The pointer over the sky: its ray, the star under it, showing and hiding.
#include "explorer/pointer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "explorer/mouse_driver.h"
#include "explorer/state.h"

namespace {

// Works out what the pointer is on in the sky. track_pointer reads the position once, then derives
// from it both the line of sight and the star whose last projected place is close by; the mouse
// actions use these shared results.
constexpr double ray_scale = 480.0;  // pixels from the centre at sin(angle) 1
constexpr int pointer_reach = 2;     // pixels either way of a star

}  // namespace

void pointer_direction(std::int16_t x, std::int16_t y)
{
    const double dx = x - disp.projection_centre_x;
    double dy = y - disp.projection_centre_y;
    // At 350 lines an offset of 175 becomes 240, so both axes use the same scale.
    if (prog.display_kind == 0)
        dy = dy * 480.0f / 350.0f;  // EGA pixels are taller
    const double r = std::sqrt(dx * dx + dy * dy) / ray_scale;
    const view_frame& f = viewer.viewer_frame;
    dvec3 ray = f.forward;
    // At the exact centre there is no sideways direction and dy / r would divide by zero, so the
    // ray stays forward.
    if (r != 0.0) {
        // r is the sine of the angle off the axis: 240 pixels give 0.5, or 30 degrees. It must not
        // pass 1, where asin gives no number.
        const double a = std::asin(r);
        // Rounding can push the quotient just past 1, hence the clamp. The sign of dx is lost
        // here, so the next line picks the side.
        const double b = std::asin(std::clamp(dy / (r * ray_scale), -1.0, 1.0));
        const dvec3 right = dx < 0 ? dvec3_negated(f.right) : f.right;
        dvec3 toward{};
        dvec3_cos_sin(toward, b, right, f.down);
        dvec3_cos_sin(ray, a, f.forward, toward);
    }
    dvec3_normalise(ray);
    viewer.pointer_ray = ray;
}

std::int16_t star_under_pointer(std::int16_t x, std::int16_t y)
{
    if (!work.brightness_class)
        return no_star;
    // The lowest star number wins when several are in reach, not the closest star.
    for (int i = 0; i < prog.star_count; ++i) {
        if (work.brightness_class[i] != 0 && std::abs(work.screen_x[i] - x) <= pointer_reach &&
            std::abs(work.screen_y[i] - y) <= pointer_reach)
            return static_cast<std::int16_t>(i);
    }
    return no_star;
}

void track_pointer(std::int16_t& x, std::int16_t& y)
{
    if (!mouse.use_mouse)
        return;
    // The held buttons are not used; clicks come from the press counts.
    std::int16_t buttons = 0;
    read_mouse(x, y, buttons);
    pointer_direction(x, y);
    mouse.pointer_star = star_under_pointer(x, y);
    chars.draw_to_screen = 0;
}

void show_pointer_if_enabled()
{
    if (mouse.use_mouse)
        show_pointer();
}

void hide_pointer_if_enabled()
{
    if (mouse.use_mouse)
        hide_pointer();
}
