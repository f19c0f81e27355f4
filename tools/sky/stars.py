"""Star sources: the packed Hipparcos/Tycho-2 catalogue (positions and
magnitudes of every star), the Bright Star Catalogue and the designation
files."""

import math
import re
import struct

import sources

STARS_DIR = "usr/share/stellarium/stars/default/"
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


def _norm(v):
    n = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    return (v[0] / n, v[1] / n, v[2] / n)


def _add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _zones(level):
    """The geodesic grid's triangles at `level`, in the catalogue's zone order."""
    g = (1 + math.sqrt(5)) / 2
    b = 1 / math.sqrt(1 + g * g)
    a = b * g
    c = [(a, -b, 0), (a, b, 0), (-a, b, 0), (-a, -b, 0), (0, a, -b), (0, a, b), (0, -a, b),
         (0, -a, -b), (-b, 0, a), (b, 0, a), (b, 0, -a), (-b, 0, -a)]
    top = [(1, 0, 10), (0, 1, 9), (0, 9, 6), (9, 8, 6), (0, 7, 10), (6, 7, 0), (7, 6, 3),
           (6, 8, 3), (11, 10, 7), (7, 3, 11), (3, 2, 11), (2, 3, 8), (10, 11, 4), (2, 4, 11),
           (5, 4, 2), (2, 8, 5), (4, 1, 10), (4, 5, 1), (5, 9, 1), (8, 9, 5)]
    tris = [(c[i], c[j], c[k]) for i, j, k in top]
    for _ in range(level):
        nxt = []
        for c0, c1, c2 in tris:
            e0 = _norm(_add(c1, c2))
            e1 = _norm(_add(c2, c0))
            e2 = _norm(_add(c0, c1))
            nxt += [(c0, e2, e1), (e2, c1, e0), (e1, e0, c2), (e0, e1, e2)]
        tris = nxt
    return tris


def _zone_frames(level, max_pos):
    tris = _zones(level)
    frames = []
    biggest = 0.0
    for t in tris:
        centre = _norm(_add(_add(t[0], t[1]), t[2]))
        ax0 = _norm(_cross((0.0, 0.0, 1.0), centre))
        ax1 = _cross(centre, ax0)
        frames.append((centre, ax0, ax1))
        for corner in t:
            d = _sub(corner, centre)
            m0, m1 = _dot(d, ax0), _dot(d, ax1)
            h = 1.0 - m0 * m0 - m1 * m1
            biggest = max(biggest, abs(m0) / math.sqrt(h), abs(m1) / math.sqrt(h))
    return frames, biggest / max_pos


def _signed(v, bits):
    return v - (1 << bits) if v & (1 << (bits - 1)) else v


_CATALOGUE = None


def read_catalogue():
    """Every star of the four packed files, as Star objects (unsorted).
    key = (file, zone, record), a stable tie-break for equal magnitudes."""
    global _CATALOGUE
    if _CATALOGUE is not None:
        return _CATALOGUE
    out = _CATALOGUE = []
    for fi, name in enumerate(STAR_FILES):
        with open(sources.path(STARS_DIR + name), "rb") as f:
            data = f.read()
        magic, kind, _major, _minor, level, mag_min, mag_range, mag_steps = struct.unpack_from("<I7i", data, 0)
        assert magic == 0x835F040A, name
        nzones = 20 * 4 ** level
        counts = struct.unpack_from(f"<{nzones}I", data, 32)
        pos = 32 + 4 * nzones
        if kind == 0:
            frames, scale = _zone_frames(level, 0x7FFFFFFF)
            rec = struct.Struct("<IiiBBHiii")
            for z in range(nzones):
                centre, a0, a1 = frames[z]
                for r in range(counts[z]):
                    w0, x0, x1, _bv, mag, _sp, _dx0, _dx1, _plx = rec.unpack_from(data, pos)
                    pos += 28
                    hip = _signed(w0 & 0xFFFFFF, 24)
                    comp = w0 >> 24
                    v = _norm(_add(centre, (scale * (x0 * a0[0] + x1 * a1[0]),
                                            scale * (x0 * a0[1] + x1 * a1[1]),
                                            scale * (x0 * a0[2] + x1 * a1[2]))))
                    m = (mag_min + mag * mag_range / mag_steps) / 1000.0
                    out.append(Star(v, m, hip, comp, (fi, z, r)))
        elif kind == 1:
            frames, scale = _zone_frames(level, (1 << 19) - 1)
            for z in range(nzones):
                centre, a0, a1 = frames[z]
                for r in range(counts[z]):
                    w = int.from_bytes(data[pos:pos + 10], "little")
                    pos += 10
                    x0 = _signed(w & 0xFFFFF, 20)
                    x1 = _signed((w >> 20) & 0xFFFFF, 20)
                    mag = (w >> 75) & 0x1F
                    v = _norm(_add(centre, (scale * (x0 * a0[0] + x1 * a1[0]),
                                            scale * (x0 * a0[1] + x1 * a1[1]),
                                            scale * (x0 * a0[2] + x1 * a1[2]))))
                    m = (mag_min + mag * mag_range / mag_steps) / 1000.0
                    out.append(Star(v, m, 0, 0, (fi, z, r)))
        else:
            raise ValueError(f"{name}: record type {kind} not handled")
        assert pos == len(data), name
    return out


def read_cross_ids():
    """HIP -> (HD, HR), from the catalogue's cross-identification file."""
    ids = {}
    with open(sources.path(STARS_DIR + "cross-id.dat"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            p = line.rstrip("\n").split("\t")
            hip = int(p[0])
            hd = int(p[3]) if len(p) > 3 and p[3].strip() else 0
            hr = int(p[4]) if len(p) > 4 and p[4].strip() else 0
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
    with open(sources.path("usr/share/xplanet/stars/BSC"), encoding="latin-1") as f:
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
    names = {}
    pat = re.compile(r'^\s*(\d+)\|_\("([^"]+)"\)')
    with open(sources.path("usr/share/stellarium/skycultures/western/star_names.fab"), encoding="utf-8") as f:
        for line in f:
            m = pat.match(line)
            if m:
                names.setdefault(int(m.group(1)), []).append(m.group(2))
    return names


def read_designations():
    """Designation -> HIP numbers, and HIP -> designations, from the
    catalogue's designation file (Greek letters in Unicode)."""
    by_name, by_hip = {}, {}
    with open(sources.path(STARS_DIR + "name.fab"), encoding="utf-8") as f:
        for line in f:
            if "|" not in line or line.startswith("#"):
                continue
            hip, name = line.strip().split("|", 1)
            by_name.setdefault(name, []).append(int(hip))
            by_hip.setdefault(int(hip), []).append(name)
    return by_name, by_hip


def read_variables():
    """Variable-star name -> HIP."""
    out = {}
    with open(sources.path(STARS_DIR + "gcvs_hip_part.dat"), encoding="utf-8") as f:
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
    with open(sources.path(STARS_DIR + "extra_name.fab"), encoding="utf-8") as f:
        for line in f:
            if "|" not in line or line.startswith("#"):
                continue
            hip, name = line.strip().split("|", 1)
            code, _, num = name.partition("_")
            code = DOUBLE_CODES.get(code, code)
            text = f"{code} {num}"
            if text.isascii() and num:
                out.setdefault(int(hip), []).append(text)
    return out


def angle_deg(ra1, dec1, ra2, dec2):
    """Great-circle distance in degrees."""
    r1, d1, r2, d2 = map(math.radians, (ra1, dec1, ra2, dec2))
    c = math.sin(d1) * math.sin(d2) + math.cos(d1) * math.cos(d2) * math.cos(r1 - r2)
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))
