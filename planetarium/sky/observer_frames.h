// The observer's frames: zenith, north and east points of the horizon from
// the sidereal angle and latitude (in the equator of the date and, carried by
// precession, in the catalogue frame), the view axes for a direction and
// elevation, and the integer projection set-up derived from them.
#pragma once

#include <cstdint>

#include "planetarium/base/screen_kinds.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/sky/vectors.h"

struct horizon_frame {
    vec3 zenith;
    vec3 north_point;
    vec3 east_point;
};

// The horizon frame in the equator of the date.
horizon_frame horizon_frame_of_date(double sidereal_angle, float latitude_deg);

// The horizon frame in the catalogue frame: precessed by the centuries when
// precession is on and |centuries| exceeds a quarter century, else the frame
// of the date.
horizon_frame horizon_frame_in_catalogue(double sidereal_angle, float latitude_deg,
                                         double centuries, uint8_t precess_flag);

// Axes of a view toward direction (degrees from north through east) and
// elevation (degrees). left points to the screen's left edge (its right edge
// when mirrored); heading is the horizontal direction of the view, negated
// when negated_heading asks for the working sign the date frame keeps.
struct view_axes {
    vec3 left;
    vec3 up;
    vec3 centre;
    vec3 heading;
};

view_axes view_axes_for(const horizon_frame& h, float direction_deg, float elevation_deg,
                        bool mirror, bool negated_heading);

struct projection_setup {
    // Rows: screen x (0-2), screen y (3-5), depth (6-8).
    int16_t view_matrix[9] = {};
    int16_t depth_limit = 0;  // smallest depth of a star or window point; 0 = front hemisphere
    int16_t depth_limit_lines = 0;  // the same for the line projections
    uint8_t flat_projection = 0;    // zoom above 65: flat forms, half-scale rows
};

struct projection_inputs {
    float zoom = 10.0f;
    float zoom_scale = 1.0f;  // zoom x 0.1
    float aspect_factor = 1.0f;
    uint8_t screen_kind = SCREEN_VGA;  // SCREEN_*
    uint8_t printer_type = 0;          // non-zero while printing
};

// Factors saturate at +-32767 where a large zoom or aspect would overflow.
projection_setup compute_projection(vec3 left, vec3 up, vec3 centre, const projection_inputs& in);

// Years outside -30000..30000 are held at the nearer end; returns whether the
// year changed.
bool clamp_year(shown_time& t);
