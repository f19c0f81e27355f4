// The sky model on the viewing state: each wrapper reads the state blocks,
// calls the pure function and stores what it returns.
#include "planetarium/view/sky_state.h"

#include "planetarium/sky/locations.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/view/body_positions.h"
#include "planetarium/view/horizon_ring.h"
#include "platform/pc/dos.h"

// ---- the shown time ------------------------------------------------------------

shown_time shown_time_of_state()
{
    // Filled by position, so the order here must follow the member order of shown_time.
    return shown_time{vs.year, vs.month, vs.day, vs.hour, vs.minute};
}

void set_shown_time_of_state(const shown_time& t)
{
    vs.year = t.year;
    vs.month = t.month;
    vs.day = t.day;
    vs.hour = t.hour;
    vs.minute = t.minute;
}

namespace {

// Works on a copy and stores all five fields once op has returned, so op never sees a half-updated
// vs.
template <typename Op>
void on_state(Op op)
{
    shown_time t = shown_time_of_state();
    op(t);
    set_shown_time_of_state(t);
}

}  // namespace

uint8_t is_leap_year() { return is_leap_year(vs.year); }
// Passing t selects the function on shown_time, not this wrapper of the same name. The wrappers
// built on on_state change only the time in vs; sky stays as it was until compute_sidereal_time
// runs.
void carry_minutes()
{
    on_state([](shown_time& t) { carry_minutes(t); });
}
void carry_hours()
{
    on_state([](shown_time& t) { carry_hours(t); });
}
void carry_days()
{
    on_state([](shown_time& t) { carry_days(t); });
}
void carry_months()
{
    on_state([](shown_time& t) { carry_months(t); });
}
void step_days(int32_t days)
{
    on_state([days](shown_time& t) { step_days(t, days); });
}
void step_hours(int32_t hours)
{
    on_state([hours](shown_time& t) { step_hours(t, hours); });
}
void step_minutes(double minutes)
{
    on_state([minutes](shown_time& t) { step_minutes(t, minutes); });
}

// ---- time values -----------------------------------------------------------------

observer_place observer_place_of_state()
{
    // The time zone lives in run while the rest of the place is in vs; select_location sets both
    // together.
    observer_place p;
    p.latitude = vs.latitude;
    p.longitude = vs.longitude;
    p.time_zone = run.time_zone;
    p.dst_on = vs.dst_on;
    p.dst_forced = vs.dst_forced;
    p.dst_rule = vs.dst_rule;
    return p;
}

// Replaces the whole of sky from the time and place in vs and run, so call it after changing
// either.
void compute_sidereal_time()
{
    sky = compute_sky_time(shown_time_of_state(), observer_place_of_state());
}

int16_t sync_clock(int16_t force)
{
    const dos_time now = dos_get_time();
    const dos_date today = dos_get_date();
    const clock_reading clock{static_cast<int16_t>(today.year), today.month, today.day, now.hour,
                              now.minute};
    shown_time t = shown_time_of_state();
    const bool changed = sync_shown_time(t, clock, force != 0);
    if (changed) {
        set_shown_time_of_state(t);
        run.system_year = clock.year;
    }
    // Runs even when the shown time did not change, so sky is current on return.
    compute_sidereal_time();
    return changed ? 1 : 0;
}

// Changes the time only; unlike step_to_sun_crossing, it does not update the frames.
void step_sidereal_day()
{
    shown_time t = shown_time_of_state();
    step_sidereal_day(t, vs.AutoDir != 0);
    set_shown_time_of_state(t);
}

bool step_to_sun_crossing(int16_t forward)
{
    // Gives the search the Sun's place at a trial time without touching vs or sky.
    const auto sun_at = [](const sky_time& st) {
        body_inputs in = body_inputs_of_state(st.planet_day);
        // body_inputs_of_state takes these two from the current time, so they are replaced with
        // the trial time's values. Otherwise the Sun would be placed for a mixture of two times.
        in.centuries = st.centuries;
        in.sidereal_angle = st.sidereal_angle;
        // A local model keeps trial positions out of the shared one. The Sun can be computed
        // alone, as it needs no other body first.
        body_model m;
        compute_body(in, BODY_SUN, m);
        return m.points[BODY_SUN];
    };
    shown_time t = shown_time_of_state();
    const bool found =
        step_to_sun_crossing(t, observer_place_of_state(), sun_at, vs.PrecessFlag, forward != 0);
    // The time is stored and the frames are rebuilt whether or not a crossing was found.
    set_shown_time_of_state(t);
    pass.recompute_frames = 1;
    pass.frame_update_level = 2;
    update_frames();
    return found;
}

// ---- frames and projection ------------------------------------------------------

void set_projection(vec3 left, vec3 up, vec3 centre)
{
    projection_inputs in;
    in.zoom = vs.zoom;
    in.zoom_scale = run.zoom_scale;
    in.aspect_factor = run.aspect_factor;
    in.screen_kind = disp.screen_kind;
    in.printer_type = run.printer_type;
    proj = compute_projection(left, up, centre, in);
    // Copied back into vs so that the next capture_settings records the projection actually in
    // use.
    vs.flat_projection = proj.flat_projection;
}

// Works in stages, each using the one before: horizon frames when recompute_frames is set, view
// axes from level 2, projection from level 1. With recompute_frames set but level 0, the axes and
// projection stay old. Neither request is cleared here.
void update_frames()
{
    shown_time t = shown_time_of_state();
    // A year brought back into range changes the time, so sky is recomputed even when no frame
    // rebuild was requested.
    if (clamp_year(t)) {
        set_shown_time_of_state(t);
        compute_sidereal_time();
    }
    if (pass.recompute_frames != 0) {
        compute_sidereal_time();
        // Two versions are kept: this one from sidereal angle and latitude alone, the next also
        // from the centuries and PrecessFlag, in the catalogue frame.
        const horizon_frame of_date = horizon_frame_of_date(sky.sidereal_angle, vs.latitude);
        const horizon_frame catalogue = horizon_frame_in_catalogue(sky.sidereal_angle, vs.latitude,
                                                                   sky.centuries, vs.PrecessFlag);
        frames.zenith_of_date = of_date.zenith;
        frames.north_point_of_date = of_date.north_point;
        frames.east_point_of_date = of_date.east_point;
        frames.zenith = catalogue.zenith;
        frames.north_point = catalogue.north_point;
        frames.east_point = catalogue.east_point;
        // Must follow the assignments above, since the ring is built from the stored north and
        // east points. While the horizon is off the ring is not rebuilt, so switching it on needs
        // recompute_frames set.
        if (vs.horizon_on)
            update_horizon_ring();
    }
    if (pass.frame_update_level >= 2) {
        const bool mirror = vs.mirror_on != 0;
        const view_axes v = view_axes_for({frames.zenith, frames.north_point, frames.east_point},
                                          vs.direction, vs.elevation, mirror, false);
        frames.view_left = v.left;
        frames.view_up = v.up;
        frames.view_centre = v.centre;
        frames.view_heading = v.heading;
        const view_axes d = view_axes_for(
            {frames.zenith_of_date, frames.north_point_of_date, frames.east_point_of_date},
            vs.direction, vs.elevation, mirror, true);
        frames.view_left_of_date = d.left;
        frames.view_up_of_date = d.up;
        frames.view_centre_of_date = d.centre;
        frames.view_heading_of_date = d.heading;
    }
    // The projection uses the catalogue axes, not the of-date ones.
    if (pass.frame_update_level >= 1)
        set_projection(frames.view_left, frames.view_up, frames.view_centre);
}

// ---- places --------------------------------------------------------------------

void select_location(int16_t n)
{
    // An index outside the table selects row 0, and that corrected index is what gets stored. The
    // caller must then recompute sky, which this function leaves alone.
    if (n < 0 || n >= location_count)
        n = 0;
    const location_place p = decode_location(places.table[n]);
    vs.location_index = static_cast<uint16_t>(n);
    vs.latitude = p.latitude;
    vs.longitude = p.longitude;
    run.time_zone = p.time_zone;
    vs.dst_rule = p.dst_rule;
    vs.location_from_table = 1;
}

// Reports what the last compute_sidereal_time found, so it lags behind a newer time or place.
int16_t daylight_saving_active() { return sky.daylight_saving; }

const char* location_name(int n)
{
    if (n < 0 || n >= location_count)
        return nullptr;
    // Rows 0 to 2 take their names from the user's places, later rows from the built-in list.
    return n < 3 ? places.user_names[n] : location_names_initial[n];
}
