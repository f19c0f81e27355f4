// Time values of the sky model derived from the shown local time and place:
// day number, local sidereal angle, the planets' day count and the centuries
// since 2000; and the time steps that depend on them (a sidereal day, the
// system clock, the next Sun horizon crossing).
#pragma once

#include <cstdint>
#include <functional>

#include "planetarium/base/star_point.h"
#include "planetarium/sky/calendar.h"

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
    // The daylight-saving answer the values were computed with (-1 forced,
    // 1 the rule applies, 0 none): the panel's flag shows this same answer.
    int16_t daylight_saving = 0;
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

// Where the Sun stands at the moment the time values describe.
using sun_direction = std::function<star_point(const sky_time&)>;

// Ten-minute steps, later or earlier, until the Sun crosses the horizon: it
// stops at the first step where the Sun, computed again at every step, is on
// the other side (down: at or below the horizon). The search covers one day;
// with no crossing in it (polar day or night) the time is left unchanged
// and the result is false.
bool step_to_sun_crossing(shown_time& t, const observer_place& place, const sun_direction& sun_at,
                          uint8_t precess_flag, bool forward);
