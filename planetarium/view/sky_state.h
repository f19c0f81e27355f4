// The sky model on the viewing state: the shown time of vs, the time values,
// frames and projection kept in the state blocks, and the places of the
// location table. Thin wrappers over the pure functions of calendar,
// sidereal_time, observer_frames and locations, which take and return values.
#pragma once

#include <cstdint>

#include "planetarium/base/star_point.h"
#include "planetarium/sky/calendar.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/sky/vectors.h"
#include "planetarium/state/state.h"

// ---- the shown time ------------------------------------------------------------
// The calendar's operations on vs.year .. vs.minute. Time keys and automatic
// stepping use the step_ forms, which keep the moment exact across October
// 1582; the carry_ forms normalise after any other change of the fields.
shown_time shown_time_of_state();
void set_shown_time_of_state(const shown_time& t);

uint8_t is_leap_year();
void carry_minutes();
void carry_hours();
void carry_days();
void carry_months();
void step_days(int32_t days);
void step_hours(int32_t hours);
void step_minutes(double minutes);

// ---- time values -----------------------------------------------------------------
// The place and daylight-saving switches of the viewing state.
observer_place observer_place_of_state();

// Rebuilds sky from the shown time and place.
void compute_sidereal_time();

// Copies the system date and time (from DOS) into the shown time when forced
// or when they differ, records the clock's year, and always ends by
// rebuilding the time values. Returns 1 when it changed the time, else 0.
int16_t sync_clock(int16_t force);

// One sidereal day in the direction of AutoDir.
void step_sidereal_day();

// Moves the shown time to the next (forward) or last Sun horizon crossing,
// the Sun computed at each step as the redraw computes it, then rebuilds
// the frames; with no crossing in a day the time stays. Returns whether a
// crossing was found.
bool step_to_sun_crossing(int16_t forward);

// ---- frames and projection ------------------------------------------------------
// Brings the year back into -30000..30000, then rebuilds the time values and
// horizon frame when pass.recompute_frames asks, the view frames when
// pass.frame_update_level is 2 and the projection when it is 1 or more.
void update_frames();

// Sets proj (and vs.flat_projection) for view axes from the zoom, aspect,
// screen kind and printer of the state.
void set_projection(vec3 left, vec3 up, vec3 centre);

// ---- places --------------------------------------------------------------------
// Applies entry n of places.table to the viewing state (latitude, longitude,
// time zone, daylight-saving rule, location_index). An n outside the table
// selects the built-in default place, entry 0.
void select_location(int16_t n);

// The name of entry n: the writable buffer for the three user places 0-2,
// the built-in name for the others; null outside the table.
const char* location_name(int n);

// The daylight-saving answer the last time computation used, so the panel
// and the sky agree.
int16_t daylight_saving_active();
