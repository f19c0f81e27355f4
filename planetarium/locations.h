// Places of the location table and the daylight-saving rule of a place.
#pragma once

#include <cstdint>

// One row of the location table: flags (bits 0-5 the zone field, twice the
// hours west of Greenwich, 24 or more meaning east; bit 6 daylight saving;
// bit 7 southern latitude), latitude and longitude in arc minutes, longitude
// west of Greenwich (more than 180 degrees means east).
struct location_entry {
  int16_t flags;
  int16_t latitude_arcmin;
  int16_t longitude_arcmin;
};

// What choosing a table row gives the viewing state.
struct location_place {
  float latitude;   // degrees, north positive
  float longitude;  // degrees, west positive
  float time_zone;  // hours west of Greenwich
  uint8_t dst_rule; // 0 none, 1 northern, 2 southern
};

location_place decode_location(location_entry entry);

// -1 when daylight saving is forced on, 1 when the place's rule applies on
// this day of the year (counted from 0), else 0.
int16_t daylight_saving_active(uint8_t dst_forced, uint8_t dst_on, uint8_t dst_rule, int year,
                               double day_of_year);
