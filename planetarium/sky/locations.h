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

// ---- the location table of the program ---------------------------------------
// Writable: the value form stores a typed place in entry 2 and its name in
// the buffer of entry 2. Entries 0-2 name the three user buffers.
extern location_entry location_table[location_count];
extern char location_user_names[3][location_name_max + 1];
extern const char* location_names[location_count];

// Back to the built-in rows and names.
void reset_location_table();

// Applies entry n to the viewing state (latitude, longitude, time zone,
// daylight-saving rule, location_index). An n outside the table selects the
// built-in default place, entry 0.
void select_location(int16_t n);

// The daylight-saving test on the viewing state and the day of the year the
// last time computation left.
int16_t daylight_saving_active();
