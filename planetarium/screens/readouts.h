// The pointer readout in the bottom-left corner (the object under the cross
// cursor, its right ascension and declination, altitude and azimuth) and the
// name the finder writes under a found star.
#pragma once

#include <cstdint>
#include <string>

// Readout texts, each at most 12 cells: "RA =05h 34'", "Dec=-05° 23'",
// "Alt=12.3°", "Az =181.0°".
std::string ra_text(double ra_hours);
std::string dec_text(double dec_degrees);
std::string alt_text(double alt_degrees);
std::string az_text(double az_degrees);

// The two lines naming what lies under the last converted point (the
// hit state): magnitude line and name line.
struct object_lines {
    std::string magnitude;
    std::string name;
};
object_lines object_under_pointer();

void show_pointer_object();                // names the object under the cross cursor
void label_found_star(std::int16_t star);  // 1-based star found by the finder

void show_ra_dec();
void show_alt_az();
