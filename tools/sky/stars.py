"""Star sources: the packed Hipparcos/Tycho-2 catalogue (positions and
magnitudes of every star), the Bright Star Catalogue and the designation
files."""

import math
import re

from common import packed_stars
from common.debian_packages import BSC, STARS, WESTERN, path
from common.name_files import cross_ids, designations, read_proper_names as _read_proper_names

STAR_FILES = ["stars_0_0v0_8.cat", "stars_1_0v0_8.cat", "stars_2_0v0_8.cat", "stars_3_1v0_4.cat"]


class Star:
    __slots__ = ("ra", "dec", "vec", "mag", "hip", "comp", "key")

    def __init__(self, vec, mag, hip, comp, key):
        self.vec = vec
        x, y, z = vec
        self.ra = math.degrees(math.atan2(y, x)) % 360.0
        self.dec = math.degrees(math.asin(max(-1.0, min(1.0, z))))
        self.mag = mag
        self.hip = hip
        self.comp = comp
        self.key = key


_CATALOGUE = None


def read_catalogue():
    """Every star of the four packed files, as Star objects (unsorted).
    key = (file, zone, record), a stable tie-break for equal magnitudes."""
    global _CATALOGUE
    if _CATALOGUE is None:
        _CATALOGUE = []
        for fi, name in enumerate(STAR_FILES):
            _kind, records = packed_stars.read_file(path(STARS + name))
            _CATALOGUE += [Star(r.direction, r.vmag, r.hip, r.component, (fi, r.zone, r.index))
                           for r in records]
    return _CATALOGUE


def read_cross_ids():
    """HIP -> (HD, HR), from the catalogue's cross-identification file."""
    ids = {}
    for hip, hd, hr in cross_ids(path(STARS + "cross-id.dat")):
        if hip not in ids or (hr and not ids[hip][1]):
            ids[hip] = (hd, hr)
    return ids


class BscStar:
    __slots__ = ("ra", "dec", "vmag", "name", "hr", "hd")


def read_bsc():
    """The Bright Star Catalogue: HR -> record (J2000 position, V, the
    10-character designation field)."""
    out = {}
    pat = re.compile(r'^\s*(-?[\d.]+)\s+([\d.]+)\s+(-?[\d.]+)\s+"(.{10})"\s+(\d+)\s+(\d+)')
    with open(path(BSC), encoding="latin-1") as f:
        for line in f:
            m = pat.match(line)
            if not m:
                continue
            s = BscStar()
            s.dec = float(m.group(1))
            s.ra = float(m.group(2)) * 15.0
            s.vmag = float(m.group(3))
            s.name = m.group(4)
            s.hr = int(m.group(5))
            s.hd = int(m.group(6))
            out[s.hr] = s
    return out


def read_proper_names():
    """HIP -> proper names of the western sky culture, in file order."""
    return _read_proper_names(path(WESTERN + "star_names.fab"))


def read_designations():
    """Designation -> HIP numbers, and HIP -> designations, from the
    catalogue's designation file (Greek letters in Unicode)."""
    by_name, by_hip = {}, {}
    for hip, name in designations(path(STARS + "name.fab")):
        by_name.setdefault(name, []).append(hip)
        by_hip.setdefault(hip, []).append(name)
    return by_name, by_hip


def read_variables():
    """Variable-star name -> HIP."""
    out = {}
    with open(path(STARS + "gcvs_hip_part.dat"), encoding="utf-8") as f:
        for line in f:
            p = line.split("\t")
            if len(p) > 1 and p[0].strip().isdigit():
                out.setdefault(p[1].strip(), int(p[0]))
    return out


# Discoverer codes of double stars written with Greek letters in the source.
DOUBLE_CODES = {"Σ": "STF", "ΟΣ": "STT", "β": "BU"}


def read_double_names():
    """HIP -> double-star designations ("STF 2382", "HJ 4522")."""
    out = {}
    for hip, name in designations(path(STARS + "extra_name.fab")):
        code, _, num = name.partition("_")
        code = DOUBLE_CODES.get(code, code)
        text = f"{code} {num}"
        if text.isascii() and num:
            out.setdefault(hip, []).append(text)
    return out


def angle_deg(ra1, dec1, ra2, dec2):
    """Great-circle distance in degrees."""
    r1, d1, r2, d2 = map(math.radians, (ra1, dec1, ra2, dec2))
    c = math.sin(d1) * math.sin(d2) + math.cos(d1) * math.cos(d2) * math.cos(r1 - r2)
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))
