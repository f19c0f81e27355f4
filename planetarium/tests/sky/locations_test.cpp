// Decoding of location rows and the daylight-saving windows.
#include <gtest/gtest.h>

#include "planetarium/sky/locations.h"

namespace {

TEST(Locations, DecodeRows)
{
    // In the first byte 0x80 marks south, 0x40 daylight saving, and the low six bits hold the zone
    // in half hours. 0x6E has zone field 46, so (46 - 48) / 2 = -1; field 10 stays positive and
    // gives 5. The saving rule is 1 in the north, 2 in the south and 0 without the flag.
    struct Case {
        const char* name;
        location_entry entry;
        // Angles are stored in minutes of arc, with longitude counted westward round the circle:
        // 20795 - 21600 = -805 minutes, or -13.4167, which is east.
        float latitude, longitude, time_zone;
        uint8_t dst_rule;
    } cases[] = {
        {"South Pole", {0x80, 5400, 0}, -90.0f, 0.0f, 0.0f, 0},
        {"North Pole", {0x00, 5400, 0}, 90.0f, 0.0f, 0.0f, 0},
        {"Berlin", {0x6E, 3152, 20795}, 52.5333f, -13.4167f, -1.0f, 1},
        {"Adelaide", {0xDD, 2096, 13284}, -34.9333f, -138.6f, -9.5f, 2},
        {"Moscow", {0x6A, 0, 0}, 0.0f, 0.0f, -3.0f, 1},
        {"Bombay", {0x25, 0, 0}, 0.0f, 0.0f, -5.5f, 0},
        {"Teheran", {0x69, 0, 0}, 0.0f, 0.0f, -3.5f, 1},
        {"zone field 24", {24, 0, 0}, 0.0f, 0.0f, -12.0f, 0},
        {"zone field 46", {46, 0, 0}, 0.0f, 0.0f, -1.0f, 0},
        {"zone field 47", {47, 0, 0}, 0.0f, 0.0f, -0.5f, 0},
        {"five hours west", {0x4A, 0, 0}, 0.0f, 0.0f, 5.0f, 1},
        {"Lima, south without saving", {0x8A, 0, 0}, -0.0f, 0.0f, 5.0f, 0},
        {"Sydney, south with saving", {0xDC, 2000, 0}, -33.3333f, 0.0f, -10.0f, 2},
    };
    for (const Case& c : cases) {
        const location_place p = decode_location(c.entry);
        EXPECT_NEAR(p.latitude, c.latitude, 1e-4) << c.name;
        EXPECT_NEAR(p.longitude, c.longitude, 1e-4) << c.name;
        // Half hours are exact in a float, so no tolerance is needed.
        EXPECT_EQ(p.time_zone, c.time_zone) << c.name;
        EXPECT_EQ(p.dst_rule, c.dst_rule) << c.name;
    }
}

TEST(DaylightSaving, RuleWindows)
{
    // Rule 1 covers days 95 to 298, both included. Rule 2 wraps round the new year, from 269
    // through 62, so it cannot be tested as one simple range.
    struct Case {
        uint8_t rule;
        double day_of_year;
        int16_t expected;
    } cases[] = {
        {1, 94, 0},  {1, 95, 1}, {1, 298, 1}, {1, 299, 0}, {1, 0, 0},   {2, 268, 0},
        {2, 269, 1}, {2, 62, 1}, {2, 63, 0},  {2, 180, 0}, {0, 180, 0}, {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(daylight_saving_active(0, 1, c.rule, 2001, c.day_of_year), c.expected)
            << "rule " << int(c.rule) << " day " << c.day_of_year;
}

TEST(DaylightSaving, SwitchedOffBefore1918AndForcedAnywhere)
{
    EXPECT_EQ(daylight_saving_active(0, 1, 1, 1917, 180), 0);
    EXPECT_EQ(daylight_saving_active(0, 1, 1, 1918, 180), 1);
    EXPECT_EQ(daylight_saving_active(0, 0, 1, 2001, 180), 0);
    // Forcing returns -1, not 1, and overrides the off switch, the year limit and rule 0. Code
    // that compares the result with 1 would miss it.
    for (int year : {1917, -3000, 2001})
        for (uint8_t rule : {0, 1, 2})
            EXPECT_EQ(daylight_saving_active(1, 0, rule, year, 10), -1);
}

}  // namespace
