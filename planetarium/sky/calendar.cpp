// Calendar arithmetic of the shown time.
#include "planetarium/sky/calendar.h"

#include <cmath>
#include <limits>

const uint8_t month_lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const int16_t month_starts[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

namespace {

int16_t saturate_int16(int64_t v)
{
    if (v > std::numeric_limits<int16_t>::max())
        return std::numeric_limits<int16_t>::max();
    if (v < std::numeric_limits<int16_t>::min())
        return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(v);
}

int64_t floor_div(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The calendar switch: 4 October 1582 (Julian, day index 3) was followed by
// 15 October (Gregorian, index 14).
constexpr int switch_year = 1582;
constexpr int switch_month = 9;
constexpr int last_julian_day = 3;
constexpr int first_gregorian_day = 14;

}  // namespace

uint8_t is_leap_year(int year)
{
    if (year % 4 != 0)
        return 0;
    if (year % 100 != 0)
        return 1;
    if (year <= 1600)
        return 1;
    return year % 400 == 0 ? 1 : 0;
}

int month_length(int year, int month)
{
    if (month < 0 || month > 11)
        return 31;
    if (month == 1)
        return 28 + is_leap_year(year);
    return month_lengths[month];
}

int32_t day_number_of(int year, int month, int day)
{
    // A month outside the year is carried into the year, so the tables are
    // only ever indexed with 0-11.
    const int64_t carry = floor_div(month, 12);
    year = static_cast<int>(year + carry);
    month = static_cast<int>(month - 12 * carry);

    int32_t day_of_year = day + month_starts[month];
    if (is_leap_year(year) && month > 1)
        day_of_year += 1;

    // Leap days since 1980 by the Julian rule, then the Gregorian centuries.
    int32_t leap_days = year >= 1973 ? (year - 1973) / 4 : (year - 1976) / 4;
    if (year > 2099)
        leap_days -= (3 * ((year - 1901) / 100)) / 4;
    if (year <= 1900)
        ++leap_days;
    if (year <= 1800)
        ++leap_days;
    if (year <= 1700)
        ++leap_days;

    int32_t n = (year - 1980) * 365 + day_of_year + leap_days;
    const bool julian = year < switch_year || (year == switch_year && month < switch_month) ||
                        (year == switch_year && month == switch_month && day <= last_julian_day);
    if (julian)
        n += 10;
    return n;
}

void date_of_day_number(int32_t n, int16_t& year, int16_t& month, int16_t& day)
{
    int y = 1980 + static_cast<int>(std::floor((static_cast<double>(n) - 1.0) / 365.2425));
    while (day_number_of(y, 0, 0) > n)
        --y;
    while (day_number_of(y + 1, 0, 0) <= n)
        ++y;
    int m = 11;
    while (m > 0 && day_number_of(y, m, 0) > n)
        --m;
    int d = n - day_number_of(y, m, 0);
    if (y == switch_year && m == switch_month && d > last_julian_day)
        d += first_gregorian_day - last_julian_day - 1;
    year = saturate_int16(y);
    month = static_cast<int16_t>(m);
    day = static_cast<int16_t>(d);
}

void carry_months(shown_time& t)
{
    const int64_t carry = floor_div(t.month, 12);
    t.month = static_cast<int16_t>(t.month - 12 * carry);
    t.year = saturate_int16(t.year + carry);
}

void carry_days(shown_time& t)
{
    carry_months(t);
    const int day = t.day;
    if (t.year == switch_year && t.month == switch_month) {
        // The ten days that October 1582 skipped: a day landing on them is taken
        // across the switch in the direction it came from. Past the month's end
        // the days count on from 15 October, before its start back from 1 October.
        if (day > last_julian_day && day < first_gregorian_day) {
            t.day = static_cast<int16_t>(day <= 9 ? day + 10 : day - 10);
            return;
        }
        if (day >= 0 && day < month_length(t.year, t.month))
            return;
        const int32_t n = day < 0 ? day_number_of(t.year, t.month, 0) + day
                                  : day_number_of(t.year, t.month, first_gregorian_day) +
                                        (day - first_gregorian_day);
        date_of_day_number(n, t.year, t.month, t.day);
        return;
    }
    if (day >= 0 && day < month_length(t.year, t.month))
        return;
    // Days past either end of a month count on from its first day, so a step of
    // any size from a real date lands on the right date, also across the switch.
    date_of_day_number(day_number_of(t.year, t.month, 0) + day, t.year, t.month, t.day);
}

void step_days(shown_time& t, int32_t days)
{
    carry_days(t);
    const int64_t n = static_cast<int64_t>(day_number_of(t.year, t.month, t.day)) + days;
    const int64_t lo = std::numeric_limits<int32_t>::min() / 2;
    const int64_t hi = std::numeric_limits<int32_t>::max() / 2;
    date_of_day_number(static_cast<int32_t>(n < lo ? lo : (n > hi ? hi : n)), t.year, t.month,
                       t.day);
}

void carry_hours(shown_time& t) { step_hours(t, 0); }

void carry_minutes(shown_time& t)
{
    if (!std::isfinite(t.minute))
        t.minute = 0.0f;
    double carry = std::floor(static_cast<double>(t.minute) / 60.0);
    t.minute = static_cast<float>(static_cast<double>(t.minute) - 60.0 * carry);
    // Rounding to float can leave the minute on 60.0 or just below 0.
    if (t.minute >= 60.0f) {
        t.minute -= 60.0f;
        carry += 1.0;
    }
    if (t.minute < 0.0f) {
        t.minute += 60.0f;
        carry -= 1.0;
    }
    if (carry > 1.0e6)
        carry = 1.0e6;
    if (carry < -1.0e6)
        carry = -1.0e6;
    step_hours(t, static_cast<int32_t>(carry));
}

void step_hours(shown_time& t, int32_t hours)
{
    const int64_t h = static_cast<int64_t>(t.hour) + hours;
    const int64_t carry = floor_div(h, 24);
    t.hour = static_cast<int16_t>(h - 24 * carry);
    step_days(t, static_cast<int32_t>(carry));
}

void step_minutes(shown_time& t, double minutes)
{
    t.minute = static_cast<float>(static_cast<double>(t.minute) + minutes);
    carry_minutes(t);
}
