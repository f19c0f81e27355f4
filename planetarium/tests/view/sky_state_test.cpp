// The sky model on the viewing state: places, time values, frames and
// projection as the program's globals hold them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "planetarium/sky/locations.h"
#include "planetarium/sky/observer_frames.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/state/state.h"
#include "planetarium/view/sky_state.h"
#include "platform/host/host.h"
#include "platform/pc/machine.h"

namespace {

// Months and days in shown_time count from zero, so {2030, 5, 20, 22, 15.0f} is 21 June 2030 at
// 22:15. Reading 5 as May would shift the expected dates in the tests below.
class SkyState : public ::testing::Test {
protected:
    void SetUp() override
    {
        reset_state();
        set_shown_time_of_state(shown_time{2030, 5, 20, 22, 15.0f});
    }
};

// Compares with no tolerance. The tests use it where update_frames must give bit for bit what the
// separate frame functions give for the same inputs; a NaN component makes it fail.
bool exactly(vec3 a, vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

TEST_F(SkyState, SelectLocationAppliesTheRow)
{
    // The last two numbers are arc minutes. 3152 / 60 is 52.5333 degrees of latitude; longitude
    // runs westward through a full turn, so 20795 - 21600 = -805 minutes, or -13.4167 degrees.
    places.table[145] = location_entry{0x6E, 3152, 20795};  // Berlin
    select_location(145);
    EXPECT_EQ(vs.location_index, 145);
    EXPECT_NEAR(vs.latitude, 52.5333f, 1e-4);
    EXPECT_NEAR(vs.longitude, -13.4167f, 1e-4);
    EXPECT_EQ(run.time_zone, -1.0f);
    EXPECT_EQ(vs.dst_rule, 1);
    EXPECT_EQ(vs.location_from_table, 1);

    places.table[135] = location_entry{0xDD, 2096, 13284};  // Adelaide
    // Cleared so that the check below proves the second call sets the flag itself, not that it was
    // left over from Berlin.
    vs.location_from_table = 0;
    select_location(135);
    EXPECT_EQ(run.time_zone, -9.5f);
    EXPECT_EQ(vs.dst_rule, 2);
    EXPECT_EQ(vs.location_from_table, 1);
}

TEST_F(SkyState, SelectLocationOnTheBuiltInRows)
{
    struct Case {
        int16_t n;
        float latitude, longitude, time_zone;  // NAN: any coordinate
        uint8_t dst_rule;
    } cases[] = {
        {237, -90.0f, 0.0f, 0.0f, 0},          // South Pole
        {236, 90.0f, 0.0f, 0.0f, 0},           // North Pole
        {238, 0.0f, 0.0f, 0.0f, 0},            // Equator
        {145, 52.5333f, -13.4167f, -1.0f, 1},  // Berlin
        {135, -34.9333f, -138.6f, -9.5f, 2},   // Adelaide keeps its half hour
        {172, NAN, NAN, -3.0f, 1},             // Moscow
        {198, NAN, NAN, -5.5f, 0},             // Bombay
        {195, NAN, NAN, -3.5f, 1},             // Teheran
        {225, NAN, NAN, 5.0f, 0},              // Lima: south, no daylight saving
        {133, NAN, NAN, -10.0f, 2},            // Sydney
        {0, NAN, NAN, 5.0f, 1},                // the default user place
    };
    for (const Case& c : cases) {
        select_location(c.n);
        // Rows with NAN coordinates skip this check, because a comparison with NaN is false and
        // EXPECT_NEAR would fail on it.
        if (!std::isnan(c.latitude)) {
            EXPECT_NEAR(vs.latitude, c.latitude, 1e-4) << c.n;
            EXPECT_NEAR(vs.longitude, c.longitude, 1e-4) << c.n;
        }
        EXPECT_EQ(run.time_zone, c.time_zone) << c.n;
        EXPECT_EQ(vs.dst_rule, c.dst_rule) << c.n;
    }
}

TEST_F(SkyState, SelectLocationOutsideTheTableTakesTheDefaultPlace)
{
    places.table[0] = location_entry{0x4A, 2400, 4500};
    for (int16_t n : {int16_t(-1), int16_t(240), int16_t(32000)}) {
        // Starting from 7 shows that the call writes index 0; an early return on a bad number
        // would leave 7 standing.
        vs.location_index = 7;
        select_location(n);
        EXPECT_EQ(vs.location_index, 0);
        EXPECT_EQ(vs.latitude, 40.0f);
        EXPECT_EQ(vs.longitude, 75.0f);
        EXPECT_EQ(run.time_zone, 5.0f);
    }
}

TEST_F(SkyState, UserPlacesHaveWritableNameBuffersAndResetRestoresThem)
{
    // Compares addresses, not text: the name of a user place must be the writable buffer itself,
    // so that what is typed there shows up through location_name.
    EXPECT_EQ(location_name(2), places.user_names[2]);
    std::strcpy(places.user_names[2], "Typed Place");
    places.table[2] = location_entry{0x4A, 100, 200};
    reset_state();
    // Here the text is compared, since after the reset the name still lives in its own buffer and
    // only its contents match the initial name.
    EXPECT_STREQ(location_name(2), location_names_initial[2]);
    EXPECT_EQ(places.table[2].latitude, location_table_initial[2].latitude);
    EXPECT_EQ(location_name(200), location_names_initial[200]);
}

TEST_F(SkyState, DaylightSavingIsTheAnswerTheTimeValuesUsed)
{
    // Berlin, an hour east: on 6 April 2021 at 00:30 the local date is in
    // the rule's days while the Greenwich date is still 5 April.
    vs.dst_on = 1;
    vs.dst_rule = 1;
    run.time_zone = -1.0f;
    vs.longitude = -13.4167f;
    // Month 3 and day 5 count from zero and mean 6 April. Taking one hour for the zone and one for
    // daylight saving from 00:30 gives 22:30 on the day before.
    set_shown_time_of_state(shown_time{2021, 3, 5, 0, 30.0f});
    compute_sidereal_time();
    EXPECT_EQ(daylight_saving_active(), 1);
    EXPECT_NEAR(sky.day_fraction, 22.5 / 24.0, 1e-9);  // 22:30 UT: two hours taken off
    // Days of the year count from zero: 31 + 28 + 31 days before April, plus 4, make 94.
    EXPECT_EQ(sky.day_of_year, 94.0);                  // of 5 April
    vs.dst_forced = 1;
    compute_sidereal_time();
    EXPECT_EQ(daylight_saving_active(), -1);
}

TEST_F(SkyState, UpdateFramesBuildsBothFramesAndTheProjection)
{
    vs.latitude = 48.0f;
    vs.longitude = -11.0f;
    vs.direction = 200.0f;
    vs.elevation = 30.0f;
    vs.mirror_on = 1;
    // Both requests are needed: the first has the time values and horizon frames rebuilt, the
    // second the view axes and projection that rest on them.
    pass.recompute_frames = 1;
    pass.frame_update_level = 2;
    update_frames();

    const sky_time expected = compute_sky_time(shown_time_of_state(), observer_place_of_state());
    EXPECT_EQ(sky.sidereal_angle, expected.sidereal_angle);
    const horizon_frame date = horizon_frame_of_date(expected.sidereal_angle, 48.0f);
    const horizon_frame cat =
        horizon_frame_in_catalogue(expected.sidereal_angle, 48.0f, expected.centuries, 1);
    EXPECT_TRUE(exactly(frames.zenith_of_date, date.zenith));
    EXPECT_TRUE(exactly(frames.zenith, cat.zenith));
    // Guards against the catalogue frame being a mere copy of the frame of date, which the two
    // checks above could not tell if both expected frames were equal.
    EXPECT_FALSE(exactly(frames.zenith, date.zenith));  // 2030 is precessed

    const view_axes v = view_axes_for(cat, 200.0f, 30.0f, true, false);
    EXPECT_TRUE(exactly(frames.view_centre, v.centre));
    EXPECT_TRUE(exactly(frames.view_left, v.left));
    // The catalogue heading ends as cos d N + sin d E, the date one negated.
    vec3 heading;
    // At 200 degrees the cosine is -0.94 and the sine -0.34, so this heading is -0.94 N - 0.34 E,
    // while the negated one of date comes out as +0.94 N + 0.34 E.
    rotate_in_plane(heading, 200.0f, cat.north_point, cat.east_point);
    EXPECT_TRUE(exactly(frames.view_heading, heading));
    vec3 heading_of_date;
    rotate_in_plane(heading_of_date, 200.0f, date.north_point, date.east_point);
    EXPECT_TRUE(exactly(frames.view_heading_of_date,
                        vec3_make(-heading_of_date.x, -heading_of_date.y, -heading_of_date.z)));

    const projection_setup p = compute_projection(v.left, v.up, v.centre, projection_inputs{});
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(proj.view_matrix[i], p.view_matrix[i]);
    EXPECT_EQ(proj.depth_limit, 2563);
}

TEST_F(SkyState, UpdateFramesDoesOnlyWhatTheFlagsAsk)
{
    // Level 1 without recompute_frames asks for the projection alone, so the time values and view
    // axes must keep the zeros left by the reset.
    pass.recompute_frames = 0;
    pass.frame_update_level = 1;
    vs.zoom = 70.0f;
    run.zoom_scale = 7.0f;
    update_frames();
    EXPECT_EQ(sky.day_number, 0.0);  // time values untouched
    EXPECT_TRUE(exactly(frames.view_centre, vec3{}));
    EXPECT_EQ(vs.flat_projection, 1);
    pass.frame_update_level = 0;
    vs.zoom = 10.0f;
    update_frames();
    EXPECT_EQ(vs.flat_projection, 1);  // projection left alone
}

TEST_F(SkyState, YearOutsideTheRangeIsBroughtBackAndTimeValuesRecomputed)
{
    // One year past each limit, the nearest values that must be pulled back.
    for (int16_t year : {int16_t(-30001), int16_t(30001)}) {
        vs.year = year;
        // With both requests off, the time values can be rebuilt for no other reason than the
        // corrected year; the zeroed sky below keeps old values from passing the check.
        pass.recompute_frames = 0;
        pass.frame_update_level = 0;
        sky = sky_time{};
        update_frames();
        EXPECT_EQ(vs.year, year < 0 ? -30000 : 30000);
        EXPECT_EQ(sky.day_number,
                  compute_sky_time(shown_time_of_state(), observer_place_of_state()).day_number);
    }
}

TEST_F(SkyState, StepsOnTheShownTime)
{
    set_shown_time_of_state(shown_time{1582, 8, 20, 10, 0.0f});  // 21 September 1582
    // The calendar goes from 4 to 15 October 1582. Thirty days from 21 September would be 21
    // October, and the ten dropped dates make it 31 October.
    step_days(30);
    EXPECT_EQ(vs.month, 9);
    EXPECT_EQ(vs.day, 30);  // 31 October
    // With AutoDir at 1 the step runs backward. A sidereal day is about 3.93 minutes short of 24
    // hours, so going back one lands on the previous date 3.93 minutes later in the day.
    vs.AutoDir = 1;
    step_sidereal_day();
    EXPECT_EQ(vs.day, 29);
    EXPECT_EQ(vs.hour, 10);
    EXPECT_NEAR(vs.minute, 3.931817f, 1e-4);
}

// Pins the emulated PC's wall clock to a local date and time.
void pin_clock(int year, int month, int day, int hour, int minute)
{
    // Days from 1970-01-01 of a Gregorian date, months from March.
    const int y = year - (month <= 2);
    // Rounds down for negative years too, which plain integer division would not, so yoe below
    // stays within 0 to 399.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    // For 15 March 2024, era 5 gives 730485, yoe 24 gives 8760 + 6 and doy is 14; less 719468 that
    // is 19797 days after 1 January 1970.
    const long long days = era * 146097LL + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
    // The extra 30000 ms put the clock in the middle of the minute, so a test has half a minute
    // before the reading turns over. The host's present time is taken off because the emulated
    // clock runs on from it.
    pc::the().clock_base_ms = (days * 1440 + hour * 60 + minute) * 60000LL + 30000 -
                              static_cast<long long>(host_now_ms());
}

TEST_F(SkyState, SyncClockTakesTheSystemClock)
{
    pin_clock(2024, 3, 15, 8, 42);
    vs.dst_on = 0;
    EXPECT_EQ(sync_clock(1), 1);
    EXPECT_EQ(vs.year, 2024);
    EXPECT_EQ(vs.month, 2);
    EXPECT_EQ(vs.day, 14);
    EXPECT_EQ(vs.hour, 8);
    // The half minute added by pin_clock must not appear: the shown minute is set to the whole
    // minute.
    EXPECT_EQ(vs.minute, 42.0f);
    EXPECT_EQ(run.system_year, 2024);
    EXPECT_EQ(sky.day_number,
              compute_sky_time(shown_time_of_state(), observer_place_of_state()).day_number);

    // Unforced, a shown year of its own survives while the rest agrees.
    vs.year = 1900;
    // 42.9 lies in the same whole minute as the clock and must count as agreeing.
    vs.minute = 42.9f;
    sky = sky_time{};
    EXPECT_EQ(sync_clock(0), 0);
    EXPECT_EQ(vs.year, 1900);
    EXPECT_NE(sky.day_number, 0.0);  // the time values are rebuilt in every case
    // One differing field besides the year is enough for the whole clock reading to be taken, year
    // included.
    vs.hour = 9;
    EXPECT_EQ(sync_clock(0), 1);
    EXPECT_EQ(vs.year, 2024);
}

TEST_F(SkyState, SunCrossingRebuildsTheFrames)
{
    vs.latitude = 51.5f;
    vs.longitude = 0.0f;
    vs.dst_on = 0;
    // The obliquity is set by hand because the Sun's place depends on it and this test runs no
    // code that would otherwise fill it.
    prog.sin_obliquity = std::sin(23.44 * 0.0174532925199);
    prog.cos_obliquity = std::cos(23.44 * 0.0174532925199);
    set_shown_time_of_state(shown_time{2000, 2, 19, 12, 0.0f});
    EXPECT_TRUE(step_to_sun_crossing(1));
    EXPECT_EQ(vs.hour, 18);
    EXPECT_EQ(sky.sidereal_angle,
              compute_sky_time(shown_time_of_state(), observer_place_of_state()).sidereal_angle);
    // The Sun of the equinox (right ascension 0 h, declination 0, the +x
    // direction) is at or below the horizon.
    EXPECT_LE(frames.zenith.x, 0.01f);
    // The reset leaves view_centre at zero, so a non-zero component shows that the view axes were
    // rebuilt after the clock moved.
    EXPECT_NE(frames.view_centre.z, 0.0f);
}

}  // namespace
