// Places of the location table and the daylight-saving rule of a place.
#pragma once

#include <cstdint>

#include "planetarium/data/locations.h"

// What choosing a table row gives the viewing state.
struct location_place {
    float latitude;    // degrees, north positive
    float longitude;   // degrees, west positive
    float time_zone;   // hours west of Greenwich
    uint8_t dst_rule;  // 0 none, 1 northern, 2 southern
};

location_place decode_location(location_entry entry);

// -1 when daylight saving is forced on, 1 when the place's rule applies on
// this day of the year (counted from 0), else 0.
int16_t daylight_saving_active(uint8_t dst_forced, uint8_t dst_on, uint8_t dst_rule, int year,
                               double day_of_year);
