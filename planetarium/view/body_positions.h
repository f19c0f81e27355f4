// Where the Sun, the Moon and the planets Mercury to Pluto stand: the Sun
// from its mean-longitude series, the Earth and the planets from fixed
// Keplerian elements, the Moon from its mean elements and the main periodic
// terms with the parallax of the observer's place; as star points in the
// catalogue frame, and the planets' places on the plan of the solar system
// seen from the north side of the ecliptic.
#pragma once

#include "planetarium/base/star_point.h"
#include "planetarium/state/state.h"

#include <cstdint>

// body_index values.
enum : std::int16_t {
    BODY_SUN = 0,
    BODY_MERCURY = 1,
    BODY_VENUS = 2,
    BODY_EARTH = 3,
    BODY_MARS = 4,
    BODY_JUPITER = 5,
    BODY_SATURN = 6,
    BODY_URANUS = 7,
    BODY_NEPTUNE = 8,
    BODY_PLUTO = 9,
    BODY_MOON = 10,
    BODY_NONE = 20,
};

// The time and place a computation is made for.
struct body_inputs {
    double planet_day = 0.0;      // days since 1980 January 0.0 (planet epoch)
    double centuries = 0.0;       // Julian centuries since 2000 January 1.5
    double sidereal_angle = 0.0;  // local sidereal time minus a quarter turn, radians
    float latitude = 0.0f;        // observer, degrees north
    double sin_obliquity = 0.0;
    double cos_obliquity = 1.0;
    double earth_e_squared = 0.0;
};

struct ecliptic_place {
    double lambda, beta;  // geocentric ecliptic longitude and latitude, radians
};

// A planet's geocentric place from its heliocentric ecliptic longitude l1,
// latitude psi and projected distance r1 and the Earth's longitude and
// distance; Mercury and Venus by the inner-planet form.
ecliptic_place geocentric_ecliptic(int body, double r1, double l1, double psi, double earth_radius,
                                   double earth_longitude);

// Computes body (0-10) in full into m. The Earth must be computed before a
// planet and the Sun before the Moon: they read what those leave in m.
void compute_body(const body_inputs& in, int body, body_model& m);

// The plan position of a planet or the Earth from its angles: zoom pixels
// per astronomical unit around (centre_x, centre_y), north of the ecliptic
// up; (1000, 1000) outside columns 3-822 and rows 3-614.
point16 plan_position(const float angles[3], float zoom, int centre_x, int centre_y);

// ---- on the program state -------------------------------------------------

// The inputs the current time values, place and start-up constants give.
body_inputs body_inputs_of_state(double planet_day);
