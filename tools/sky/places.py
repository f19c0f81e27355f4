"""Coordinates of the planetarium's built-in places from the city table of
Debian's kstars-data (citydb.sqlite, GPL-2+)."""

import re
import sqlite3

import fixed_places
from common.debian_packages import path

CITY_DB = "usr/share/kstars/citydb.sqlite"

STATES = {
    "AK": "Alaska", "AL": "Alabama", "AR": "Arkansas", "AZ": "Arizona", "CA": "California",
    "CO": "Colorado", "CT": "Connecticut", "DC": "DC", "DE": "Delaware", "FL": "Florida",
    "GA": "Georgia", "HI": "Hawaii", "IA": "Iowa", "ID": "Idaho", "IL": "Illinois",
    "IN": "Indiana", "KS": "Kansas", "KY": "Kentucky", "LA": "Louisiana", "MA": "Massachusetts",
    "MD": "Maryland", "ME": "Maine", "MI": "Michigan", "MN": "Minnesota", "MO": "Missouri",
    "MS": "Mississippi", "MT": "Montana", "NC": "North Carolina", "ND": "North Dakota",
    "NE": "Nebraska", "NM": "New Mexico", "NV": "Nevada", "NY": "New York", "OH": "Ohio",
    "OK": "Oklahoma", "OR": "Oregon", "PA": "Pennsylvania", "PR": "Puerto Rico",
    "SC": "South Carolina", "SD": "South Dakota", "TN": "Tennessee", "TX": "Texas", "UT": "Utah",
    "VA": "Virginia", "VT": "Vermont", "WA": "Washington", "WI": "Wisconsin",
    "WV": "West Virginia", "WY": "Wyoming",
    "Ont": "Ontario", "Que": "Quebec", "BC": "British Columbia", "Alta": "Alberta",
    "Man": "Manitoba",
}

# Place name -> (city name in the table, province or country) where the
# name alone is not the table's.
LOOKUP = {
    "CorpusChristiTX": ("Corpus Christi", "Texas"),
    "Ft. Smith AR": ("Fort Smith", "Arkansas"),
    "OklahomaCity OK": ("Oklahoma City", "Oklahoma"),
    "SaltLakeCity UT": ("Salt Lake City", "Utah"),
    "SanFrancisco CA": ("San Francisco", "California"),
    "Quebec City": ("Quebec", "Quebec"),
    "Halifax": ("Halifax", "Nova Scotia"),
    "Regina": ("Regina", "Saskatchewan"),
    "Saskatoon": ("Saskatoon", "Saskatchewan"),
    "Medicine Hat": ("Medicine Hat", "Alberta"),
    "Thunder Bay": ("Thunder Bay", "Ontario"),
    "Windsor": ("Windsor", "Ontario"),
    "London": ("London", "United Kingdom"),
    "Birmingham": ("Birmingham", "United Kingdom"),
    "Liverpool": ("Liverpool", "United Kingdom"),
    "Glasgow": ("Glasgow", "United Kingdom"),
    "Sydney": ("Sydney", "Australia"),
    "Melbourne": ("Melbourne", "Australia"),
    "Perth": ("Perth", "Australia"),
    "Berlin": ("Berlin", "Germany"),
    "Stockholm": ("Stockholm", "Sweden"),
    "Lisbon": ("Lisbon", "Portugal"),
    "Venice": ("Venice", "Italy"),
    "Naples": ("Naples", "Italy"),
    "Athens": ("Athens", "Greece"),
    "Leningrad": ("St. Petersburg", "Russia"),
    "Bombay": ("Mumbai", "India"),
    "Calcutta": ("Kolkata", "India"),
    "Delhi": ("New Delhi", "India"),
    "Teheran": ("Tehran", "Iran"),
    "Djarkta": ("Djakarta", "Indonesia"),
    "Sao Paolo": ("São Paulo", "Brazil"),
    "Bogota": ("Bogotá", "Colombia"),
    "Lima": ("Lima", "Peru"),
    "Panama City": ("Panama City", "Panama"),
    "Mexico City": ("Mexico City", "Mexico"),
    "Nassau": ("Nassau", "Bahamas"),
    "Bethlehem": ("Bethlehem", "Israel"),
    "Kuwait City": ("Kuwait City", "Kuwait"),
    "Zurich": ("Zürich", "Switzerland"),
    "Paris": ("Paris", "France"),
    "Moscow": ("Moscow", "Russia"),
}

# Places the city table lacks or misplaces: latitude, longitude (degrees and
# minutes, north and east positive), from standard atlas values.
ATLAS = {
    "Key West FL": ((24, 33), (-81, 47)),
    "Dawson": ((64, 4), (-139, 26)),
    "Bethlehem": ((31, 42), (35, 12)),
    "Nazareth": ((32, 42), (35, 18)),
    "Mecca": ((21, 25), (39, 49)),
    "Medina": ((24, 28), (39, 36)),
    "Hanoi": ((21, 2), (105, 51)),
    "HoChi Minh City": ((10, 46), (106, 42)),
    "Hiroshima": ((34, 24), (132, 27)),
    # The city table puts these 30-90 km from the city itself.
    "Rio de Janeiro": ((-22, 54), (-43, 12)),
    "Hong Kong": ((22, 17), (114, 10)),
    "Buenos Aires": ((-34, 36), (-58, 23)),
    "Kuwait City": ((29, 22), (47, 59)),
    "Warsaw": ((52, 14), (21, 1)),
    "Lagos": ((6, 27), (3, 24)),
    "Delhi": ((28, 37), (77, 13)),
    "Perth": ((-31, 57), (115, 52)),
}

# Rows whose words are fixed: the page switches, poles and equator, and the
# two worked examples (flags, latitude, longitude in arc minutes).
FIXED = {
    119: (0x40, 0, 0), 239: (0x40, 0, 0),
    236: (0x00, 5400, 0), 237: (0x80, 5400, 0), 238: (0x00, 0, 0),
    145: (0x6E, 3152, 20795), 135: (0xDD, 2096, 13284),
}

# The three user places (rows 0-2): five hours west with northern daylight
# saving; they start at New York.
USER_NAMES = ["Home", "Home", "My Place"]
USER_CITY = "New York NY"


def _dms(text):
    m = re.match(r"\s*(-?)(\d+)° (\d+)' (\d+)\"", text)
    if not m:
        raise ValueError(f"bad angle {text!r}")
    v = int(m.group(2)) + int(m.group(3)) / 60 + int(m.group(4)) / 3600
    return -v if m.group(1) else v


def _query(db, name):
    if name in LOOKUP:
        city, where = LOOKUP[name]
    else:
        m = re.fullmatch(r"(.+) (\w+)", name)
        if m and m.group(2) in STATES:
            city, where = m.group(1), STATES[m.group(2)]
        else:
            city, where = name, None
    rows = db.execute("select Name, Province, Country, Latitude, Longitude from city where Name = ?",
                      (city,)).fetchall()
    if where is not None:
        rows = [r for r in rows if where in (r[1], r[2])]
    if len(rows) != 1:
        return None
    return _dms(rows[0][3]), _dms(rows[0][4])


def _atlas(name):
    (la, lm), (lo, om) = ATLAS[name]
    lat = abs(la) + lm / 60
    lat = -lat if la < 0 else lat
    lon = abs(lo) + om / 60
    return lat, (-lon if lo < 0 else lon)


def _entry(flags, lat, lon_east):
    """The three words: flags, latitude and longitude west in arc minutes."""
    south = lat < 0
    if bool(flags & 0x80) != south:
        raise ValueError(f"flags {flags:02X} disagree with latitude {lat}")
    west = round(-lon_east * 60) % 21600
    return (flags, round(abs(lat) * 60), west)


def locations():
    """(entries, names) of all 240 rows."""
    db = sqlite3.connect(path(CITY_DB))
    entries, names = [], []
    given = {i: (n, f) for i, n, f in fixed_places.LOCATIONS}
    for i in range(240):
        if i < 3:
            name, flags = USER_NAMES[i], 0x4A
            q = _query(db, USER_CITY)
        else:
            name, flags = given[i]
            q = None if i in FIXED else (_atlas(name) if name in ATLAS else _query(db, name))
        if i in FIXED:
            e = FIXED[i]
            assert e[0] == flags, (i, name)
        elif q is None:
            raise ValueError(f"no coordinates for place {i} {name!r}")
        else:
            e = _entry(flags, *q)
        assert len(name) <= 15
        entries.append(e)
        names.append(name)
    return entries, names
