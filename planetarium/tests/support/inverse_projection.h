// An inverse of the window projection worked out independently of the
// program's: the view axes and the geometry of the perspective, solved by
// bisection. A direction at angle a from the view centre is drawn
// sin a (1 + (1 - cos a)^2 / 2) sky radii from the drawing centre (plain
// sin a in the flat form above zoom 65); a sky radius is 300 pixels at zoom 10,
// shorter by the vertical factor of the screen kind.
#pragma once

#include "planetarium/base/star_point.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/state/state.h"

#include <array>
#include <cmath>

namespace skytest {

using dir3 = std::array<double, 3>;

// Pixels per sky radius across the screen, and the vertical factor that
// turns a screen row offset into the same units.
inline double sky_radius_px() { return 30.0 * vs.zoom; }
inline double row_factor()
{
    const double kind = disp.screen_kind == SCREEN_EGA        ? 1.37
                        : disp.screen_kind == SCREEN_CGA      ? 2.4
                        : disp.screen_kind == SCREEN_HERCULES ? 1.5517
                                                              : 1.0;
    return kind / run.aspect_factor;
}

// The direction drawn at bitmap point (x, y), in the catalogue frame.
inline dir3 direction_under(double x, double y)
{
    const double dx = x - disp.centre_x, dy = (y - disp.centre_y) * row_factor();
    const double h = std::hypot(dx, dy);
    const double rho = h / sky_radius_px();
    double lo = 0.0, hi = std::acos(0.0);
    for (int i = 0; i < 100; ++i) {
        const double a = (lo + hi) / 2;
        const double k = vs.zoom > 65.0f ? 1.0 : 1.0 + std::pow(1.0 - std::cos(a), 2) / 2.0;
        (std::sin(a) * k < rho ? lo : hi) = a;
    }
    const double a = (lo + hi) / 2;
    const vec3 c = frames.view_centre, l = frames.view_left, u = frames.view_up;
    dir3 v{c.x * std::cos(a), c.y * std::cos(a), c.z * std::cos(a)};
    if (h > 0) {
        const double across = std::sin(a) * dx / h, down = std::sin(a) * dy / h;
        v[0] -= across * l.x + down * u.x;
        v[1] -= across * l.y + down * u.y;
        v[2] -= across * l.z + down * u.z;
    }
    return v;
}

// Where the window projection draws a direction (bitmap x, y, unrounded),
// or false when it lies behind the view.
inline bool forward_point(const dir3& v, double& x, double& y)
{
    const vec3 c = frames.view_centre, l = frames.view_left, u = frames.view_up;
    const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    const double cos_a = (c.x * v[0] + c.y * v[1] + c.z * v[2]) / n;
    if (cos_a <= 0)
        return false;
    const double k = vs.zoom > 65.0f ? 1.0 : 1.0 + std::pow(1.0 - cos_a, 2) / 2.0;
    const double right = -(l.x * v[0] + l.y * v[1] + l.z * v[2]) / n;
    const double down = -(u.x * v[0] + u.y * v[1] + u.z * v[2]) / n;
    x = disp.centre_x + sky_radius_px() * k * right;
    y = disp.centre_y + sky_radius_px() * k * down / row_factor();
    return true;
}
inline dir3 dir_of(star_point p) { return {double(p.x), double(p.y), double(p.z)}; }

// Angle in radians between a direction and a stored star point.
inline double angle_between(const dir3& v, star_point p)
{
    const double n = std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z) *
                     std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    const double c = (v[0] * p.x + v[1] * p.y + v[2] * p.z) / n;
    return std::acos(std::fmin(1.0, c));
}
inline double angle_between(const dir3& v, vec3 w)
{
    return angle_between(v, star_point{static_cast<std::int16_t>(std::lround(w.x * 32760.0)),
                                       static_cast<std::int16_t>(std::lround(w.y * 32760.0)),
                                       static_cast<std::int16_t>(std::lround(w.z * 32760.0))});
}

}  // namespace skytest
