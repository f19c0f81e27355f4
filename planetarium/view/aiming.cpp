// A bitmap point back to a sky direction, aiming the view at a direction,
// and the body under a point.
#include "planetarium/view/aiming.h"

#include "planetarium/sky/calendar.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/sky/precession.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/sky/sky_constants.h"
#include "planetarium/sky/vectors.h"
#include "planetarium/view/sky_state.h"

#include <algorithm>
#include <cmath>

namespace {

// The inverse of the projection's perspective factor at raw radius rho:
// t = 1 / (1 + (1 - cos a)^2 / 2) where sin a (1 + (1 - cos a)^2 / 2) = rho.
double shrink_factor(double rho)
{
    // Bisection between 0 and 90 degrees works because sin a times k grows throughout that range,
    // from 0 to 1.5. Sixty halvings use up the precision of a double. A rho of 1.5 or more ends at
    // 90 degrees and gives 2/3.
    double lo = 0.0, hi = std::acos(0.0);
    for (int i = 0; i < 60; ++i) {
        const double a = (lo + hi) / 2;
        const double k = 1.0 + (1.0 - std::cos(a)) * (1.0 - std::cos(a)) / 2.0;
        (std::sin(a) * k < rho ? lo : hi) = a;
    }
    const double a = (lo + hi) / 2;
    return 1.0 / (1.0 + (1.0 - std::cos(a)) * (1.0 - std::cos(a)) / 2.0);
}

std::array<std::int16_t, 140> build_wide_field_table()
{
    std::array<std::int16_t, 140> t{};
    for (int k = 0; k < 140; ++k) {
        // Both halves meet without a gap: k = 80 is radius 1.20 and k = 81 is 1.205. screen_to_sky
        // must use the same two step sizes when it picks a row.
        const double rho = k <= 80 ? (k + 40) / 100.0 : (k + 160) / 200.0;
        t[k] = static_cast<std::int16_t>(std::lround(30000.0 * shrink_factor(rho)));
    }
    // The rows every copy of the table agrees on.
    t[40] = 28319;
    t[79] = 24065;
    t[80] = 23936;
    t[81] = 23873;
    t[139] = 20066;
    return t;
}

double dot(vec3 a, vec3 b)
{
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y +
           static_cast<double>(a.z) * b.z;
}

// Rounding can push a sine or cosine just past 1, where the arc functions return NaN. A NaN input,
// as from 0 / 0, becomes 1, since clamp would let it through.
double held(double v) { return std::isnan(v) ? 1.0 : std::clamp(v, -1.0, 1.0); }

}  // namespace

// Filled at program start by a function call, so initialisers of globals in other source files
// must not rely on it.
const std::array<std::int16_t, 140> wide_field_table = build_wide_field_table();

void screen_to_sky(std::int16_t x, std::int16_t y)
{
    // The radius of the sky in pixels, 300 for each unit of zoom_scale.
    const double r0 = static_cast<float>(run.zoom_scale * 4800.0f / 16.0f);
    hit.point = {x, y};
    double dx = x - disp.centre_x;
    double dy = y - disp.centre_y;
    // Brings vertical distances to the horizontal pixel scale, so that rho is the same in every
    // direction; other screen kinds keep dy as it is.
    if (disp.screen_kind == SCREEN_EGA)
        dy *= 1.37;
    else if (disp.screen_kind == SCREEN_CGA)
        dy *= 2.4;
    else if (disp.screen_kind == SCREEN_HERCULES)
        dy *= 1.5517;
    dy /= run.aspect_factor;
    double rho = std::sqrt(dx * dx + dy * dy) / r0;

    const double q = rho * 100.0f;
    // Rounds to the nearest hundredth below 1.20 and up to the next half hundredth from there on.
    // Radius 0.80 gives row 40; 1.25 gives 250 - 160 = row 90.
    int k = static_cast<int>(q - std::floor(q) < 0.5 ? std::floor(q) : std::ceil(q));
    k = k < 120 ? k - 40 : static_cast<int>(std::ceil(q * 2.0f)) - 160;
    // Radii below the table need no shrinking worth applying, and those beyond it stay above 1 and
    // are turned away below.
    if (k >= 0 && k < 140) {
        const double t = wide_field_table[k] / 30000.0f;
        dx *= t;
        dy *= t;
        rho *= t;
    }
    if (rho >= 1.0f) {
        // A right ascension of -1 marks a point off the sky. hit.vector and hit.dec keep their
        // earlier values, so test hit.ra first.
        hit.ra = -1.0;
        return;
    }

    vec3 a = frames.view_centre;
    // At the exact centre the direction is view_centre itself, and the division by rho below must
    // be skipped.
    if (rho != 0.0) {
        const double angle = std::asin(rho);
        const double b = std::asin(held(dy / (rho * r0)));
        vec3 right, down, across;
        vec3_negate(right, frames.view_left);
        // The arc sine covers just -90 to 90 degrees, so points left of the centre are reached by
        // turning the sideways axis round.
        if (dx < 0)
            vec3_negate(right, right);
        vec3_negate(down, frames.view_up);
        vec3_cos_sin(across, b, right, down);
        vec3_cos_sin(a, angle, frames.view_centre, across);
    }
    hit.vector = {static_cast<std::int16_t>(a.x * star_point_scale),
                  static_cast<std::int16_t>(a.y * star_point_scale),
                  static_cast<std::int16_t>(a.z * star_point_scale)};
    // hit.vector is already stored and stays in the axes of the frames; the turn affects the right
    // ascension and declination alone, and only beyond fifty years from the epoch.
    if (vs.PrecessFlag && std::fabs(sky.centuries) > 0.5f)
        precess_vector(a, a, -sky.centuries);
    hit.dec = std::asin(held(a.z));
    // The arc cosine gives 0 to 180 degrees, and the sign of a.y picks the half. For (0, -1, 0) it
    // gives 90, then 270, then 18 hours. The declination must still be in radians here.
    const double c = held(a.x / std::cos(hit.dec));
    hit.ra = std::acos(c) * deg_per_rad;
    hit.dec *= deg_per_rad;
    if (a.y < 0)
        hit.ra = 360.0f - hit.ra;
    hit.ra /= 15.0f;
}

std::int16_t aim_view(star_point p, std::int16_t advance)
{
    // No direction to aim at.
    if (p.x == 0 && p.y == 0 && p.z == 0)
        return 0;
    const vec3 u = vec3_make(static_cast<float>(p.x / 32760.0f), static_cast<float>(p.y / 32760.0f),
                             static_cast<float>(p.z / 32760.0f));
    // The product with the zenith is the sine of the altitude, so a negative value means below the
    // horizon.
    double s = dot(frames.zenith, u);
    int hours = 0;
    std::int16_t result = 0;
    if (advance) {
        while (s < 0 && hours < 24) {
            // update_frames acts on these requests alone; without them the zenith would stay put
            // and the loop would run its full 24 hours.
            pass.recompute_frames = 1;
            pass.frame_update_level = 2;
            ++hours;
            step_hours(1);
            update_frames();
            s = dot(frames.zenith, u);
            result = 2;
        }
    }
    s = held(s);
    float altitude = static_cast<float>(std::asin(s) / rad_per_deg);
    // Reaching 24 counts as not risen: the clock goes back by the same 24 hours and result 1
    // replaces the 2 set in the loop.
    if (hours == 24) {
        step_hours(-24);
        result = 1;
        altitude = 0.0f;
    } else if (!advance && s < 0) {
        result = 1;
        altitude = 0.0f;
    }

    float azimuth = 0.0f;
    if (result == 1) {
        // The object's azimuth to the whole degree.
        float best = 0.0f;
        for (int i = 1; i < 360; ++i) {
            vec3 v;
            rotate_in_plane(v, static_cast<float>(i), frames.north_point, frames.east_point);
            const float sum = static_cast<float>(v.x * u.x) + static_cast<float>(v.y * u.y) +
                              static_cast<float>(v.z * u.z);
            if (sum > best) {
                best = sum;
                azimuth = static_cast<float>(i);
            }
        }
    } else {
        // From both horizontal components: an arc cosine of the northward
        // one alone loses most of its digits near north and south.
        const double a = std::atan2(dot(frames.east_point, u), dot(frames.north_point, u));
        // atan2 gives negative angles on the western side; due west comes out as -90 degrees and
        // becomes 270.
        azimuth = static_cast<float>((a < 0 ? a + 2.0 * std::acos(-1.0) : a) / rad_per_deg);
    }
    vs.direction = azimuth;
    vs.elevation = altitude;
    pass.centre_pointer = 1;
    return result;
}

std::int16_t find_body_at(std::int16_t x, std::int16_t y)
{
    // 20 lies outside the body numbers 0 to 10 and means that nothing was found.
    std::int16_t found = 20;
    for (std::int16_t i = 0; i <= 10; ++i) {
        const std::int32_t dx = x - solar.body_screen[i].x, dy = y - solar.body_screen[i].y;
        // An offset of (2, 1) gives 5 and hits, (2, 2) gives 8 and misses. The loop runs on after
        // a hit, so the highest number wins where symbols overlap.
        if (dx * dx + dy * dy < 8)
            found = i;
    }
    return found;
}
