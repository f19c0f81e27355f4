// Tab and Shift-Tab's search on the viewing state against sunrises and
// sunsets worked out independently: every press lands within one step
// after the real crossing, and where the Sun does not cross in a day
// (polar day and night) the clock stays where it was.
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/state/state.h"
#include "planetarium/tests/support/sun_reference.h"
#include "planetarium/view/sky_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using sun_reference::sun_altitude;

struct place_case {
    const char* name;
    float latitude, longitude_west, zone;
};
constexpr place_case places_tried[] = {
    {"Berlin", 52.5333f, -13.4167f, -1.0f},   {"Denver", 39.75f, 104.9833f, 7.0f},
    {"Sydney", -33.8667f, -151.2f, -10.0f},   {"Quito", -0.2167f, 78.5f, 5.0f},
    {"Reykjavik", 64.15f, 21.95f, 0.0f},      {"Tromso", 69.65f, -18.95f, -1.0f},
    {"McMurdo", -77.85f, -166.6667f, -12.0f},
};

double julian_date_of(const shown_time& t, float zone)
{
    return sun_reference::julian_date(t.year, t.month + 1, t.day + 1) +
           (t.hour + t.minute / 60.0 + zone) / 24.0;
}

// Near 2000 (within 25 years) the program leaves precession out of its
// frames, so its Sun stands where the catalogue place of the real Sun would
// on a frame of the date: that is the crossing the user sees. A moment
// counts as having the Sun on a side when it is there within half a minute
// of it, or within 0.05 degree of the horizon.
double altitude(double jd, const place_case& p)
{
    return sun_altitude(jd, p.latitude, p.longitude_west, true);
}
bool on_side_or_near(double jd, const place_case& p, bool up)
{
    const double slack = 0.5 / 1440.0;
    for (double t : {jd - slack, jd, jd + slack})
        if ((altitude(t, p) > 0) == up)
            return true;
    return std::fabs(altitude(jd, p)) < 0.05;
}

class SunCrossings : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_state();
        prog.sin_obliquity = std::sin(23.445788 * 0.0174532925199);
        prog.cos_obliquity = std::cos(23.445788 * 0.0174532925199);
    }
    void go_to(const place_case& p, int month, int day)
    {
        vs.latitude = p.latitude;
        vs.longitude = p.longitude_west;
        run.time_zone = p.zone;
        vs.dst_on = 0;
        set_shown_time_of_state(shown_time{2021, static_cast<std::int16_t>(month - 1),
                                           static_cast<std::int16_t>(day - 1), 11, 58.0f});
        compute_sidereal_time();
    }
};

// One press from the shown time: a landing must have the Sun (by the
// independent reckoning) on the other side, with no crossing before the
// last step; no landing means no crossing in a day. Answers whether it held.
bool press_lands_on_a_real_crossing(const place_case& p, bool forward)
{
    const double minute = 1.0 / 1440.0, sign = forward ? 1.0 : -1.0;
    const shown_time before = shown_time_of_state();
    const double t0 = julian_date_of(before, p.zone);
    const double a0 = altitude(t0, p);
    const bool up = a0 > 0;
    const bool found = step_to_sun_crossing(forward ? 1 : 0);
    const shown_time after = shown_time_of_state();
    const double t1 = julian_date_of(after, p.zone);
    bool held = true;
    if (!found) {
        held = t1 == t0;
        for (int m = 1; m <= 1440 && held; ++m)
            held = on_side_or_near(t0 + sign * m * minute, p, up);
        return held;
    }
    if (std::fabs(a0) < 0.05)
        return true;  // the side the search starts from is not decided
    const int minutes = static_cast<int>(std::lround(sign * (t1 - t0) / minute));
    held = minutes > 0 && minutes % 10 == 0 && on_side_or_near(t1, p, !up);
    for (int m = 1; m <= minutes - 10 && held; ++m)
        held = on_side_or_near(t0 + sign * m * minute, p, up);
    return held;
}

TEST_F(SunCrossings, EachPressReachesTheNextRealCrossing)
{
    int presses = 0, held = 0;
    for (const place_case& p : places_tried)
        for (int month = 1; month <= 12; ++month)
            for (bool forward : {true, false}) {
                go_to(p, month, 21);
                for (int press = 0; press < 3; ++press) {
                    const shown_time t = shown_time_of_state();
                    const bool ok = press_lands_on_a_real_crossing(p, forward);
                    EXPECT_TRUE(ok) << p.name << " 2021-" << month << "-21, press " << press
                                    << (forward ? " Tab" : " Shift-Tab") << " from " << t.day + 1
                                    << " " << t.hour << ":" << t.minute;
                    ++presses;
                    held += ok ? 1 : 0;
                }
            }
    std::printf("%d of %d presses reach a real crossing\n", held, presses);
}

TEST_F(SunCrossings, WorkedTimesAtBerlinAndThePolarDay)
{
    // Berlin, 21 June 2021, standard time: the centre of the Sun sets at
    // 20:27 and rises at 03:51 (worked with the formulas above); the
    // presses land on the first ten-minute step past each.
    const place_case berlin = places_tried[0];
    go_to(berlin, 6, 21);
    const int landings[] = {20 * 60 + 28, 3 * 60 + 58, 20 * 60 + 28};
    for (int expected : landings) {
        ASSERT_TRUE(step_to_sun_crossing(1));
        EXPECT_EQ(vs.hour * 60 + static_cast<int>(vs.minute), expected);
    }
    // Tromso on 21 June: the Sun stays 3 degrees up at midnight.
    const place_case tromso = places_tried[5];
    go_to(tromso, 6, 21);
    for (int forward : {1, 0}) {
        EXPECT_FALSE(step_to_sun_crossing(forward));
        EXPECT_EQ(vs.day, 20);
        EXPECT_EQ(vs.hour, 11);
        EXPECT_EQ(vs.minute, 58.0f);
    }
}

}  // namespace
