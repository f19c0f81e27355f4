// Time values (day number, sidereal angle, planet day, centuries) and the
// time steps built on them.
#include <gtest/gtest.h>

#include <cmath>

#include "planetarium/sky/sidereal_time.h"
#include "planetarium/sky/sky_constants.h"
#include "planetarium/tests/support/sky_reference.h"
#include "planetarium/view/sky_state.h"

namespace {

observer_place greenwich() { return observer_place{}; }

TEST(SkyTime, FirstOfJanuary2000AtMidnight)
{
    const sky_time s = compute_sky_time(shown_time{2000, 0, 0, 0, 0.0f}, greenwich());
    EXPECT_EQ(s.day_number, 7306.0);
    EXPECT_EQ(s.day_of_year, 0.0);
    EXPECT_NEAR(s.sidereal_angle, 0.1742824, 1e-7);
    EXPECT_NEAR(s.planet_day, 7305.97333, 1e-9);
    // Midnight is half a day before the J2000 epoch (noon).
    EXPECT_NEAR(s.centuries, -0.5 / 36525.0, 1e-12);
    // g = 6.6657098222 hours
    EXPECT_NEAR((s.sidereal_angle + two_pi / 4.0) * 24.0 / two_pi, 6.6657098222, 1e-9);
}

TEST(SkyTime, CenturiesCountFromTheNoonEpoch)
{
    const sky_time noon = compute_sky_time(shown_time{2000, 0, 0, 12, 0.0f}, greenwich());
    EXPECT_NEAR(noon.centuries, 0.0, 1e-12);
    const sky_time later = compute_sky_time(shown_time{2100, 0, 0, 12, 0.0f}, greenwich());
    EXPECT_NEAR(later.centuries, 36525.0 / 36525.0, 1e-9);
}

TEST(SkyTime, ZoneCarriesIntoTheNextDay)
{
    observer_place place = greenwich();
    place.time_zone = 5.0f;  // five hours west
    const sky_time s = compute_sky_time(shown_time{2001, 5, 9, 23, 30.0f}, place);
    const sky_time next_day = compute_sky_time(shown_time{2001, 5, 10, 4, 30.0f}, greenwich());
    EXPECT_DOUBLE_EQ(s.day_fraction, 0.1875);
    EXPECT_EQ(s.day_number, next_day.day_number);
    EXPECT_EQ(s.day_of_year, next_day.day_of_year);
    EXPECT_NEAR(s.sidereal_angle, next_day.sidereal_angle, 1e-12);
}

TEST(SkyTime, EastZoneCarriesIntoThePreviousDayAcrossTheSwitch)
{
    observer_place place = greenwich();
    place.time_zone = -2.0f;
    // 15 October 1582 01:00, two hours east, is 4 October 23:00 at Greenwich.
    const sky_time s = compute_sky_time(shown_time{1582, 9, 14, 1, 0.0f}, place);
    const sky_time greenwich_time = compute_sky_time(shown_time{1582, 9, 3, 23, 0.0f}, greenwich());
    EXPECT_EQ(s.day_number, greenwich_time.day_number);
    EXPECT_DOUBLE_EQ(s.day_fraction, greenwich_time.day_fraction);
}

TEST(SkyTime, GreenwichMidnightReachedThroughZoneAndSavingStartsTheDay)
{
    // Local times that are exactly 0:00 at Greenwich once the zone and the
    // saving hour are taken off; the day fraction sums round to a hair below
    // zero, so the day must come back whole. Day numbers from 31 December 1979.
    struct Case {
        const char* what;
        float zone;
        uint8_t dst_forced;
        shown_time local;
        double day_number, day_of_year;
    } cases[] = {
        {"3 h east, summer, 04:00 on 1 July 2001", -3.0f, 0, {2001, 6, 0, 4, 0.0f}, 7853, 181},
        {"3.5 h east, summer, 04:30 on 15 August 2010",
         -3.5f,
         0,
         {2010, 7, 14, 4, 30.0f},
         11185,
         226},
        {"12 h east, saving forced, 13:00 on 15 August 2010",
         -12.0f,
         1,
         {2010, 7, 14, 13, 0.0f},
         11185,
         226},
    };
    for (const Case& c : cases) {
        observer_place place = greenwich();
        place.time_zone = c.zone;
        place.dst_on = 1;
        place.dst_rule = 1;
        place.dst_forced = c.dst_forced;
        const sky_time s = compute_sky_time(c.local, place);
        EXPECT_EQ(s.day_fraction, 0.0) << c.what;
        EXPECT_EQ(s.day_number, c.day_number) << c.what;
        EXPECT_EQ(s.day_of_year, c.day_of_year) << c.what;
    }
}

TEST(SkyTime, HalfHourZonesKeepTheHalfHour)
{
    observer_place bombay = greenwich();
    bombay.time_zone = -5.5f;
    // Local noon in a zone five and a half hours east is 06:30 at Greenwich.
    const sky_time s = compute_sky_time(shown_time{1995, 3, 0, 12, 0.0f}, bombay);
    EXPECT_NEAR(s.day_fraction, 6.5 / 24.0, 1e-12);
}

TEST(SkyTime, DaylightSavingSwitchesOnTheRuleDays)
{
    // 2001 is a common year: 5 April is day 94, 6 April day 95; 26 October is
    // day 298, 27 October day 299; 26 September day 268, 4 March day 62.
    struct Case {
        uint8_t rule;
        int month, day;  // from 0
        bool saving;
    } cases[] = {
        {1, 3, 4, false},  {1, 3, 5, true},  {1, 9, 25, true}, {1, 9, 26, false},
        {2, 8, 25, false}, {2, 8, 26, true}, {2, 2, 3, true},  {2, 2, 4, false},
    };
    for (const Case& c : cases) {
        observer_place place = greenwich();
        place.dst_on = 1;
        place.dst_rule = c.rule;
        const sky_time s = compute_sky_time(
            shown_time{2001, static_cast<int16_t>(c.month), static_cast<int16_t>(c.day), 12, 0.0f},
            place);
        EXPECT_NEAR(s.day_fraction, c.saving ? 11.0 / 24.0 : 0.5, 1e-12)
            << "rule " << int(c.rule) << " month " << c.month << " day " << c.day;
    }
    observer_place forced = greenwich();
    forced.dst_forced = 1;
    EXPECT_NEAR(compute_sky_time(shown_time{1917, 0, 0, 12, 0.0f}, forced).day_fraction,
                11.0 / 24.0, 1e-12);
    observer_place early = greenwich();
    early.dst_on = 1;
    early.dst_rule = 1;
    EXPECT_NEAR(compute_sky_time(shown_time{1917, 6, 0, 12, 0.0f}, early).day_fraction, 0.5, 1e-12);
}

TEST(SkyTime, SiderealTimeAgreesWithMeanSiderealTime1900To2100)
{
    for (const gmst_case& c : gmst_cases) {
        const shown_time t{static_cast<int16_t>(c.year), static_cast<int16_t>(c.month),
                           static_cast<int16_t>(c.day), static_cast<int16_t>(c.hour),
                           static_cast<float>(c.minute)};
        const sky_time s = compute_sky_time(t, greenwich());
        const double ours = (s.sidereal_angle + two_pi / 4.0) * 24.0 / two_pi;
        double diff = std::fmod(ours - c.gmst_hours, 24.0);
        if (diff > 12.0)
            diff -= 24.0;
        if (diff < -12.0)
            diff += 24.0;
        EXPECT_LT(std::fabs(diff) * 3600.0, 6.0)
            << c.year << "-" << c.month + 1 << "-" << c.day + 1;
    }
    // The local angle turns west of Greenwich by the longitude.
    observer_place west = greenwich();
    west.longitude = 90.0f;
    const shown_time t{2010, 4, 4, 3, 0.0f};
    EXPECT_NEAR(compute_sky_time(t, greenwich()).sidereal_angle -
                    compute_sky_time(t, west).sidereal_angle,
                90.0 * rad_per_deg, 1e-9);
}

TEST(SiderealDay, StepsForwardAndBack)
{
    shown_time t{2000, 0, 0, 10, 0.0f};
    step_sidereal_day(t, false);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 9);
    EXPECT_FLOAT_EQ(t.minute, 56.068183f);
    step_sidereal_day(t, true);
    EXPECT_EQ(t.day, 0);
    EXPECT_EQ(t.hour, 10);
    EXPECT_NEAR(t.minute, 0.0f, 1e-5);
}

TEST(SyncClock, CopiesWhenForcedOrDifferent)
{
    const clock_reading clock{2024, 3, 15, 8, 42};
    shown_time t{1990, 2, 14, 8, 42.7f};  // same minute, hour, day and month
    EXPECT_FALSE(sync_shown_time(t, clock, false));
    EXPECT_EQ(t.year, 1990);
    EXPECT_FLOAT_EQ(t.minute, 42.7f);

    EXPECT_TRUE(sync_shown_time(t, clock, true));
    EXPECT_EQ(t.year, 2024);
    EXPECT_EQ(t.minute, 42.0f);

    shown_time other{2024, 2, 14, 9, 42.0f};
    EXPECT_TRUE(sync_shown_time(other, clock, false));
    EXPECT_EQ(other.hour, 8);
    EXPECT_EQ(other.month, 2);
    EXPECT_EQ(other.day, 14);
}

// The equinox Sun: right ascension 0 h, declination 0.
const star_point equinox_sun{32760, 0, 0};

// A Sun that stands still, so the search's steps can be worked by hand.
sun_direction fixed(star_point sun)
{
    return [sun](const sky_time&) { return sun; };
}

TEST(SunCrossing, FindsSunsetAndSunrise)
{
    observer_place london = greenwich();
    london.latitude = 51.5f;
    const shown_time noon{2000, 2, 19, 12, 0.0f};  // 20 March 2000
    // Local sidereal time reaches 6 h (the Sun's hour angle 90 degrees) near
    // 18:06 and 18 h near 06:08 (Greenwich mean sidereal time 11.85 h at 0 h).
    struct Case {
        bool forward;
        int earliest, latest;  // minutes of the day
    } cases[] = {{true, 18 * 60 + 6, 18 * 60 + 17}, {false, 5 * 60 + 58, 6 * 60 + 8}};
    for (const Case& c : cases) {
        shown_time t = noon;
        ASSERT_TRUE(step_to_sun_crossing(t, london, fixed(equinox_sun), 1, c.forward));
        const double minutes = t.hour * 60 + t.minute;
        EXPECT_GE(minutes, c.earliest);
        EXPECT_LE(minutes, c.latest);
        EXPECT_LE(sun_altitude_sine(equinox_sun, t, london, 1), 0.0);
        shown_time before = t;
        step_minutes(before, c.forward ? -10.0 : 10.0);
        EXPECT_GT(sun_altitude_sine(equinox_sun, before, london, 1), 0.0);
    }
}

TEST(SunCrossing, PolarDayAndNightLeaveTheTimeUnchanged)
{
    // Midsummer Sun at right ascension 6 h, declination +23.44.
    const star_point june_sun{0, 30054, 13032};
    for (float latitude : {90.0f, -90.0f, 80.0f}) {
        observer_place pole = greenwich();
        pole.latitude = latitude;
        for (bool forward : {true, false}) {
            shown_time t{2030, 5, 20, 12, 30.0f};
            EXPECT_FALSE(step_to_sun_crossing(t, pole, fixed(june_sun), 1, forward)) << latitude;
            EXPECT_EQ(t.day, 20);
            EXPECT_EQ(t.hour, 12);
            EXPECT_EQ(t.minute, 30.0f);
        }
    }
}

}  // namespace
