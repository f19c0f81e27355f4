// The Sun's altitude worked out independently of the program: the
// low-precision solar coordinates of the astronomical almanacs (good to
// about 0.01 degree from 1950 to 2050) and the mean sidereal time of the
// Julian date. The centre of the Sun, without refraction, as the program
// takes it.
#pragma once

#include <cmath>

namespace sun_reference {

constexpr double deg = 3.14159265358979323846 / 180.0;

// Julian date of 0 h UT of a Gregorian date (month 1-12, day 1-31).
inline double julian_date(int y, int m, int d)
{
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const int a = y / 100, b = 2 - a + a / 4;
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d + b - 1524.5;
}

// Altitude of the Sun's centre in degrees at Julian date jd, for a place
// (latitude north, longitude west, degrees). With `catalogue_place` the
// Sun's place is carried back to the equinox of 2000 (the textbook annual
// rates of precession) and taken as if it were of the date: the sky of a
// planetarium that draws catalogue places on a frame of the date.
inline double sun_altitude(double jd, double latitude, double longitude_west,
                           bool catalogue_place = false)
{
    const double n = jd - 2451545.0;
    const double l = 280.460 + 0.9856474 * n;
    const double g = (357.528 + 0.9856003 * n) * deg;
    const double lambda = (l + 1.915 * std::sin(g) + 0.020 * std::sin(2 * g)) * deg;
    const double eps = (23.439 - 0.0000004 * n) * deg;
    double ra = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda));
    double dec = std::asin(std::sin(eps) * std::sin(lambda));
    if (catalogue_place) {
        const double years = n / 365.25;
        const double d_ra_seconds = (3.075 + 1.336 * std::sin(ra) * std::tan(dec)) * years;
        const double d_dec_arcsec = 20.04 * std::cos(ra) * years;
        ra -= d_ra_seconds * 15.0 / 3600.0 * deg;
        dec -= d_dec_arcsec / 3600.0 * deg;
    }
    const double gmst = std::fmod(280.46061837 + 360.98564736629 * n, 360.0);
    const double h = (gmst - longitude_west) * deg - ra;
    const double phi = latitude * deg;
    return std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h)) /
           deg;
}

}  // namespace sun_reference
