// Horizon frame, view axes and projection set-up.
#include "planetarium/sky/observer_frames.h"

#include <cmath>

#include "planetarium/sky/precession.h"
#include "planetarium/sky/sky_constants.h"

// Derives the observer's directions and the integer matrix that projects the sky onto the screen.
// The horizon vectors come from sidereal angle and latitude, and are turned into the catalogue
// frame when precession applies. view_axes_for combines such a frame with a direction and
// elevation, and compute_projection scales the left, up and centre axes into 16-bit rows. Results
// depend on the arguments alone; clamp_year is the one function here that edits its argument.
horizon_frame horizon_frame_of_date(double sidereal_angle, float latitude_deg)
{
    const double ss = std::sin(sidereal_angle), cs = std::cos(sidereal_angle);
    const double lat = static_cast<double>(latitude_deg) * rad_per_deg;
    const double sl = std::sin(lat), cl = std::cos(lat);
    horizon_frame h;
    // The angle is sidereal time minus a quarter turn, so its negated sine and its cosine are the
    // cosine and sine of sidereal time.
    h.zenith = vec3_make(static_cast<float>(-cl * ss), static_cast<float>(cl * cs),
                         static_cast<float>(sl));
    h.north_point = vec3_make(static_cast<float>(sl * ss), static_cast<float>(-sl * cs),
                              static_cast<float>(cl));
    // East lies in the equator plane, so latitude drops out and the vector keeps unit length even
    // at the poles.
    h.east_point = vec3_make(static_cast<float>(-cs), static_cast<float>(-ss), 0.0f);
    return h;
}

horizon_frame horizon_frame_in_catalogue(double sidereal_angle, float latitude_deg,
                                         double centuries, uint8_t precess_flag)
{
    horizon_frame h = horizon_frame_of_date(sidereal_angle, latitude_deg);
    if (precess_flag != 0 && std::fabs(centuries) > 0.25f) {
        // Positive centuries carry a direction of the date into the catalogue frame. Source and
        // destination may be the same because the source is passed by value.
        precess_vector(h.zenith, h.zenith, centuries);
        precess_vector(h.north_point, h.north_point, centuries);
        precess_vector(h.east_point, h.east_point, centuries);
    }
    return h;
}

view_axes view_axes_for(const horizon_frame& h, float direction_deg, float elevation_deg,
                        bool mirror, bool negated_heading)
{
    view_axes v;
    rotate_in_plane(v.heading, direction_deg, h.north_point, h.east_point);
    vec3_cos_sin(v.centre, static_cast<double>(elevation_deg) * rad_per_deg, v.heading, h.zenith);
    // The up axis is built from the reversed heading, so this must follow the centre axis. At
    // elevation 30 it stands 60 degrees up on the opposite side, at a right angle to the centre.
    vec3_negate(v.heading, v.heading);
    vec3_cos_sin(v.up, static_cast<double>(90.0f - elevation_deg) * rad_per_deg, v.heading,
                 h.zenith);
    rotate_in_plane(v.left, direction_deg - 90.0f, h.north_point, h.east_point);
    if (mirror)
        vec3_negate(v.left, v.left);
    // The heading is still reversed from the up step; it is turned back unless the caller wants
    // that sign.
    if (!negated_heading)
        vec3_negate(v.heading, v.heading);
    return v;
}

namespace {

// A factor that would not fit 16 bits is held at the largest one that does.
int16_t saturating_factor(double value)
{
    // NaN would pass both range tests below and reach the integer cast, which is undefined for it.
    if (!(value == value))
        return 0;
    if (value >= 32767.0)
        return 32767;
    if (value <= -32767.0)
        return -32767;
    return static_cast<int16_t>(std::trunc(value));
}

// Depth of the points a / zoom x 90 degrees from the centre.
int16_t depth_limit_for(float a, float zoom)
{
    // At zoom equal to a the angle is 90 degrees and the depth 0, so the limit sets in without a
    // jump. With a = 9 and zoom 18 it is 45 degrees, giving 11585.
    return static_cast<int16_t>(
        std::trunc(std::cos(static_cast<double>(a) / zoom * 90.0 * rad_per_deg) * 16384.0));
}

}  // namespace

projection_setup compute_projection(vec3 left, vec3 up, vec3 centre, const projection_inputs& in)
{
    projection_setup p;
    float sx = in.zoom_scale * 4800.0f;
    float sy = sx;
    switch (in.screen_kind) {
        case SCREEN_EGA:
            sy = static_cast<float>(sy / 1.37);
            break;
        case SCREEN_CGA:
            sy = static_cast<float>(sy / 2.4);
            break;
        case SCREEN_HERCULES:
            sy = static_cast<float>(sy / 1.5517);
            break;
        default:
            break;
    }
    // At zoom 65 the x scale is 6.5 x 4800 = 31200, which fits 16 bits; at 70 it would be 33600,
    // and halving makes it 16800.
    if (in.zoom > 65.0f) {
        sx /= 2.0f;
        sy /= 2.0f;
        p.flat_projection = 1;
    }
    sy *= in.aspect_factor;
    const vec3 rows[3] = {left, up, centre};
    // The axes point left and up while the screen factors grow right and down, hence the two minus
    // signs.
    const double scales[3] = {-static_cast<double>(sx), -static_cast<double>(sy), 32760.0};
    for (int r = 0; r < 3; ++r) {
        p.view_matrix[3 * r + 0] = saturating_factor(rows[r].x * scales[r]);
        p.view_matrix[3 * r + 1] = saturating_factor(rows[r].y * scales[r]);
        p.view_matrix[3 * r + 2] = saturating_factor(rows[r].z * scales[r]);
    }
    // While printing, both limits stay 0 at any zoom.
    if (in.printer_type == 0) {
        if (in.screen_kind == SCREEN_SVGA) {
            if (in.zoom >= 11.25f)
                p.depth_limit = depth_limit_for(11.25f, in.zoom);
        } else if (in.zoom >= 9.0f) {
            p.depth_limit = depth_limit_for(9.0f, in.zoom);
        }
        if (in.zoom >= 12.0f)
            p.depth_limit_lines = depth_limit_for(12.0f, in.zoom);
    }
    return p;
}

bool clamp_year(shown_time& t)
{
    // The bounds lie inside int16_t, so a year that carry_months saturated at 32767 comes back to
    // 30000 and is reported as changed.
    if (t.year < -30000) {
        t.year = -30000;
        return true;
    }
    if (t.year > 30000) {
        t.year = 30000;
        return true;
    }
    return false;
}
