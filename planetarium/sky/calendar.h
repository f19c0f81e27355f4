// The shown date and clock time: leap years, month lengths, normalising after
// a step (with the Julian-to-Gregorian switch of October 1582) and the day
// number of a date.
//
// Calendar: Julian up to 4 October 1582, Gregorian from 15 October 1582, with
// a year 0. Months and days are counted from 0.
#pragma once

#include <cstdint>

struct shown_time {
    int16_t year = 2000;
    int16_t month = 0;    // 0 = January
    int16_t day = 0;      // day of the month, 0 = the first
    int16_t hour = 0;     // 0-23
    float minute = 0.0f;  // 0 up to 60
};

// Days in each month of a common year, and the days before each month.
extern const uint8_t month_lengths[12];
extern const int16_t month_starts[12];

// 1 for a leap year: every fourth year up to 1600, then the Gregorian rule.
uint8_t is_leap_year(int year);

// Days in month 0-11 of the given year. October 1582 keeps its 31 day
// indices (5 to 14 October do not exist; see carry_days).
int month_length(int year, int month);

// Day number of a date (1 January 1980 = 1), days from 31 December 1979 in
// the calendar above. The day may run past the month; October 1582 indices
// from 4 on are the Gregorian days.
int32_t day_number_of(int year, int month, int day);

// The date whose day number is n (the inverse of day_number_of on real dates).
void date_of_day_number(int32_t n, int16_t& year, int16_t& month, int16_t& day);

// Normalise a time whose fields may be out of range, carrying each field into
// the next until the shown date is a real date. A day past either end of its
// month counts on from the month's first day, so adding days to a real date
// and carrying gives the exact date. In October 1582 a day index of 5 to 10
// October moves on to 15 to 20 October and one of 11 to 14 October back to
// 1 to 4 October (one day either way across the switch); steps that start in
// that month are exact through step_days.
void carry_minutes(shown_time& t);
void carry_hours(shown_time& t);
void carry_days(shown_time& t);
void carry_months(shown_time& t);

// Steps of the shown time that move the moment by exactly the step, also
// across October 1582 and across several months.
void step_days(shown_time& t, int32_t days);
void step_hours(shown_time& t, int32_t hours);
void step_minutes(shown_time& t, double minutes);
