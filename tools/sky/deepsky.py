"""Messier and NGC objects from OpenNGC (kstars-data's OpenNGC.kscat,
CC BY-SA 4.0), and the constellation label points of kstars-data's
cnames.dat (GPL-2+)."""

import math
import re
import sqlite3

import fixed_tables as ft
from common.debian_packages import path

OPENNGC = "usr/share/kstars/OpenNGC.kscat"

# OpenNGC object kinds, as the finder's names say them.
KIND = {255: "Asterism", 3: "Open Cluster", 4: "Globular", 5: "Nebula", 6: "Planetary", 7: "Nebula",
        8: "Galaxy", 13: "Star Cloud", 0: "Double Star", 1: "Double Star", 14: "Galaxy"}

# Common names written shorter than the catalogue has them, to fit the
# finder's 16 characters.
SHORT = {
    "Wild Duck Cluster": "Wild Duck", "Butterfly Cluster": "Butterfly",
    "Ptolemy Cluster": "Ptolemy's", "Beehive Cluster": "Beehive",
    "Whirlpool Galaxy": "Whirlpool", "Sombrero Galaxy": "Sombrero",
    "Andromeda Galaxy": "Andromeda", "Triangulum Galaxy": "Triangulum",
    "Pinwheel Galaxy": "Pinwheel", "Sunflower Galaxy": "Sunflower",
    "Black Eye Galaxy": "Black Eye", "Bode's Galaxy": "Bode's",
    "Cigar Galaxy": "Cigar Galaxy", "Southern Pinwheel Galaxy": "S. Pinwheel",
    "Omega Nebula": "Omega Nebula", "Eagle Nebula": "Eagle Nebula",
    "Lagoon Nebula": "Lagoon Nebula", "Trifid Nebula": "Trifid Nebula",
    "Dumbbell Nebula": "Dumbbell", "Ring Nebula": "Ring Nebula",
    "Owl Nebula": "Owl Nebula", "Orion Nebula": "Orion Nebula",
    "Great Orion Nebula": "Orion Nebula", "Trifid Nebula": "Trifid",
    "Mairan's Nebula": "Mairan's",
}

# Well-known names the catalogue row does not carry.
COMMON = {1: "Crab Nebula", 101: "Pinwheel"}


def _db():
    return sqlite3.connect(path(OPENNGC))


def messier_objects():
    """Messier number -> (ra_deg, dec_deg, kind, long_name) for M1-M110."""
    out = {}
    for kind, ra, dec, name, long_name in _db().execute(
            "select type, ra, dec, name, long_name from cat"):
        labels = [name or ""] + [x.strip() for x in (long_name or "").split(",")]
        for lab in labels:
            m = re.fullmatch(r"M (\d+)", lab)
            if m:
                n = int(m.group(1))
                if n not in out or lab == name:
                    out[n] = (ra, dec, kind, long_name or "")
    missing = [n for n in range(1, 111) if n not in out]
    if missing:
        raise ValueError(f"Messier objects not found: {missing}")
    return out


def messier_name(n, kind, long_name):
    """The finder's text: "M1-Crab Nebula", or the kind where no common
    name fits in 16 characters."""
    parts = [p.strip() for p in long_name.split(",")]
    if n in COMMON:
        parts.insert(0, COMMON[n])
    for part in parts:
        if not part or re.match(r"^(M|NGC|IC|PGC|UGC|MCG|Mel|Cr|ESO|C|Sh2-|LBN|vdB|RCW)\s?\d", part):
            continue
        part = SHORT.get(part, part)
        text = f"M{n}-{part}"
        if len(text) <= 16 and text.isascii():
            return text
    text = f"M{n}-{KIND.get(kind, 'Object')}"
    return text if len(text) <= 16 else text.replace("Open Cluster", "Cluster")


def ngc_objects():
    """NGC number -> (ra_deg, dec_deg) for the listed NGC numbers."""
    db = _db()
    out = {}
    for number, _glyph in ft.NGC:
        row = db.execute("select ra, dec from cat where catalog_identifier = ?",
                         (f"NGC{number:04d}",)).fetchone()
        if row is None:
            raise ValueError(f"NGC {number} not in OpenNGC")
        out[number] = row
    return out


def label_points():
    """(ra_deg, dec_deg) for the 89 constellation entries, from the western
    section of cnames.dat (Serpens Caput and Cauda as SCp and SCd)."""
    pos = {}
    section = False
    with open(path("usr/share/kstars/cnames.dat"), encoding="latin-1") as f:
        for line in f:
            if line.startswith("C "):
                section = line.strip() == "C Western"
                continue
            m = re.match(r"(\d\d)(\d\d)(\d\d)([+-])(\d\d)(\d\d)(\d\d)(\w{3})", line)
            if section and m:
                ra = (int(m.group(1)) + int(m.group(2)) / 60 + int(m.group(3)) / 3600) * 15
                dec = int(m.group(5)) + int(m.group(6)) / 60 + int(m.group(7)) / 3600
                pos[m.group(8)] = (ra, -dec if m.group(4) == "-" else dec)
    out = []
    for i, (abbr, _name) in enumerate(ft.CONSTELLATIONS):
        key = {73: "SCp", 74: "SCd"}.get(i, abbr)
        out.append(pos[key])
    return out


def object_at(ra_deg, dec_deg, radius_deg=0.1):
    """The NGC or IC designation of the catalogue object at a position, if any."""
    rows = _db().execute(
        "select ra, dec, catalog_identifier from cat where dec between ? and ? and "
        "(catalog_identifier like 'NGC%' or catalog_identifier like 'IC%')",
        (dec_deg - radius_deg, dec_deg + radius_deg)).fetchall()
    best = None
    for ra, dec, ident in rows:
        d = abs(((ra - ra_deg) + 180.0) % 360.0 - 180.0) * max(0.01, abs(math.cos(math.radians(dec))))
        d = math.hypot(d, dec - dec_deg)
        m = re.fullmatch(r"(NGC|IC)0*(\d+)", ident or "")
        if m and d <= radius_deg and (best is None or d < best[0]):
            best = (d, f"{m.group(1)} {m.group(2)}")
    return best[1] if best else None
