"""Reader of the packed Hipparcos/Tycho-2 star files. The files cut the sky
into the triangles of a subdivided icosahedron; a record holds its position as
two integer offsets along the axes of its triangle's tangent plane, and one
scale serves the whole file."""

import collections
import math
import struct

MAGIC = 0x835F040A
HIPPARCOS = struct.Struct("<IiiBBHiii")  # record kind 0, 28 bytes
TYCHO_SIZE = 10  # record kind 1: bit fields

# One record: its triangle (zone) and place in it, Hipparcos number and
# component (0 for Tycho records), unit J2000 direction, V magnitude and
# parallax in milliarcseconds (0 for Tycho records).
Record = collections.namedtuple("Record", "zone index hip component direction vmag parallax_mas")


def unit(v):
    n = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    return (v[0] / n, v[1] / n, v[2] / n)


def _midpoint(a, b):
    return unit((a[0] + b[0], a[1] + b[1], a[2] + b[2]))


def triangles(level):
    """The sky's triangles at a subdivision level, in the files' zone order."""
    g = (1.0 + math.sqrt(5.0)) / 2.0
    b = 1.0 / math.sqrt(1.0 + g * g)
    a = b * g
    corner = [(a, -b, 0.0), (a, b, 0.0), (-a, b, 0.0), (-a, -b, 0.0), (0.0, a, -b),
              (0.0, a, b), (0.0, -a, b), (0.0, -a, -b), (-b, 0.0, a), (b, 0.0, a),
              (b, 0.0, -a), (-b, 0.0, -a)]
    faces = [(1, 0, 10), (0, 1, 9), (0, 9, 6), (9, 8, 6), (0, 7, 10), (6, 7, 0), (7, 6, 3),
             (6, 8, 3), (11, 10, 7), (7, 3, 11), (3, 2, 11), (2, 3, 8), (10, 11, 4), (2, 4, 11),
             (5, 4, 2), (2, 8, 5), (4, 1, 10), (4, 5, 1), (5, 9, 1), (8, 9, 5)]
    result = [tuple(corner[i] for i in f) for f in faces]
    for _ in range(level):
        finer = []
        for p, q, r in result:
            qr, rp, pq = _midpoint(q, r), _midpoint(r, p), _midpoint(p, q)
            finer += [(p, pq, rp), (pq, q, qr), (rp, qr, r), (qr, rp, pq)]
        result = finer
    return result


def tangent_frames(level, largest_offset):
    """Per triangle (centre, axis 0, axis 1), and the scale of one offset unit
    when `largest_offset` reaches the farthest corner."""
    frames = []
    widest = 0.0
    for tri in triangles(level):
        c = unit(tuple(sum(p[i] for p in tri) for i in range(3)))
        a0 = unit((-c[1], c[0], 0.0))  # north pole cross centre
        a1 = (c[1] * a0[2] - c[2] * a0[1], c[2] * a0[0] - c[0] * a0[2], c[0] * a0[1] - c[1] * a0[0])
        frames.append((c, a0, a1))
        for p in tri:
            d = [p[i] - c[i] for i in range(3)]
            u = sum(d[i] * a0[i] for i in range(3))
            w = sum(d[i] * a1[i] for i in range(3))
            h = math.sqrt(1.0 - u * u - w * w)
            widest = max(widest, abs(u) / h, abs(w) / h)
    return frames, widest / largest_offset


def _signed(v, bits):
    return v - (1 << bits) if v & (1 << (bits - 1)) else v


def read_file(path):
    """(record kind, records in file order) of one packed file."""
    with open(path, "rb") as f:
        data = f.read()
    magic, kind, _major, _minor, level, mag_min, mag_range, mag_steps = struct.unpack_from("<I7i", data, 0)
    if magic != MAGIC:
        raise ValueError(path + ": not a packed star file")
    if kind not in (0, 1):
        raise ValueError(f"{path}: record type {kind} not handled")
    zones = 20 * 4 ** level
    counts = struct.unpack_from("<%dI" % zones, data, 32)
    frames, scale = tangent_frames(level, 0x7FFFFFFF if kind == 0 else (1 << 19) - 1)
    at = 32 + 4 * zones
    out = []
    for zone, count in enumerate(counts):
        c, a0, a1 = frames[zone]
        for index in range(count):
            if kind == 0:
                w0, x0, x1, _bv, mag, _sp, _pm0, _pm1, plx = HIPPARCOS.unpack_from(data, at)
                at += HIPPARCOS.size
                hip, component, parallax = _signed(w0 & 0xFFFFFF, 24), w0 >> 24, plx / 100.0
            else:
                w = int.from_bytes(data[at:at + TYCHO_SIZE], "little")
                at += TYCHO_SIZE
                x0 = _signed(w & 0xFFFFF, 20)
                x1 = _signed((w >> 20) & 0xFFFFF, 20)
                mag = (w >> 75) & 0x1F
                hip, component, parallax = 0, 0, 0.0
            d = unit((c[0] + scale * (x0 * a0[0] + x1 * a1[0]),
                      c[1] + scale * (x0 * a0[1] + x1 * a1[1]),
                      c[2] + scale * (x0 * a0[2] + x1 * a1[2])))
            vmag = (mag_min + mag * mag_range / mag_steps) / 1000.0
            out.append(Record(zone, index, hip, component, d, vmag, parallax))
    if at != len(data):
        raise ValueError(path + ": length does not match its zone counts")
    return kind, out

