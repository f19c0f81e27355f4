// Sun, Moon and planet positions and the planets' places on the plan.
#include "planetarium/view/body_positions.h"

#include "planetarium/sky/precession.h"
#include "planetarium/sky/sidereal_time.h"
#include "planetarium/sky/sky_constants.h"
#include "planetarium/sky/vectors.h"

#include <algorithm>
#include <cmath>

namespace {

// Orbital elements at planet_day 0 (1980 January 0.0), angles in radians;
// -1 marks an element the method does not read. The Sun's and the Earth's
// rows are kept for completeness: the Sun has its own series and the Earth
// the constants of the sky model.
struct orbit_element_row {
    double e;                  // eccentricity
    double mean_longitude;     // at the epoch
    double perihelion;         // longitude of perihelion (the Moon: perigee)
    double node;               // longitude of the ascending node
    double sin_i, cos_i;       // inclination
    double daily_motion;       // radians per day
    double semi_latus_rectum;  // a (1 - e^2), astronomical units
};
// Rows are picked by body number, so their order must follow the BODY_ constants, with the Moon
// last.
constexpr orbit_element_row orbit_elements[BODY_COUNT] = {
    {0.016718, 4.866563338, 4.932237687, -1, 0, 1, -1, -1},
    {0.2056306, 4.036899436, 1.346420512, 0.8394016751, 0.1219448358, 0.9925368794, 0.07142503543,
     0.3707305446},
    {0.0067826, 6.208721184, 2.291435431, 1.335172556, 0.05920941668, 0.9982455835, 0.02796247006,
     0.7232983241},
    {0.016718, 1.724970684, 1.790645033, -1, 0, 1, 0.01720210312, -1},
    {0.0933865, 2.204487505, 5.858910018, 0.8622485028, 0.03227951138, 0.9994788808, 0.009146091057,
     1.510400156},
    {0.0484658, 2.565046959, 0.244512762, 1.749727787, 0.02276030265, 0.9997409508, 0.001450214395,
     5.190340529},
    {0.0556155, 2.88541745, 1.673162873, 1.980753819, 0.04343410619, 0.9990562939, 0.0005839826385,
     9.525193366},
    {0.0463232, 3.980587349, 3.014817675, 1.289394521, 0.0134908026, 0.999908995, 0.0002047593006,
     19.17690097},
    {0.0090021, 4.544102585, 0.835440502, 2.296167276, 0.03091535597, 0.9995220061, 0.0001043886687,
     30.10712999},
    {0.25387, 3.655400132, 3.89159554, 1.918832433, 0.2946574881, 0.9556029326, 6.964692797e-05,
     37.22047409},
    {0, 1.13403578, 6.0978848, 2.652035286, 0.08968333755, 0.9959703304, -1, -1},
};
static_assert(sizeof orbit_elements / sizeof orbit_elements[0] == BODY_COUNT);

// Lies outside the bounds that plan_position tests, so it cannot be mistaken for a real place on
// the plan.
constexpr point16 off_picture{1000, 1000};

double clamped_asin(double s) { return std::asin(std::clamp(s, -1.0, 1.0)); }

ecliptic_place compute_sun(double t, body_model& m)
{
    const double l = std::fmod(4.89506299388 + 628.331966785 * t + 5.29183829e-06 * t * t, two_pi);
    const double ma =
        6.2400599667 + 628.301955326 * t + 2.7209683e-05 * t * t - 8.37758041e-09 * t * t * t;
    // The equation of the centre, the lead of the true Sun over the mean one. At an anomaly of 90
    // degrees and t = 0 it is about 0.0334 radians, or 1.9 degrees.
    const double c = (0.0334160739 - 8.40725101e-05 * t - 2.44346095e-07 * t * t) * std::sin(ma) +
                     (0.000348943677 - 1.76278254e-06 * t) * std::sin(2.0f * ma) +
                     5.06145483e-06 * std::sin(3.0f * ma);
    m.sun_anomaly = ma + c;
    // The last term takes out the precession since 2000.
    m.sun_longitude = l + c - two_pi * t / 258.0f;
    // Seen from the Sun, the Earth stands opposite to where the Sun is seen, hence the half turn.
    // The third entry, the radius, comes from compute_earth.
    m.angles[BODY_EARTH][0] = 0.0f;
    m.angles[BODY_EARTH][1] = static_cast<float>(pi_value + m.sun_longitude);
    return {m.sun_longitude, 0.0};
}

// Must run before compute_planet for the same day, as every planet's direction is worked out from
// the Earth's radius and longitude left in m.
void compute_earth(const body_inputs& in, body_model& m)
{
    const double n = 0.0172021031245 * in.planet_day;
    const double ma = earth_epoch_angle + n - earth_perihelion_angle;
    m.earth_longitude = earth_epoch_angle + n + two_earth_e * std::sin(ma);
    const double v = m.earth_longitude - earth_perihelion_angle;
    // The orbit equation in units of the semi-major axis; at perihelion, where v is 0, it comes to
    // 1 - e.
    m.earth_radius = (1.0 - in.earth_e_squared) / (1.0 + earth_e * std::cos(v));
    m.angles[BODY_EARTH][2] = static_cast<float>(m.earth_radius);
}

ecliptic_place compute_planet(const body_inputs& in, int body, body_model& m)
{
    const orbit_element_row& o = orbit_elements[body];
    const double np = o.daily_motion * in.planet_day;
    const double ma = np + o.mean_longitude - o.perihelion;
    // Takes just the first term of the equation of the centre, 2e sin M, and needs no iteration.
    // For Mercury that term reaches 0.41 radians.
    const double l = np + o.mean_longitude + 2.0f * o.e * std::sin(ma);
    const double r = o.semi_latus_rectum / (1.0 + o.e * std::cos(l - o.perihelion));
    const double psi = clamped_asin(std::sin(l - o.node) * o.sin_i);
    // Carries the longitude from the tilted orbit to the ecliptic. atan2 keeps the quadrant, which
    // the arc tangent of a quotient would lose.
    const double l1 = std::atan2(std::sin(l - o.node) * o.cos_i, std::cos(l - o.node)) + o.node;
    // The distance as projected on the ecliptic, which is what geocentric_ecliptic expects;
    // passing r would count the latitude twice.
    const double r1 = r * std::cos(psi);
    m.angles[body][0] = static_cast<float>(psi);
    m.angles[body][1] = static_cast<float>(l);
    m.angles[body][2] = static_cast<float>(r1);
    return geocentric_ecliptic(body, r1, l1, psi, m.earth_radius, m.earth_longitude);
}

// Needs the Sun's longitude and anomaly for the same moment, so compute_sun comes first. The
// corrections build on each other and their order matters: the anomaly is corrected before the
// equation of the centre is taken from it.
ecliptic_place compute_moon(const body_inputs& in, const body_model& m)
{
    const orbit_element_row& o = orbit_elements[BODY_MOON];
    const double d = in.planet_day;
    const double l = 0.229971504218 * d + o.mean_longitude;
    // The perigee moves forward by 0.00194 radians a day while the node below moves backward, so
    // both are carried on from their epoch values.
    const double mm = l - 0.00194436834522 * d - o.perihelion;
    const double n = o.node - 0.000924199067 * d;
    // The evection, which depends on the Moon's elongation from the Sun; the next two terms follow
    // the Earth's yearly path through the Sun's anomaly.
    const double ev = 0.0222337493411 * std::sin(2.0f * (l - m.sun_longitude) - mm);
    const double ae = 0.003248217502 * std::sin(m.sun_anomaly);
    const double a3 = 0.00645771823236 * std::sin(m.sun_anomaly);
    const double mm1 = mm + ev - ae - a3;
    const double ec = 0.109756775341 * std::sin(mm1);
    const double a4 = 0.00373500459926 * std::sin(2.0f * mm1);
    const double l1 = l + ev + ec - ae + a4;
    // The variation: it goes with twice the elongation, so it vanishes at new and full Moon and at
    // the quarters.
    const double l2 = l1 + 0.0114895024659 * std::sin(2.0f * (l1 - m.sun_longitude));
    const double n1 = n - 0.00279252680318 * std::sin(m.sun_anomaly);
    const double lambda = std::atan2(std::sin(l2 - n1) * o.cos_i, std::cos(l2 - n1)) + n1;
    return {lambda, clamped_asin(std::sin(l2 - n1) * o.sin_i)};
}

vec3 unit_of(double ra, double dec)
{
    return vec3{static_cast<float>(std::cos(dec) * std::cos(ra)),
                static_cast<float>(std::cos(dec) * std::sin(ra)),
                static_cast<float>(std::sin(dec))};
}

// The Moon seen from an observer 200 m above the ellipsoid instead of from
// the Earth's centre, with a fixed horizontal parallax of one degree.
vec3 moon_from_observer(const body_inputs& in, double ra, double dec)
{
    const double height = static_cast<double>(200.0f / 6378140.0f);
    const double phi = static_cast<double>(in.latitude) * rad_per_deg;
    // 0.99664719 is the ratio of the Earth's polar to equatorial radius. ps and pc below are the
    // observer's distances from the equatorial plane and from the axis, in Earth radii; at the
    // equator they are 0 and just over 1.
    const double w = std::atan(0.99664719 * std::tan(phi));
    const double ps = 0.99664719 * std::sin(w) + height * std::sin(phi);
    const double pc = std::cos(w) + height * std::cos(phi);
    // 0.01745 is the sine of one degree, the fixed parallax. It turns Earth radii into units of
    // the Moon's distance, so the offsets can be taken from a unit vector.
    const double a = 0.01745 * ps, b = 0.01745 * pc;
    double theta = pi_value / 2.0 + in.sidereal_angle;
    if (theta >= two_pi)
        theta -= two_pi;
    const double h = theta - ra;
    // x runs along the hour angle and y toward the meridian. For an observer on the equator and a
    // Moon at declination 0 and hour angle 90 degrees, y is -b and the new hour angle is about 91
    // degrees: parallax lowers the Moon.
    const double x = std::cos(dec) * std::sin(h);
    const double y = std::cos(dec) * std::cos(h) - b;
    const double z = std::sin(dec) - a;
    const double dist = std::sqrt(x * x + y * y + z * z);
    double ra1 = theta - std::atan2(x, y);
    if (ra1 < 0.0)
        ra1 += two_pi;
    vec3 u = unit_of(ra1, clamped_asin(z / dist));
    // Worked out with the sidereal angle of date, the direction is turned back to the catalogue
    // axes, but only when more than 25 years from the epoch.
    if (std::fabs(in.centuries) > 0.25f)
        precess_vector(u, u, in.centuries);
    return u;
}

std::int16_t point_component(float c)
{
    // A full component gives 32760, which leaves a little room below the 16-bit limit of 32767 for
    // rounding. aim_view divides by the same number.
    return static_cast<std::int16_t>(std::trunc(static_cast<double>(c) * 32760.0));
}

}  // namespace

ecliptic_place geocentric_ecliptic(int body, double r1, double l1, double psi, double earth_radius,
                                   double earth_longitude)
{
    // Inner and outer planets need different triangles. With delta at 0, Venus comes out at the
    // Earth's longitude plus a half turn, toward the Sun, while Mars comes out at its own
    // longitude. The result may exceed a full turn, which the sines and cosines taken from it do
    // not mind.
    const double delta = earth_longitude - l1;
    double lambda;
    if (body == BODY_MERCURY || body == BODY_VENUS)
        lambda = pi_value + earth_longitude +
                 std::atan2(r1 * std::sin(delta), earth_radius - r1 * std::cos(delta));
    else
        lambda =
            l1 + std::atan2(earth_radius * std::sin(-delta), r1 - earth_radius * std::cos(delta));
    // The latitude from the geocentric ecliptic vector: the quotient form
    // divides by zero at exact conjunction and opposition.
    const double gx = r1 * std::cos(l1) - earth_radius * std::cos(earth_longitude);
    const double gy = r1 * std::sin(l1) - earth_radius * std::sin(earth_longitude);
    // r1 is already the projected distance, so the height above the ecliptic is r1 times the
    // tangent of the latitude, not the sine.
    const double gz = r1 * std::tan(psi);
    return {lambda, std::atan2(gz, std::hypot(gx, gy))};
}

// For one moment, take the Sun and the Earth first, then the planets and the Moon, which read what
// those two leave in m. The Earth gets no entry in points, and a number that is no body changes
// nothing.
void compute_body(const body_inputs& in, int body, body_model& m)
{
    ecliptic_place p{};
    switch (body) {
        case BODY_EARTH:
            compute_earth(in, m);
            return;
        case BODY_SUN:
            p = compute_sun(in.centuries, m);
            break;
        case BODY_MOON:
            p = compute_moon(in, m);
            break;
        default:
            if (body < BODY_MERCURY || body > BODY_PLUTO)
                return;
            p = compute_planet(in, body, m);
            break;
    }
    // Turns ecliptic into equatorial coordinates. At longitude 90 and latitude 0 the declination
    // equals the obliquity and the right ascension is 90 degrees.
    const double dec = clamped_asin(std::cos(p.beta) * in.sin_obliquity * std::sin(p.lambda) +
                                    std::sin(p.beta) * in.cos_obliquity);
    const double ra =
        std::atan2(std::sin(p.lambda) * in.cos_obliquity - std::tan(p.beta) * in.sin_obliquity,
                   std::cos(p.lambda));
    // The Moon alone is near enough for the observer's place on the Earth to shift it noticeably.
    const vec3 u = body == BODY_MOON ? moon_from_observer(in, ra, dec) : unit_of(ra, dec);
    m.points[body] = {point_component(u.x), point_component(u.y), point_component(u.z)};
}

point16 plan_position(const float angles[3], float zoom, int centre_x, int centre_y)
{
    const double psi = angles[0], l = angles[1], r = angles[2];
    const double k = r * static_cast<double>(zoom) * std::cos(psi);
    // With angles {0, 0, 1}, zoom 100 and centre (400, 300) the place is (500, 300). The bounds
    // test that follows is written as a negation so that NaN also ends off the picture.
    const double x = std::trunc(centre_x + std::cos(l) * k);
    // Subtracted because rows count downward, so longitudes increase counterclockwise on the plan.
    const double y = std::trunc(centre_y - std::sin(l) * k);
    // Tested in double: far planets at a high zoom lie beyond 16 bits.
    if (!(x >= 3.0 && x < 823.0 && y >= 3.0 && y < 615.0))
        return off_picture;
    return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

// ---- on the program state -------------------------------------------------

body_inputs body_inputs_of_state(double planet_day)
{
    // planet_day comes from the caller and counts from 1980, while centuries and the sidereal
    // angle are read from sky. Both must describe the same moment, so compute_sidereal_time has to
    // have run for it beforehand.
    body_inputs in;
    in.planet_day = planet_day;
    in.centuries = sky.centuries;
    in.sidereal_angle = sky.sidereal_angle;
    in.latitude = vs.latitude;
    in.sin_obliquity = prog.sin_obliquity;
    in.cos_obliquity = prog.cos_obliquity;
    in.earth_e_squared = prog.earth_e_squared;
    return in;
}
