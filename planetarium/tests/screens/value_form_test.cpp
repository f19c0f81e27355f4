// The value form's answers: every pattern of the time and date lines, the
// decimal lines with their ranges, which lines are asked, when the accept
// question comes, and what applying the values does to the viewing state.
#include "planetarium/screens/value_form.h"

#include "planetarium/state/state.h"
#include "planetarium/view/sky_state.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Hour and minute are judged apart: "24:00" loses only its hour and keeps minute 0, and "12:"
// gives an hour alone. The shape comes first, though. Without a colon after one or two leading
// characters, as in "1230" or "123:45", both stay at -1, which means not entered.
TEST(ValueFormAnswers, Times)
{
    struct time_case {
        const char* answer;
        int hour, minute;
    } cases[] = {
        {"8:05", 8, 5},     {"08:05", 8, 5},   {"12:", 12, -1},  {"1230", -1, -1},
        {"7:5", 7, 5},      {" 8:05", 8, 5},   {"8:123", 8, 12}, {"8:05 pm", 8, 5},
        {"0:00", 0, 0},     {"23:59", 23, 59}, {"24:00", -1, 0}, {"23:60", 23, -1},
        {"-1:30", -1, 30},  {"ab:30", -1, -1}, {":30", -1, -1},  {"", -1, -1},
        {"123:45", -1, -1},
    };
    for (const time_case& c : cases) {
        // A fresh form_values for each case keeps an earlier answer's numbers from passing for
        // this one's.
        form_values v;
        read_time_answer(c.answer, v);
        EXPECT_EQ(v.hour, c.hour) << c.answer;
        EXPECT_EQ(v.minute, c.minute) << c.answer;
    }
}

// The year's mark for not entered is -32760, because -1 and 0 are years that can be typed;
// accepted years run from -30000 to 30000, ends included. A bad part drops out alone, so
// "13/01/2000" still gives day 1 and year 2000. Month and day count from 1 here, while the viewing
// state counts both from 0.
TEST(ValueFormAnswers, Dates)
{
    struct date_case {
        const char* answer;
        int month, day, year;
    } cases[] = {
        {"7/4/1776", 7, 4, 1776},
        {"07/4/1776", 7, 4, 1776},
        {"7/04/1776", 7, 4, 1776},
        {"07/04/1776", 7, 4, 1776},
        {"1993", -1, -1, -32760},
        {"2/30/1993", 2, 30, 1993},  // the day is checked against February when applied
        {"12/31/-4713", 12, 31, -4713},
        {"1/1/0", 1, 1, 0},
        {"1/1/30000", 1, 1, 30000},
        {"1/1/-30000", 1, 1, -30000},
        {"1/1/30001", 1, 1, -32760},
        {"1/1/99999999999999999999", 1, 1, -32760},
        {"13/01/2000", -1, 1, 2000},
        {"00/10/2000", -1, 10, 2000},
        {"12/32/2000", 12, -1, 2000},
        {"12/00/2000", 12, -1, 2000},
        {"01/01/2000 AD", 1, 1, 2000},
        {"1/1/", 1, 1, -32760},
        {"7-4-1776", -1, -1, -32760},
        {"/4/1776", -1, -1, -32760},
        {"a/b/1776", -1, -1, 1776},
        {"", -1, -1, -32760},
    };
    for (const date_case& c : cases) {
        form_values v;
        read_date_answer(c.answer, v);
        EXPECT_EQ(v.month, c.month) << c.answer;
        EXPECT_EQ(v.day, c.day) << c.answer;
        EXPECT_EQ(v.year, c.year) << c.answer;
    }
}

// Both ends of a range are accepted. The leading number counts and what follows it is ignored, so
// "45abc" is 45, but "nan", "inf" and a number too large for a float are refused even where the
// range is huge.
TEST(ValueFormAnswers, DecimalsAndTheirRanges)
{
    // The case "0.2" with low end 0.2f depends on comparing as float. In double, 0.2 is slightly
    // smaller than 0.2f (about 0.200000003), so a comparison made before narrowing would refuse
    // the lowest permitted value.
    struct decimal_case {
        const char* answer;
        float low, high, value;  // value -1000 when not entered
    } cases[] = {
        {"0", 0, 90, 0.0f},      {"90", 0, 90, 90.0f},
        {"90.5", 0, 90, -1000},  {"-5", 0, 90, -1000},
        {"45abc", 0, 90, 45.0f}, {"  3e1", 0, 90, 30.0f},
        {"+10", 0, 90, 10.0f},   {".5", 0, 90, 0.5f},
        {".", 0, 90, -1000},     {"", 0, 90, -1000},
        {"abc", 0, 90, -1000},   {"nan", 0, 90, -1000},
        {"inf", 0, 90, -1000},   {"1e40", -1e30f, 1e30f, -1000},
        {"+-5", -90, 90, -1000}, {"-33.9", -90, 90, -33.9f},
        {"360", 0, 360, 360.0f}, {"360.01", 0, 360, -1000},
        {"0.2", 0.2f, 26, 0.2f}, {"0.19", 0.2f, 26, -1000},
        {"26", 0.2f, 26, 26.0f}, {"-180", -180, 180, -180.0f},
    };
    for (const decimal_case& c : cases) {
        // A refused answer must leave the field as it was, so the field starts at -1000 and the
        // refused cases expect to find that value again.
        float field = -1000.0f;
        read_decimal_answer(c.answer, field, c.low, c.high);
        EXPECT_FLOAT_EQ(field, c.value) << c.answer;
    }
}

// Zone answers are whole numbers from 0 to 47, counting half hours, and -1 means not entered. Yes
// is decided by the first character alone: "Yes" passes, while " y" fails because leading blanks
// are not skipped as they are in times and decimals.
TEST(ValueFormAnswers, ZonesAndYes)
{
    const std::map<std::string, int> zones = {{"0", 0},   {"47", 47},  {"48", -1}, {"-1", -1},
                                              {"10", 10}, {"010", 10}, {"x", -1},  {"", -1}};
    for (const auto& [answer, zone] : zones) {
        form_values v;
        read_zone_answer(answer, v);
        EXPECT_EQ(v.zone, zone) << answer;
    }
    EXPECT_TRUE(is_yes("y"));
    EXPECT_TRUE(is_yes("Yes"));
    EXPECT_FALSE(is_yes("n"));
    EXPECT_FALSE(is_yes(" y"));
    EXPECT_FALSE(is_yes(""));
}

TEST(ValueFormAnswers, LongAnswersAreCut)
{
    // The number begins at character 40, past the answer's end.
    form_values v;
    read_decimal_answer(std::string(39, ' ') + "5", v.elevation, 0, 90);
    EXPECT_EQ(v.elevation, -1.0f);
    // With one blank fewer the 5 is the 39th character, the last one that is kept, and the same
    // field now takes the value.
    read_decimal_answer(std::string(38, ' ') + "5", v.elevation, 0, 90);
    EXPECT_EQ(v.elevation, 5.0f);
}

// Answers by row; the rows asked are recorded.
struct scripted_form {
    std::map<int, std::string> answers;
    std::vector<int> asked;
    // fill_form calls back with a row number for each line it asks, and a row without a scripted
    // answer returns an empty string, like Enter alone. The list of rows asked grows with each
    // call, so use a new scripted_form for each fill.
    form_values fill()
    {
        return fill_form([this](int row) {
            asked.push_back(row);
            const auto it = answers.find(row);
            return it == answers.end() ? std::string() : it->second;
        });
    }
};

// What matters is whether an elevation or direction was accepted, not whether something was typed.
// "0" counts as a view and suppresses the RA and Dec lines; "-5", "95" and "x" are refused, so
// those lines are still asked.
TEST(ValueFormLines, RaAndDecAreAskedOnlyWithoutAView)
{
    struct asked_case {
        const char* elevation;
        const char* direction;
        bool ra_asked;
    } cases[] = {
        {"0", "0", false}, {"", "", true},   {"-5", "", true}, {"30", "", false},
        {"", "90", false}, {"95", "", true}, {"x", "x", true},
    };
    for (const asked_case& c : cases) {
        scripted_form f;
        // RA and Dec always have answers waiting, so values left at -1 and -100 show that the
        // lines were skipped, not that they were answered with nothing.
        f.answers = {{ROW_ELEVATION, c.elevation},
                     {ROW_DIRECTION, c.direction},
                     {ROW_RA, "6"},
                     {ROW_DEC, "0"}};
        const form_values v = f.fill();
        const bool asked = std::find(f.asked.begin(), f.asked.end(), ROW_RA) != f.asked.end();
        EXPECT_EQ(asked, c.ra_asked) << c.elevation << "," << c.direction;
        EXPECT_EQ(v.ra, c.ra_asked ? 6.0f : -1.0f);
        EXPECT_EQ(v.dec, c.ra_asked ? 0.0f : -100.0f);
    }
}

// An empty location ends the form at that row. The scripted latitude of 10 is then never fetched,
// and the field keeps -100, its mark for not entered.
TEST(ValueFormLines, ThePlaceIsAskedOnlyAfterALocation)
{
    scripted_form empty;
    empty.answers = {{ROW_LATITUDE, "10"}};
    const form_values none = empty.fill();
    EXPECT_EQ(empty.asked, (std::vector<int>{ROW_TIME, ROW_DATE, ROW_ELEVATION, ROW_DIRECTION,
                                             ROW_RA, ROW_DEC, ROW_ZOOM, ROW_LOCATION}));
    EXPECT_EQ(none.latitude, -100.0f);

    scripted_form named;
    named.answers = {{ROW_LOCATION, "A very long place name"},
                     {ROW_LATITUDE, "-33.9"},
                     {ROW_LONGITUDE, "-151.2"},
                     {ROW_ZONE, "44"},
                     {ROW_DAYLIGHT, "Y"}};
    const form_values v = named.fill();
    EXPECT_EQ(named.asked.back(), ROW_DAYLIGHT);
    // A place name is cut to 15 characters, blanks included.
    EXPECT_EQ(v.name, "A very long pla");
    EXPECT_FLOAT_EQ(v.latitude, -33.9f);
    EXPECT_FLOAT_EQ(v.longitude, -151.2f);
    EXPECT_EQ(v.zone, 44);
    EXPECT_TRUE(v.daylight);
}

// The accept question depends on the values that survived reading. A place counts through its
// latitude: longitude and zone without one do not raise the question. The latitude -99.5 lies
// above the -100 that marks an empty field and must still count as nothing.
TEST(ValueFormLines, WhatCallsForTheQuestion)
{
    struct question_case {
        std::map<int, std::string> answers;
        bool asked;
    } cases[] = {
        {{}, false},
        {{{ROW_TIME, "1230"}, {ROW_DATE, "1993"}}, false},  // nothing matches
        {{{ROW_TIME, "12:"}}, true},
        {{{ROW_DATE, "1/1/"}}, true},
        {{{ROW_DATE, "//2000"}}, false},
        {{{ROW_ELEVATION, "-5"}}, false},
        {{{ROW_ELEVATION, "0"}}, true},
        {{{ROW_ZOOM, "2"}}, true},
        {{{ROW_ZOOM, "30"}}, false},  // beyond 26
        {{{ROW_RA, "0"}}, true},
        {{{ROW_DEC, "-30"}}, false},  // a negative declination alone does not count
        {{{ROW_DEC, "30"}}, true},
        {{{ROW_LOCATION, "Home"}, {ROW_LONGITUDE, "10"}, {ROW_ZONE, "2"}}, false},
        {{{ROW_LOCATION, "Home"}, {ROW_LATITUDE, "10"}}, true},
        {{{ROW_LOCATION, "Home"}, {ROW_LATITUDE, "-99.5"}}, false},
    };
    for (const question_case& c : cases) {
        scripted_form f;
        f.answers = c.answers;
        // The message shows the first answer of the case; the empty map is tested first because
        // its begin() must not be dereferenced.
        EXPECT_EQ(form_has_values(f.fill()), c.asked)
            << (c.answers.empty() ? "" : c.answers.begin()->second);
    }
}

// The starting moment is 10 January 2001, 20:30, since month and day are stored from 0. The state
// is global, so it is reset after each test as well as before, and the table tests call SetUp
// again for each case.
class apply_values : public testing::Test {
protected:
    void SetUp() override
    {
        reset_state();
        vs.year = 2001;
        vs.month = 0;
        vs.day = 9;
        vs.hour = 20;
        vs.minute = 30.0f;
    }
    void TearDown() override { reset_state(); }
};

// The typed zoom is a fifth of the stored one: 2 becomes 10 in vs.zoom, and zoom_scale is a tenth
// of that, 1.0.
TEST_F(apply_values, ZoomInThePanelsUnits)
{
    form_values v;
    v.zoom = 2.0f;
    apply_form_values(v);
    EXPECT_FLOAT_EQ(vs.zoom, 10.0f);
    EXPECT_FLOAT_EQ(run.zoom_scale, 1.0f);
}

// Zero is a real elevation and a real direction, so both must be applied; only the negative marks
// mean that a line was left empty.
TEST_F(apply_values, TheViewAndTheClock)
{
    form_values v;
    v.elevation = 0.0f;
    v.direction = 0.0f;
    v.hour = 8;
    v.minute = 5;
    apply_form_values(v);
    EXPECT_EQ(vs.elevation, 0.0f);
    EXPECT_EQ(vs.direction, 0.0f);
    EXPECT_EQ(vs.hour, 8);
    EXPECT_EQ(vs.minute, 5.0f);
    EXPECT_EQ(vs.day, 9);  // untouched
}

// The typed day is checked after the typed month and year are in place. 29 February 2004 is
// therefore accepted while 2001 is shown and stored as day 28, whereas 29 February 2001 is refused
// while 2004 is shown. A refused day leaves the old index 9, but the month and year typed with it
// still take effect.
TEST_F(apply_values, DaysMustExistInTheResultingMonthAndYear)
{
    struct day_case {
        const char* what;
        int shown_year, month, day, year;
        int year_after, month_after, day_after;
    } cases[] = {
        {"2/30/1993", 2001, 2, 30, 1993, 1993, 1, 9},
        {"29 February 2004 typed while 2001 is shown", 2001, 2, 29, 2004, 2004, 1, 28},
        {"29 February 2001 typed while 2004 is shown", 2004, 2, 29, 2001, 2001, 1, 9},
        {"29 February typed, the year kept", 2004, 2, 29, -32760, 2004, 1, 28},
        {"31 April", 2001, 4, 31, -32760, 2001, 3, 9},
        {"a day alone meets the shown month", 2001, -1, 31, -32760, 2001, 0, 30},
    };
    for (const day_case& c : cases) {
        // Each case starts again from the base date, because the one before has changed it; the
        // shown year is then set on top.
        SetUp();
        vs.year = static_cast<std::int16_t>(c.shown_year);
        form_values v;
        v.month = static_cast<std::int16_t>(c.month);
        v.day = static_cast<std::int16_t>(c.day);
        v.year = static_cast<std::int16_t>(c.year);
        apply_form_values(v);
        EXPECT_EQ(vs.year, c.year_after) << c.what;
        EXPECT_EQ(vs.month, c.month_after) << c.what;
        EXPECT_EQ(vs.day, c.day_after) << c.what;
    }
}

// A day kept from before is treated differently from a typed one: it is not dropped but runs on
// into the next month. 31 January with February typed becomes day 31 of a month with 28 days,
// three days past its end.
TEST_F(apply_values, AKeptDayThatNoLongerExistsIsCarried)
{
    vs.day = 30;  // 31 January
    form_values v;
    v.month = 2;
    v.year = 2001;
    apply_form_values(v);
    EXPECT_EQ(vs.month, 2);  // 3 March 2001
    EXPECT_EQ(vs.day, 2);
}

// The entry is written only when the name does not begin with a blank and latitude, longitude and
// zone are all present. The latitude word holds arc minutes without a sign (-33.9 gives 2034), so
// south has to be carried by the flags, whose low bits hold the zone. A negative longitude has
// 21600, a full circle in arc minutes, added: -10.5 gives -630 and is stored as 20970.
TEST_F(apply_values, ANewPlaceInEntryTwo)
{
    struct place_case {
        const char* name;
        float latitude, longitude;
        int zone;
        bool daylight;
        bool made;
        std::int16_t flags, latitude_word, longitude_word;
    } cases[] = {
        // 60 x -151.2f is -9071.9998: truncated to -9071.
        {"Sydney", -33.9f, -151.2f, 44, true, true, 44 + 64 + 128, 2034, 21600 - 9071},
        {"East", 10.0f, -10.5f, 46, false, true, 46, 600, 20970},
        {"Denver", 39.75f, 105.0f, 14, false, true, 14, 2385, 6300},
        {" Blank", 10.0f, 10.0f, 2, false, false, 0, 0, 0},
        {"No zone", 10.0f, 10.0f, -1, false, false, 0, 0, 0},
        {"No latitude", -100.0f, 10.0f, 2, false, false, 0, 0, 0},
        {"No longitude", 10.0f, -1000.0f, 2, false, false, 0, 0, 0},
    };
    for (const place_case& c : cases) {
        SetUp();
        const location_entry before = places.table[2];
        form_values v;
        v.name = c.name;
        v.latitude = c.latitude;
        v.longitude = c.longitude;
        v.zone = static_cast<std::int16_t>(c.zone);
        v.daylight = c.daylight;
        apply_form_values(v);
        // A refused place must leave both the selected location and the table entry as they were.
        if (!c.made) {
            EXPECT_EQ(vs.location_index, 0) << c.name;
            EXPECT_EQ(places.table[2].flags, before.flags) << c.name;
            continue;
        }
        EXPECT_EQ(vs.location_index, 2) << c.name;
        EXPECT_EQ(places.table[2].flags, c.flags) << c.name;
        EXPECT_EQ(places.table[2].latitude, c.latitude_word) << c.name;
        EXPECT_EQ(places.table[2].longitude, c.longitude_word) << c.name;
        EXPECT_STREQ(location_name(2), c.name);
        // Truncating to whole arc minutes loses less than one minute, which is the tolerance here.
        EXPECT_NEAR(vs.latitude, c.latitude, 1.0 / 60);
        EXPECT_NEAR(vs.longitude, c.longitude, 1.0 / 60);
        // Zones of 24 and above stand for negative hours: 44 gives 22 - 24 = -2, while 14 gives 7.
        EXPECT_FLOAT_EQ(run.time_zone, c.zone >= 24 ? c.zone / 2.0f - 24.0f : c.zone / 2.0f);
        // Daylight time takes rule 2 south of the equator and rule 1 north of it; 0 means none.
        EXPECT_EQ(vs.dst_rule, c.daylight ? (c.latitude < 0 ? 2 : 1) : 0) << c.name;
    }
}

}  // namespace
