#!/usr/bin/python3
"""Writes planetarium/tests/support/body_reference.h: reference values for the tests of
the Sun, Moon and planet positions, so the tests need no Python.
Regenerate with: tools/make_body_reference.py (needs python3-ephem and python3-erfa).

Tables:
  body_formula_cases  The planetarium's own position method worked through
                      here, independently of the C++ code, in double
                      precision with the program's single-precision stores:
                      star points of the Sun, the Moon and the planets for
                      given time values and latitudes.
  body_sky_cases      Where PyEphem puts the bodies (VSOP87 / ELP; ERFA's
                      precession-nutation for the Moon's frame): right
                      ascension and declination at UT moments 1950-2050 for
                      places on the Earth.
  moon_phase_events   PyEphem's new moons, first quarters, full moons and
                      last quarters 1950-2050, as planet days.
"""
import math
import os
import struct

import ephem
import erfa

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "planetarium", "tests",
                   "support", "body_reference.h")

PI = 3.14159265359  # the program's pi
TWO_PI = 2.0 * PI
RAD = 0.0174532925199
EARTH_E = 0.016708617
EARTH_PERIHELION = 102.596403 * RAD
EARTH_EPOCH = 98.83354 * RAD
OBLIQUITY = 23.445788 * RAD
# Julian date of planet_day 0 plus the program's fixed offset of the day count.
PLANET_EPOCH_JD = 2444238.5
PLANET_DAY_OFFSET = 0.02667

# e, L0, perihelion, node, sin i, cos i, daily motion, a(1 - e^2), by body_index
ELEMENTS = {
    1: (0.2056306, 4.036899436, 1.346420512, 0.8394016751, 0.1219448358, 0.9925368794,
        0.07142503543, 0.3707305446),
    2: (0.0067826, 6.208721184, 2.291435431, 1.335172556, 0.05920941668, 0.9982455835,
        0.02796247006, 0.7232983241),
    4: (0.0933865, 2.204487505, 5.858910018, 0.8622485028, 0.03227951138, 0.9994788808,
        0.009146091057, 1.510400156),
    5: (0.0484658, 2.565046959, 0.244512762, 1.749727787, 0.02276030265, 0.9997409508,
        0.001450214395, 5.190340529),
    6: (0.0556155, 2.88541745, 1.673162873, 1.980753819, 0.04343410619, 0.9990562939,
        0.0005839826385, 9.525193366),
    7: (0.0463232, 3.980587349, 3.014817675, 1.289394521, 0.0134908026, 0.999908995,
        0.0002047593006, 19.17690097),
    8: (0.0090021, 4.544102585, 0.835440502, 2.296167276, 0.03091535597, 0.9995220061,
        0.0001043886687, 30.10712999),
    9: (0.25387, 3.655400132, 3.89159554, 1.918832433, 0.2946574881, 0.9556029326,
        6.964692797e-05, 37.22047409),
}
MOON = (1.13403578, 6.0978848, 2.652035286, 0.08968333755, 0.9959703304)
NAMES = ["Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune",
         "Pluto", "Moon"]


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def method_points(day, t, sidereal, latitude):
    """The positions method for one moment: {body: (x, y, z)} star points."""
    sin_e, cos_e = math.sin(OBLIQUITY), math.cos(OBLIQUITY)
    ecl = {}
    # Sun
    lm = math.fmod(4.89506299388 + 628.331966785 * t + 5.29183829e-06 * t * t, TWO_PI)
    m = 6.2400599667 + 628.301955326 * t + 2.7209683e-05 * t * t - 8.37758041e-09 * t ** 3
    c = ((0.0334160739 - 8.40725101e-05 * t - 2.44346095e-07 * t * t) * math.sin(m)
         + (0.000348943677 - 1.76278254e-06 * t) * math.sin(2 * m)
         + 5.06145483e-06 * math.sin(3 * m))
    sun_anomaly = m + c
    sun_lon = lm + c - TWO_PI * t / 258.0
    ecl[0] = (sun_lon, 0.0)
    # Earth
    n = 0.0172021031245 * day
    earth_lon = EARTH_EPOCH + n + 2 * EARTH_E * math.sin(EARTH_EPOCH + n - EARTH_PERIHELION)
    big_r = (1 - EARTH_E ** 2) / (1 + EARTH_E * math.cos(earth_lon - EARTH_PERIHELION))
    # Planets: heliocentric ecliptic place, then the geocentric vector.
    for b, (e, l0, w, node, si, ci, motion, p) in ELEMENTS.items():
        l = motion * day + l0 + 2 * e * math.sin(motion * day + l0 - w)
        r = p / (1 + e * math.cos(l - w))
        psi = math.asin(math.sin(l - node) * si)
        l1 = math.atan2(math.sin(l - node) * ci, math.cos(l - node)) + node
        r1 = r * math.cos(psi)
        gx = r1 * math.cos(l1) - big_r * math.cos(earth_lon)
        gy = r1 * math.sin(l1) - big_r * math.sin(earth_lon)
        gz = r1 * math.tan(psi)
        ecl[b] = (math.atan2(gy, gx), math.atan2(gz, math.hypot(gx, gy)))
    # Moon
    l0, p0, n0, si, ci = MOON
    l = 0.229971504218 * day + l0
    mm = l - 0.00194436834522 * day - p0
    node = n0 - 0.000924199067 * day
    ev = 0.0222337493411 * math.sin(2 * (l - sun_lon) - mm)
    ae = 0.003248217502 * math.sin(sun_anomaly)
    a3 = 0.00645771823236 * math.sin(sun_anomaly)
    mm1 = mm + ev - ae - a3
    l1 = (l + ev + 0.109756775341 * math.sin(mm1) - ae
          + 0.00373500459926 * math.sin(2 * mm1))
    l2 = l1 + 0.0114895024659 * math.sin(2 * (l1 - sun_lon))
    node1 = node - 0.00279252680318 * math.sin(sun_anomaly)
    ecl[10] = (math.atan2(math.sin(l2 - node1) * ci, math.cos(l2 - node1)) + node1,
               math.asin(math.sin(l2 - node1) * si))

    out = {}
    for b, (lam, beta) in ecl.items():
        # Ecliptic to equator as a rotation of the unit vector about x.
        ex, ey, ez = (math.cos(beta) * math.cos(lam), math.cos(beta) * math.sin(lam),
                      math.sin(beta))
        x, y, z = ex, ey * cos_e - ez * sin_e, ey * sin_e + ez * cos_e
        ra, dec = math.atan2(y, x), math.asin(z)
        if b == 10:
            ra, dec = moon_from_observer(ra, dec, sidereal, latitude)
        u = (f32(math.cos(dec) * math.cos(ra)), f32(math.cos(dec) * math.sin(ra)),
             f32(math.sin(dec)))
        out[b] = tuple(int(math.trunc(v * 32760.0)) for v in u)
    return out


def moon_from_observer(ra, dec, sidereal, latitude):
    """Topocentric place for 200 m above the ellipsoid, sine of parallax 0.01745."""
    phi = f32(latitude) * RAD
    u = math.atan(0.99664719 * math.tan(phi))
    h = f32(200.0 / 6378140.0)
    rho_sin = 0.99664719 * math.sin(u) + h * math.sin(phi)
    rho_cos = math.cos(u) + h * math.cos(phi)
    lst = PI / 2 + sidereal
    if lst >= TWO_PI:
        lst -= TWO_PI
    # Geocentric unit vector minus the observer's place, in the frame of the
    # local meridian.
    ha = lst - ra
    x = math.cos(dec) * math.cos(ha) - 0.01745 * rho_cos
    y = math.cos(dec) * math.sin(ha)
    z = math.sin(dec) - 0.01745 * rho_sin
    return lst - math.atan2(y, x), math.asin(z / math.sqrt(x * x + y * y + z * z))


def time_values(jd, longitude_west):
    """planet_day, centuries and the sidereal angle of a Julian date (UT)."""
    day = jd - PLANET_EPOCH_JD - PLANET_DAY_OFFSET
    t = (jd - 2451545.0) / 36525.0
    g = math.fmod((jd - 2451543.5) * 24.0657098222 + 6.6, 24.0)
    sidereal = -(TWO_PI / 4.0) + TWO_PI * g / 24.0 - longitude_west * RAD
    return day, t, sidereal


def jd_of(y, mo, d, h, mi):
    return ephem.julian_date(ephem.Date((y, mo, d, h, mi, 0)))


# UT moments and places (latitude, longitude west) for the formula table.
# The Moon is compared only within a quarter century of 2000, where its
# place needs no precession.
FORMULA_MOMENTS = [
    ((1976, 3, 14, 6, 10), 51.5, 0.0),
    ((1980, 1, 1, 0, 0), 0.0, 0.0),
    ((1984, 9, 30, 21, 45), -33.9, -151.2),
    ((1991, 7, 11, 19, 36), 19.4, 99.1),
    ((1995, 12, 24, 3, 0), 64.1, 21.9),
    ((2000, 1, 1, 0, 0), 40.75, 74.0),
    ((2000, 3, 10, 17, 0), 40.75, 74.0),
    ((2000, 3, 20, 17, 0), 40.75, 74.0),
    ((2000, 5, 5, 8, 0), 40.75, 74.0),
    ((2004, 6, 8, 8, 20), 48.85, -2.35),
    ((2010, 2, 28, 13, 5), -54.8, 68.3),
    ((2017, 8, 21, 18, 25), 36.2, 86.8),
    ((2020, 12, 21, 18, 0), 89.0, 0.0),
    ((2024, 4, 8, 18, 20), 32.8, 96.8),
    ((1900, 6, 1, 12, 0), 0.0, 0.0),
    ((1750, 3, 1, 6, 0), 45.0, -10.0),
    ((2150, 10, 10, 10, 10), -20.0, 30.0),
    ((2500, 1, 1, 0, 0), 10.0, 100.0),
]


def formula_cases():
    rows = []
    for (y, mo, d, h, mi), lat, lon_w in FORMULA_MOMENTS:
        day, t, sidereal = time_values(jd_of(y, mo, d, h, mi), lon_w)
        pts = method_points(day, t, sidereal, lat)
        moon_ok = abs(t) <= 0.25
        rows.append((y, mo, d, h, mi, day, t, sidereal, lat, moon_ok, pts))
    return rows


# Places for the sky table: latitude, longitude west (degrees).
SKY_PLACES = [(51.5, 0.1), (40.75, 74.0), (-33.9, -151.2), (35.7, -139.7), (-23.5, 46.6),
              (64.1, 21.9), (0.0, 0.0), (-45.0, -170.0)]


def to_equator_of_2000(ra, dec, jd):
    """A direction in the true equator of a date carried into that of 2000."""
    m = erfa.pnm80(jd, 0.0)  # 2000 to the date
    v = (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))
    w = [sum(m[j][i] * v[j] for j in range(3)) for i in range(3)]
    return math.atan2(w[1], w[0]), math.asin(w[2])


def sky_cases():
    rows = []
    # 120 moments spread over 1950-2050 at unrelated times of day.
    start = ephem.Date((1950, 1, 3, 0, 0, 0))
    for i in range(120):
        date = ephem.Date(start + i * 304.357 + (i * 0.37) % 1.0)
        y, mo, d, h, mi, s = date.tuple()
        mi = int(mi)
        date = ephem.Date((y, mo, d, h, mi, 0))
        lat, lon_w = SKY_PLACES[i % len(SKY_PLACES)]
        t = (ephem.julian_date(date) - 2451545.0) / 36525.0
        places = []
        for name in NAMES:
            if name == "Earth":
                places.append((0.0, 0.0))
                continue
            body = getattr(ephem, name)()
            if name == "Moon":
                obs = ephem.Observer()
                obs.lat, obs.lon = str(lat), str(-lon_w)
                obs.elevation = 200.0
                obs.pressure = 0
                obs.date = date
                obs.epoch = ephem.J2000
                body.compute(obs)
                # The topocentric place is given in the true equator of the
                # date. The model precesses the Moon to 2000 only beyond a
                # quarter century; nearer it stays in the equator of the date.
                ra, dec = body.ra, body.dec
                if abs(t) > 0.25:
                    ra, dec = to_equator_of_2000(ra, dec, ephem.julian_date(date))
            else:
                body.compute(date, epoch=ephem.J2000)
                ra, dec = body.a_ra, body.a_dec
            places.append((math.degrees(ra), math.degrees(dec)))
        rows.append((y, mo, d, h, mi, lat, lon_w, places))
    return rows


def phase_events():
    rows = []
    date = ephem.Date((1950, 1, 1))
    end = ephem.Date((2050, 12, 31))
    finders = [(ephem.next_new_moon, 2), (ephem.next_first_quarter_moon, 3),
               (ephem.next_full_moon, 0), (ephem.next_last_quarter_moon, 1)]
    k = 0
    while date < end:
        # Every 11th lunation, cycling through the four phases.
        finder, phase = finders[k % 4]
        event = finder(date)
        jd = ephem.julian_date(event)
        y, mo, d, h, mi, _ = ephem.Date(event).tuple()
        rows.append((jd - PLANET_EPOCH_JD - PLANET_DAY_OFFSET, phase,
                     "%04d-%02d-%02d %02d:%02d" % (y, mo, d, h, mi)))
        date = ephem.Date(event + 11 * 29.530589 - 20)
        k += 1
    return rows


def main():
    out = ["// Generated by tools/make_body_reference.py from PyEphem %s and ERFA %s;"
           % (ephem.__version__, erfa.__version__), "// do not edit.",
           "// Reference values for the tests of the Sun, Moon and planet positions.",
           "#pragma once", "",
           "#include \"planetarium/base/star_point.h\"", "",
           "// Time values (planet_day, centuries, sidereal angle), latitude, and the",
           "// star point of each body_index worked through by the generator's own",
           "// implementation of the positions method (the Earth's entry unused; the",
           "// Moon's only where moon_checked).",
           "struct body_formula_case {",
           "    int year, month, day, hour, minute;  // UT, month from 1",
           "    double planet_day, centuries, sidereal_angle;",
           "    float latitude;",
           "    bool moon_checked;",
           "    star_point points[11];",
           "};",
           "inline constexpr body_formula_case body_formula_cases[] = {"]
    for y, mo, d, h, mi, day, t, sidereal, lat, moon_ok, pts in formula_cases():
        cells = ", ".join("{%d, %d, %d}" % pts.get(b, (0, 0, 0)) for b in range(11))
        out.append("    {%d, %d, %d, %d, %d, %.12f, %.15e, %.15f, %.4ff, %s,\n     {%s}},"
                   % (y, mo, d, h, mi, day, t, sidereal, lat, "true" if moon_ok else "false",
                      cells))
    out += ["};", "",
            "// A UT moment (month from 1), a place (latitude, longitude west, degrees) and",
            "// PyEphem's right ascension and declination (degrees) of each body_index:",
            "// astrometric geocentric, equinox 2000, for the Sun and the planets; the",
            "// Moon seen from the place, 200 m up, in the equator of 2000 when the",
            "// moment is more than a quarter century from 2000 and of the date",
            "// otherwise. The Earth's entry is unused.",
            "struct body_sky_case {",
            "    int year, month, day, hour, minute;",
            "    double latitude, longitude_west;",
            "    double ra_dec[11][2];",
            "};",
            "inline constexpr body_sky_case body_sky_cases[] = {"]
    for y, mo, d, h, mi, lat, lon_w, places in sky_cases():
        cells = ", ".join("{%.5f, %.5f}" % p for p in places)
        out.append("    {%d, %d, %d, %d, %d, %.2f, %.2f,\n     {%s}}," % (y, mo, d, h, mi, lat,
                                                                        lon_w, cells))
    out += ["};", "",
            "// True phases: planet_day of the moment and the phase bin it falls in",
            "// (0 full, 1 last quarter, 2 new, 3 first quarter).",
            "struct moon_phase_event {",
            "    double planet_day;",
            "    int phase;",
            "    const char* ut;",
            "};",
            "inline constexpr moon_phase_event moon_phase_events[] = {"]
    for day, phase, ut in phase_events():
        out.append("    {%.5f, %d, \"%s\"}," % (day, phase, ut))
    out.append("};")
    with open(OUT, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
