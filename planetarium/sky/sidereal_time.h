// Time values of the sky model derived from the shown local time and place:
// day number, local sidereal angle, the planets' day count and the centuries
// since 2000; and the time steps that depend on them (a sidereal day, the
// system clock, the next Sun horizon crossing).
#pragma once

#include <cstdint>

#include "planetarium/sky/calendar.h"
#include "planetarium/sky/star_point.h"

// The observer's place and daylight-saving switches as the time values use them.
struct observer_place {
    float latitude = 0.0f;   // degrees, north positive
    float longitude = 0.0f;  // degrees, west positive
    float time_zone = 0.0f;  // hours west of Greenwich
    uint8_t dst_on = 0;
    uint8_t dst_forced = 0;
    uint8_t dst_rule = 0;
};

struct sky_time {
    double day_of_year = 0.0;     // day of the Greenwich date, 1 January = 0
    double day_number = 0.0;      // 1 January 1980 = 1, Greenwich date
    double sidereal_angle = 0.0;  // radians: local sidereal time minus a quarter turn
    double planet_day = 0.0;      // time argument of the Sun, Moon and planets
    double centuries = 0.0;       // Julian centuries since 2000 January 1.5
    double day_fraction = 0.0;    // Greenwich time of day, 0 to below 1
};

sky_time compute_sky_time(const shown_time& t, const observer_place& place);

// One sidereal day (23 h 56.068183 min) later, or earlier when backward.
void step_sidereal_day(shown_time& t, bool backward);

// A reading of the system clock: month 1-12, day 1-31.
struct clock_reading {
    int16_t year, month, day, hour, minute;
};

// Copies the clock into the shown time when forced or when the shown minute,
// hour, day or month differ from it (the year is not compared); returns
// whether it changed the time.
bool sync_shown_time(shown_time& t, const clock_reading& clock, bool force);

// Sine of the Sun's altitude for a Sun direction in star-point units.
double sun_altitude_sine(star_point sun, const shown_time& t, const observer_place& place,
                         uint8_t precess_flag);

// Ten-minute steps, later or earlier, until the fixed Sun direction crosses
// the horizon. The search covers one day; with no crossing in it (polar day
// or night) the time is left unchanged and the result is false.
bool step_to_sun_crossing(shown_time& t, const observer_place& place, star_point sun,
                          uint8_t precess_flag, bool forward);

// ---- on the viewing state -----------------------------------------------------

// The time values last computed for the viewing state.
extern sky_time sky;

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

// Moves the shown time to the next (forward) or last Sun horizon crossing of
// the fixed Sun direction sun, then rebuilds the frames; with no crossing in
// a day the time stays. Returns whether a crossing was found.
bool step_to_sun_crossing(int16_t forward, star_point sun);
