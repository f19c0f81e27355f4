// Calendar: leap years, normalising carries, exact steps and the day number
// against an independent Julian day count.
#include <gtest/gtest.h>

#include <cstdint>

#include "planetarium/sky/calendar.h"

namespace {

// Integer division in C++ truncates toward zero, so one is taken off when there is a remainder and
// the signs differ: floor_div(-1, 400) is 0 - 1 = -1. Years before 0 rely on this to keep the year
// within its cycle from going negative.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Julian day numbers at noon, written from the usual cycle counts: 146097
// days per 400 Gregorian years, 1461 per 4 Julian years, months counted from
// March so the leap day falls last.
int64_t jdn_gregorian(int64_t y, int m, int d)
{
    // January and February are counted to the year before, so a leap day is the last day of its
    // counting year and needs no special case in the day-of-year sum.
    y -= m <= 2;
    const int64_t era = floor_div(y, 400);
    const int64_t yoe = y - era * 400;
    // Days before the month, with March as month 0: April gives (153 + 2) / 5 = 31, May (306 + 2)
    // / 5 = 61 and February (1683 + 2) / 5 = 337. The integer division produces the 30 and 31 day
    // pattern.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1 January 2000 the counting year is 1999, so era is 4, yoe 399, doy 306 and doe 146037;
    // 584388 + 146037 + 1721120 = 2451545.
    return era * 146097 + doe + 1721120;
}

int64_t jdn_julian(int64_t y, int m, int d)
{
    y -= m <= 2;
    const int64_t cycle = floor_div(y, 4);
    const int64_t yoc = y - cycle * 4;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    // There is no century term, and yoc * 365 needs no leap term either, because the leap day
    // closes the last year of the cycle. Year -4712, 1 January: cycle -1179 and yoc 3 give
    // -1722519 + 1095 + 306 + 1721118 = 0.
    return cycle * 1461 + yoc * 365 + doy + 1721118;
}

// The switch: 4 October 1582 (Julian) is followed by 15 October (Gregorian).
int64_t jdn_civil(int64_t y, int m, int d)
{
    // Years are counted with a year 0. The dates 5 to 14 October 1582 do not exist and would fall
    // through to the Gregorian formula, so callers pass real dates.
    const bool julian = y < 1582 || (y == 1582 && (m < 10 || (m == 10 && d <= 4)));
    return julian ? jdn_julian(y, m, d) : jdn_gregorian(y, m, d);
}

// 1 January 1980 has day number 1.
int64_t expected_day_number(int64_t y, int m, int d) { return jdn_civil(y, m, d) - 2444239; }

// The reference is pinned to known day numbers first, since the later comparisons mean nothing if
// it is off. The two October dates must be consecutive, 2299160 and 2299161.
TEST(Calendar, IndependentJulianDayChecksItself)
{
    EXPECT_EQ(jdn_gregorian(2000, 1, 1), 2451545);
    EXPECT_EQ(jdn_julian(1582, 10, 4), 2299160);
    EXPECT_EQ(jdn_gregorian(1582, 10, 15), 2299161);
    EXPECT_EQ(jdn_julian(-4712, 1, 1), 0);
}

TEST(Calendar, DayNumberMatchesJulianDaysForEveryYear)
{
    // The range stays inside int16_t, the type in which date_of_day_number returns the year.
    for (int y = -30000; y <= 30000; ++y) {
        // is_leap_year serves as a number here, 0 or 1. A common year wrongly called leap would
        // ask for 29 February, whose reference number equals that of 1 March, and the way back
        // would then give the wrong month.
        const int feb = 28 + is_leap_year(y);
        struct {
            int month, day;
        } dates[] = {{1, 1}, {2, 28}, {3, 1}, {12, 31}, {2, feb}};
        for (auto d : dates) {
            const int64_t expected = expected_day_number(y, d.month, d.day);
            // The calendar code counts months and days from 0 and the reference from 1, hence the
            // two subtractions. ASSERT ends the test at the first mismatch instead of reporting
            // thousands.
            ASSERT_EQ(day_number_of(y, d.month - 1, d.day - 1), expected)
                << y << "-" << d.month << "-" << d.day;
            int16_t yy, mm, dd;
            date_of_day_number(static_cast<int32_t>(expected), yy, mm, dd);
            ASSERT_EQ(yy, y);
            ASSERT_EQ(mm, d.month - 1);
            ASSERT_EQ(dd, d.day - 1);
        }
    }
    // None of the dates in the loop lies in October, so the last Julian and the first Gregorian
    // day are checked on their own.
    EXPECT_EQ(day_number_of(1582, 9, 3), expected_day_number(1582, 10, 4));
    EXPECT_EQ(day_number_of(1582, 9, 14), expected_day_number(1582, 10, 15));
    EXPECT_EQ(day_number_of(1980, 0, 0), 1);
}

TEST(Calendar, LeapYears)
{
    // 1500 is leap and 1700 is not, because the century exception starts with the Gregorian
    // calendar. Year 0, -4 and -100 are leap by the Julian rule of four.
    struct {
        int year;
        int leap;
    } cases[] = {{2000, 1}, {1600, 1}, {1700, 0}, {1500, 1}, {1900, 0}, {2100, 0}, {2024, 1},
                 {2023, 0}, {-4, 1},   {0, 1},    {-1, 0},   {-100, 1}, {2400, 1}};
    for (auto c : cases)
        EXPECT_EQ(is_leap_year(c.year), c.leap) << c.year;
    // Month 1 is February, as months count from 0.
    EXPECT_EQ(month_length(2100, 1), 28);
    EXPECT_EQ(month_length(2000, 1), 29);
    EXPECT_EQ(month_length(1700, 1), 28);
}

// year, month, day as shown (months and days from 0)
struct date3 {
    int year, month, day;
};

TEST(Calendar, CarriesNormaliseToARealDate)
{
    // Fields may start out of range or inside the gap of October 1582. Fields 4 to 9 (5 to 10
    // October) move on by ten and 10 to 13 move back by ten, so a single step from either edge
    // lands on the other: 4 becomes 14 and 13 becomes 3.
    struct Case {
        const char* what;
        shown_time before;
        date3 after;
    } cases[] = {
        {"one day after 4 October 1582", {1582, 9, 4, 12, 0.0f}, {1582, 9, 14}},
        {"one day before 15 October 1582", {1582, 9, 13, 12, 0.0f}, {1582, 9, 3}},
        {"landing on 11-14 October goes back", {1582, 9, 12, 0, 0.0f}, {1582, 9, 2}},
        {"landing on 5-10 October goes on", {1582, 9, 9, 0, 0.0f}, {1582, 9, 19}},
        {"31 December 2099 plus one day", {2099, 11, 31, 0, 0.0f}, {2100, 0, 0}},
        {"31 January plus 30 days, common year, is 2 March", {2001, 0, 60, 0, 0.0f}, {2001, 2, 1}},
        {"30 days back from 1 March, leap year", {2000, 2, -30, 0, 0.0f}, {2000, 0, 30}},
        {"a month step onto 31 February", {2001, 1, 30, 0, 0.0f}, {2001, 2, 2}},
        {"month 12 is January of the next year", {1999, 12, 0, 0, 0.0f}, {2000, 0, 0}},
        {"month -1 is December of the year before", {0, -1, 0, 0, 0.0f}, {-1, 11, 0}},
    };
    for (const Case& c : cases) {
        shown_time t = c.before;
        carry_days(t);
        EXPECT_EQ(t.year, c.after.year) << c.what;
        EXPECT_EQ(t.month, c.after.month) << c.what;
        EXPECT_EQ(t.day, c.after.day) << c.what;
    }
    shown_time t{2100, 1, 28, 0, 0.0f};  // 29 February 2100 does not exist
    carry_days(t);
    EXPECT_EQ(t.month, 2);
    EXPECT_EQ(t.day, 0);
}

TEST(Calendar, ClockCarries)
{
    // One call has to carry through hour, day, month and year: minute -1 on 1 January 2000 ends at
    // 23:59 on 31 December 1999. Hour -25 borrows two days and leaves 23, and 23:61 on 4 October
    // 1582 becomes 00:01 on 15 October.
    struct Case {
        shown_time before;
        shown_time after;
    } cases[] = {
        {{2000, 0, 0, 0, -1.0f}, {1999, 11, 30, 23, 59.0f}},
        {{2000, 0, 0, 23, 60.0f}, {2000, 0, 1, 0, 0.0f}},
        {{2000, 0, 0, 0, 150.5f}, {2000, 0, 0, 2, 30.5f}},
        {{2000, 0, 0, -25, 0.0f}, {1999, 11, 29, 23, 0.0f}},
        {{1582, 9, 3, 23, 61.0f}, {1582, 9, 14, 0, 1.0f}},
    };
    for (const Case& c : cases) {
        shown_time t = c.before;
        carry_minutes(t);
        EXPECT_EQ(t.year, c.after.year);
        EXPECT_EQ(t.month, c.after.month);
        EXPECT_EQ(t.day, c.after.day);
        EXPECT_EQ(t.hour, c.after.hour);
        EXPECT_FLOAT_EQ(t.minute, c.after.minute);
    }
}

TEST(Calendar, DayStepsAcrossTheSwitchMoveByExactlyTheStep)
{
    // Every start from 1 September to 30 November 1582, every step of up to 30
    // days either way (the largest automatic day step).
    for (int start = day_number_of(1582, 8, 0); start <= day_number_of(1582, 10, 29); ++start) {
        shown_time origin{};
        date_of_day_number(start, origin.year, origin.month, origin.day);
        for (int step = -30; step <= 30; ++step) {
            shown_time t = origin;
            step_days(t, step);
            ASSERT_EQ(day_number_of(t.year, t.month, t.day), start + step)
                << start << " + " << step;
            // The day number alone would not show a field left out of range. Normalising a real
            // date changes nothing, so a difference here means step_days left something to carry.
            shown_time copy = t;
            carry_days(copy);
            ASSERT_EQ(copy.day, t.day) << "not a real date";
            ASSERT_EQ(copy.month, t.month) << "not a real date";
        }
    }
}

TEST(Calendar, AddingDaysAndCarryingIsExactFromOutsideTheSwitchMonth)
{
    // The dispatcher's form: the day field moved by up to 30 days, then carried.
    for (int start = day_number_of(1582, 7, 0); start <= day_number_of(1582, 11, 30); ++start) {
        shown_time origin{};
        date_of_day_number(start, origin.year, origin.month, origin.day);
        // Within October 1582 the plain field sum is not exact: 20 October minus 12 gives field 7,
        // in the gap, which moves on to 18 October. Single steps still work, so those stay in the
        // test.
        const bool in_switch_month = origin.year == 1582 && origin.month == 9;
        for (int step = -30; step <= 30; ++step) {
            if (in_switch_month && step != 1 && step != -1)
                continue;
            shown_time t = origin;
            t.day = static_cast<int16_t>(t.day + step);
            carry_days(t);
            // Starting outside the month must be exact over the shortened October too: 30
            // September plus 30 days is 9 November, not 30 October.
            ASSERT_EQ(day_number_of(t.year, t.month, t.day), start + step)
                << start << " + " << step;
        }
    }
}

TEST(Calendar, HourAndMinuteStepsAcrossTheSwitch)
{
    // 20 + 30 = 50 hours is two days and 2 hours, and the two days run from the 4th over the 15th
    // to the 16th.
    shown_time t{1582, 9, 3, 20, 0.0f};
    step_hours(t, 30);  // 4 October 20:00 + 30 h = 16 October 02:00
    EXPECT_EQ(t.day, 15);
    EXPECT_EQ(t.hour, 2);
    step_minutes(t, -27.0 * 60.0);  // back over the switch to 4 October 23:00
    EXPECT_EQ(t.day, 3);
    EXPECT_EQ(t.hour, 23);
    EXPECT_EQ(t.month, 9);
}

}  // namespace
