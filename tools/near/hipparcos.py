"""Reader of the Hipparcos records in the packed star files: each record's
catalogue number, J2000 direction, V magnitude and parallax.

The files cut the sky into the triangles of a subdivided icosahedron; a
record holds its position as two integer offsets along the axes of its
triangle's tangent plane, and one scale serves the whole file."""

import math
import struct

import packages

FILES = ["stars_0_0v0_8.cat", "stars_1_0v0_8.cat", "stars_2_0v0_8.cat"]
MAGIC = 0x835F040A
RECORD = struct.Struct("<IiiBBHiii")  # 28 bytes
LARGEST_OFFSET = 0x7FFFFFFF


class Record:
    __slots__ = ("hip", "component", "direction", "vmag", "parallax_mas")

    def __init__(self, hip, component, direction, vmag, parallax_mas):
        self.hip = hip
        self.component = component
        self.direction = direction
        self.vmag = vmag
        self.parallax_mas = parallax_mas


def unit(v):
    n = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    return (v[0] / n, v[1] / n, v[2] / n)


def _midpoint(a, b):
    return unit((a[0] + b[0], a[1] + b[1], a[2] + b[2]))


def triangles(level):
    """The sky's triangles at a subdivision level, in the files' order."""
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


def tangent_frames(level):
    """Per triangle (centre, axis 0, axis 1), and the scale of one offset unit."""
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
    return frames, widest / LARGEST_OFFSET


def read_file(name):
    with open(packages.path(packages.STARS + "/" + name), "rb") as f:
        data = f.read()
    magic, kind, _major, _minor, level, mag_min, mag_range, mag_steps = struct.unpack_from("<I7i", data, 0)
    if magic != MAGIC or kind != 0:
        raise ValueError(name + ": not a file of Hipparcos records")
    zones = 20 * 4 ** level
    counts = struct.unpack_from("<%dI" % zones, data, 32)
    frames, scale = tangent_frames(level)
    at = 32 + 4 * zones
    out = []
    for zone, count in enumerate(counts):
        c, a0, a1 = frames[zone]
        for _ in range(count):
            w0, x0, x1, _bv, mag, _sp, _pm0, _pm1, plx = RECORD.unpack_from(data, at)
            at += RECORD.size
            hip = w0 & 0xFFFFFF
            if hip & 0x800000:
                hip -= 0x1000000
            if hip <= 0:
                continue
            d = unit(tuple(c[i] + scale * (x0 * a0[i] + x1 * a1[i]) for i in range(3)))
            vmag = (mag_min + mag * mag_range / mag_steps) / 1000.0
            out.append(Record(hip, w0 >> 24, d, round(vmag, 2), plx / 100.0))
    if at != len(data):
        raise ValueError(name + ": length does not match its zone counts")
    return out


def read_all():
    records = []
    for name in FILES:
        records += read_file(name)
    return records
