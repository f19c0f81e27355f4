"""The planetarium's three catalogue files: star pages, and in the main file
also the ecliptic, the grid blocks, the names block and the guidelines."""

import math
import struct

DEG = 0.0174532925199
OBLIQUITY_DEG = 23.445788
PAGE_STARS = 1000
BUILTIN = 3216
MAIN_PAGES = 26      # pages 0-25
DT1_PAGES = 110      # pages 26-135
DT2_PAGES = 119      # pages 136-254 (level 80 needs up to star 257529)


def component(c):
    m = math.floor(abs(c) * 32760.0 + 0.49)
    return -m if c < 0 else m


def point_from_vector(v):
    return tuple(component(c) for c in v)


def point_from_ra_dec(a_deg, d_deg):
    a, d = a_deg * DEG, d_deg * DEG
    return (component(math.cos(d) * math.cos(a)), component(math.cos(d) * math.sin(a)),
            component(math.sin(d)))


def pack(points):
    return b"".join(struct.pack("<3h", *p) for p in points)


def ecliptic_ring():
    se, ce = math.sin(OBLIQUITY_DEG * DEG), math.cos(OBLIQUITY_DEG * DEG)
    ring = []
    for k in range(144):
        lon = 2.5 * k * DEG
        a = math.atan2(math.sin(lon) * ce, math.cos(lon))
        d = math.asin(math.sin(lon) * se)
        ring.append((component(math.cos(d) * math.cos(a)), component(math.cos(d) * math.sin(a)),
                     component(math.sin(d))))
    return ring + [ring[0]]


def meridian_block(offset_deg):
    pts = []
    for i in range(8):
        for j in range(71):
            pts.append(point_from_ra_dec(45 * i + offset_deg, 87.5 - 2.5 * j))
        pts.append((0, 0, 0))  # slot 71, never drawn
    return pts


def parallel_block(first_deg, count):
    pts = []
    for i in range(count):
        for j in range(145):
            pts.append(point_from_ra_dec(2.5 * j, first_deg - 30 * i))
    return pts


def main_file(page_points, names_block, guidelines):
    assert len(page_points) == MAIN_PAGES * PAGE_STARS
    assert len(guidelines) == 1630
    parts = [
        pack(page_points),
        pack(ecliptic_ring()),
        pack(meridian_block(0)),
        pack(parallel_block(60, 5)),
        pack(meridian_block(15)),
        pack(meridian_block(30)),
        pack(parallel_block(75, 6)),
        names_block,
        pack(guidelines),
    ]
    data = b"".join(parts)
    assert len(data) == 205628, len(data)
    return data
