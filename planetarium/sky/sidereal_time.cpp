// Day number, sidereal angle and the time steps that use them.
#include "planetarium/sky/sidereal_time.h"

#include <cmath>

#include "planetarium/sky/locations.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/sky/sky_constants.h"
#include "platform/pc/dos.h"

namespace {

// Day number of 31 December 1979 counted as a Julian day of noon epoch.
constexpr float day_number_epoch = 2444238.0f;

}  // namespace

sky_time compute_sky_time(const shown_time& t, const observer_place& place)
{
    sky_time out;
    const int month = t.month < 0 ? 0 : (t.month > 11 ? 11 : t.month);
    double f = (t.hour * 60 + static_cast<double>(t.minute)) / 1440.0f +
               static_cast<double>(place.time_zone) / 24.0f;
    double day_of_year = t.day + month_starts[month];
    // The rule is tested on the local date of a common year, before the
    // zone's carry and the leap day.
    out.daylight_saving =
        daylight_saving_active(place.dst_forced, place.dst_on, place.dst_rule, t.year, day_of_year);
    if (out.daylight_saving != 0)
        f -= 0.041666666666666664;
    // Both tests in turn: a fraction a hair below zero rounds to 1.0 when a day
    // is added, and must then go back to 0 of the same day.
    int day_carry = 0;
    if (f < 0.0) {
        f += 1.0;
        day_carry -= 1;
    }
    if (f >= 1.0) {
        f -= 1.0;
        day_carry += 1;
    }
    day_of_year += day_carry;
    if (is_leap_year(t.year) && month > 1)
        day_of_year += 1.0;
    out.day_of_year = day_of_year;
    // The day number of the shown date, moved by the day the zone carried into.
    out.day_number = static_cast<double>(day_number_of(t.year, month, t.day)) + day_carry;
    out.day_fraction = f;

    const double j = static_cast<double>(day_number_epoch) + out.day_number;
    const double g = std::fmod((j - 2451543.0f + f) * 24.0657098222 + 6.6, 24.0f);
    out.sidereal_angle =
        -(two_pi / 4.0) + two_pi * g / 24.0 - static_cast<double>(place.longitude) * rad_per_deg;
    out.planet_day = out.day_number + f - 0.02667;
    // j + f counts from midnight; the Julian date counts from noon.
    out.centuries = (j + f + 0.5 - 2451545.0f) / 36525.0f;
    return out;
}

void step_sidereal_day(shown_time& t, bool backward)
{
    const double sign = backward ? -1.0 : 1.0;
    t.hour = static_cast<int16_t>(t.hour + (backward ? -23 : 23));
    carry_hours(t);
    t.minute = static_cast<float>(static_cast<double>(t.minute) + sign * 56.068183);
    carry_minutes(t);
}

bool sync_shown_time(shown_time& t, const clock_reading& clock, bool force)
{
    if (!force && static_cast<int>(t.minute) == clock.minute && t.hour == clock.hour &&
        t.day == clock.day - 1 && t.month == clock.month - 1)
        return false;
    t.hour = clock.hour;
    t.minute = static_cast<float>(clock.minute);
    t.day = static_cast<int16_t>(clock.day - 1);
    t.month = static_cast<int16_t>(clock.month - 1);
    t.year = clock.year;
    return true;
}

namespace {

double altitude_sine(star_point sun, const sky_time& st, const observer_place& place,
                     uint8_t precess_flag)
{
    const horizon_frame h =
        horizon_frame_in_catalogue(st.sidereal_angle, place.latitude, st.centuries, precess_flag);
    return (sun.x * static_cast<double>(h.zenith.x) + sun.y * static_cast<double>(h.zenith.y) +
            sun.z * static_cast<double>(h.zenith.z)) /
           32760.0f;
}

}  // namespace

double sun_altitude_sine(star_point sun, const shown_time& t, const observer_place& place,
                         uint8_t precess_flag)
{
    return altitude_sine(sun, compute_sky_time(t, place), place, precess_flag);
}

bool step_to_sun_crossing(shown_time& t, const observer_place& place, const sun_direction& sun_at,
                          uint8_t precess_flag, bool forward)
{
    // The Sun moves a degree a day: with a fixed direction the search would
    // stop short of the real crossing (or at one that never happens near
    // polar day). The zenith turns once a sidereal day, so 144 ten-minute
    // steps meet every crossing there is.
    constexpr int max_steps = 144;
    const auto sine_at = [&](const shown_time& when) {
        const sky_time st = compute_sky_time(when, place);
        return altitude_sine(sun_at(st), st, place, precess_flag);
    };
    const shown_time start = t;
    const bool sun_up = sine_at(t) > 0.0;
    for (int step = 0; step < max_steps; ++step) {
        step_minutes(t, forward ? 10.0 : -10.0);
        if ((sine_at(t) > 0.0) != sun_up)
            return true;
    }
    t = start;
    return false;
}
