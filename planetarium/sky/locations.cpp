// Decoding of location rows and the fixed daylight-saving windows.
#include "planetarium/sky/locations.h"

#include <cstring>

#include "planetarium/program/state.h"
#include "planetarium/sky/sidereal_time.h"

location_place decode_location(location_entry entry)
{
    location_place p{};
    p.latitude = static_cast<float>(entry.latitude / 60.0);
    p.longitude = static_cast<float>(entry.longitude / 60.0);
    if (p.longitude > 180.0f)
        p.longitude -= 360.0f;
    // Bit 0 of the zone field is the half hour of the half-hour zones.
    p.time_zone = static_cast<float>((entry.flags & 0x3F) / 2.0);
    if (p.time_zone >= 12.0f)
        p.time_zone -= 24.0f;
    if (entry.flags & 0x80)
        p.latitude = -p.latitude;
    p.dst_rule = 0;
    if (entry.flags & 0x40)
        p.dst_rule = p.latitude < 0.0f ? 2 : 1;
    return p;
}

int16_t daylight_saving_active(uint8_t dst_forced, uint8_t dst_on, uint8_t dst_rule, int year,
                               double day_of_year)
{
    if (dst_forced != 0)
        return -1;
    if (dst_on == 0 || year < 1918)
        return 0;
    // 6 April to 26 October, and 27 September to 4 March, in the day numbers
    // of a common year.
    if (dst_rule == 1)
        return (day_of_year > 94.0f && day_of_year < 299.0f) ? 1 : 0;
    if (dst_rule == 2)
        return (day_of_year > 268.0f || day_of_year < 63.0f) ? 1 : 0;
    return 0;
}

// ---- the location table of the program ---------------------------------------

location_entry location_table[location_count];
char location_user_names[3][location_name_max + 1];
const char* location_names[location_count];

void reset_location_table()
{
    std::memcpy(location_table, location_table_initial, sizeof location_table);
    for (int i = 0; i < location_count; ++i)
        location_names[i] = location_names_initial[i];
    for (int i = 0; i < 3; ++i) {
        std::strncpy(location_user_names[i], location_names_initial[i], location_name_max);
        location_user_names[i][location_name_max] = '\0';
        location_names[i] = location_user_names[i];
    }
}

namespace {
// The built-in tables are constant data, so they are ready before this runs.
const bool location_table_ready = (reset_location_table(), true);
}  // namespace

void select_location(int16_t n)
{
    if (n < 0 || n >= location_count)
        n = 0;
    const location_place p = decode_location(location_table[n]);
    vs.location_index = static_cast<uint16_t>(n);
    vs.latitude = p.latitude;
    vs.longitude = p.longitude;
    run.time_zone = p.time_zone;
    vs.dst_rule = p.dst_rule;
    vs.location_from_table = 1;
}

int16_t daylight_saving_active()
{
    return daylight_saving_active(vs.dst_forced, vs.dst_on, vs.dst_rule, vs.year, sky.day_of_year);
}
