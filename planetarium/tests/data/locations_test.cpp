// The built-in places: fixed rows, the encoding, and coordinates against
// atlas values of a few cities.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "planetarium/data/locations.h"

namespace {

// Checks the built-in table of places, where location_names_initial and location_table_initial run
// in parallel and are joined only by index. Latitude and longitude are whole arc minutes: latitude
// is a size with its southern sign in flag 0x80, and longitude runs west from 0 to just under 360
// degrees. The low six bits of the flags count half hours west, so Berlin's 0x6E holds 46, or 23
// hours west, which is one hour east. Moving a row in either table breaks the fixed indices used
// throughout.
TEST(Locations, FixedRowsKeepTheirWords)
{
    struct row {
        int index;
        const char* name;
        int flags, latitude, longitude;
    };
    for (const row& r :
         {row{119, "More Locations", 0x40, 0, 0}, row{239, "US and Canada", 0x40, 0, 0},
          row{236, "North Pole", 0x00, 5400, 0}, row{237, "South Pole", 0x80, 5400, 0},
          row{238, "Equator", 0x00, 0, 0}, row{145, "Berlin", 0x6E, 3152, 20795},
          row{135, "Adelaide", 0xDD, 2096, 13284}}) {
        EXPECT_STREQ(location_names_initial[r.index], r.name);
        EXPECT_EQ(location_table_initial[r.index].flags, r.flags) << r.name;
        EXPECT_EQ(location_table_initial[r.index].latitude, r.latitude) << r.name;
        EXPECT_EQ(location_table_initial[r.index].longitude, r.longitude) << r.name;
    }
}

TEST(Locations, NamesKeepTheirSpellings)
{
    struct row {
        int index;
        const char* name;
    };
    // The match is exact, so tidying "Djarkta" or "Sao Paolo" in the table fails here.
    for (const row& r : {row{3, "Albuquerque NM"}, row{27, "CorpusChristiTX"},
                         row{118, "Winnipeg Man"}, row{120, "Dawson"}, row{204, "HoChi Minh City"},
                         row{206, "Djarkta"}, row{228, "Sao Paolo"}, row{235, "Nassau"}})
        EXPECT_STREQ(location_names_initial[r.index], r.name);
    for (int i = 0; i < location_count; ++i) {
        EXPECT_GT(std::strlen(location_names_initial[i]), 0u) << i;
        EXPECT_LE(std::strlen(location_names_initial[i]), std::size_t(location_name_max)) << i;
    }
}

TEST(Locations, UserPlacesAreFiveHoursWestWithNorthernDaylightSaving)
{
    // The low bits of 0x4A are 10 half hours, the five hours west.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(location_table_initial[i].flags, 0x4A) << i;
    EXPECT_EQ(location_table_initial[0].latitude, location_table_initial[1].latitude);
    EXPECT_EQ(location_table_initial[0].longitude, location_table_initial[1].longitude);
}

TEST(Locations, WordsStayInTheirRanges)
{
    for (int i = 0; i < location_count; ++i) {
        const auto& e = location_table_initial[i];
        EXPECT_EQ(e.flags & 0xFF00, 0) << i;
        // 47 half hours is the last step before a full day.
        EXPECT_LE(e.flags & 0x3F, 47) << i;
        EXPECT_GE(e.latitude, 0) << i;
        EXPECT_LE(e.latitude, 5400) << i;
        EXPECT_GE(e.longitude, 0) << i;
        // 21600 minutes would be 360 degrees, the same meridian as 0, so it is excluded to keep
        // one form for each longitude.
        EXPECT_LT(e.longitude, 21600) << i;
    }
}

TEST(Locations, CoordinatesMatchAtlasValues)
{
    // Degrees north and east, from atlases; the table holds arc minutes west.
    struct city {
        int index;
        double lat, lon;
    };
    for (const city& c :
         {city{71, 40.71, -74.01}, city{127, 51.51, -0.13}, city{133, -33.87, 151.21},
          city{212, 35.68, 139.69}, city{229, -22.91, -43.17}, city{45, 21.31, -157.86},
          city{188, 30.04, 31.24}, city{221, -26.20, 28.05}, city{171, 64.15, -21.94},
          city{209, 22.28, 114.17}, city{227, -34.60, -58.38}}) {
        const auto& e = location_table_initial[c.index];
        const double lat = (e.flags & 0x80 ? -1.0 : 1.0) * e.latitude / 60.0;
        // Turns west into east and brings the result into -180 to 180. Berlin's 20795 gives
        // -346.58, then 13.42 degrees east.
        double lon = -e.longitude / 60.0;
        if (lon < -180.0)
            lon += 360.0;
        // A quarter of a degree is 15 of the table's units, which leaves room for differing ideas
        // of where a city's centre is.
        EXPECT_NEAR(lat, c.lat, 0.25) << location_names_initial[c.index];
        EXPECT_NEAR(lon, c.lon, 0.25) << location_names_initial[c.index];
    }
}

}  // namespace
