// Decoding of location rows and the fixed daylight-saving windows.
#include "planetarium/sky/locations.h"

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
