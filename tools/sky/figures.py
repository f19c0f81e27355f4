"""Constellation figures and boundaries: the line sets the planetarium's
constellation lines are made from."""

import math

from common.debian_packages import path

CULTURES = "usr/share/stellarium/skycultures/"


def read_fab_lines(rel, asterisms=False, kinds=(1,)):
    """(HIP, HIP, abbreviation) segments of a figure file, in file order,
    each once."""
    out, seen = [], set()
    with open(path(CULTURES + rel), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            q = line.split()
            if len(q) < 3:
                continue
            if asterisms:
                if int(q[1]) not in kinds:
                    continue
                n, hips = int(q[2]), q[3:]
            else:
                n, hips = int(q[1]), q[2:]
            if not all(h.isdigit() for h in hips[:2 * n]):
                continue  # lines given by coordinates, not stars
            hips = [int(h) for h in hips[:2 * n]]
            for i in range(n):
                a, b = hips[2 * i], hips[2 * i + 1]
                key = (min(a, b), max(a, b))
                if a != b and key not in seen:
                    seen.add(key)
                    out.append((a, b, q[0]))
    return out


def read_kstars_lines(hd_to_hip):
    """Segments of the western figures of kstars-data's clines.dat (stars
    by HD number), as HIP pairs."""
    out, seen = [], set()
    prev = None
    section = False
    with open(path("usr/share/kstars/clines.dat"), encoding="latin-1") as f:
        for line in f:
            if line.startswith("C "):
                section = line.strip() == "C Western"
                prev = None
                continue
            p = line.split()
            if not section or len(p) < 2 or line.startswith("#"):
                continue
            hip = hd_to_hip.get(int(p[1]))
            if hip is None:
                prev = None
                continue
            if p[0] == "D" and prev is not None and prev != hip:
                key = (min(prev, hip), max(prev, hip))
                if key not in seen:
                    seen.add(key)
                    out.append((prev, hip, ""))
            prev = hip
    return out


def read_boundaries():
    """The constellation boundaries of kstars-data's cbounds.dat: a list of
    (name, [(ra_deg, dec_deg), ...]) closed polygons, J2000."""
    polys = []
    with open(path("usr/share/kstars/cbounds.dat"), encoding="latin-1") as f:
        name, pts = None, []
        for line in f:
            if line.startswith(":"):
                if name:
                    polys.append((name, pts))
                name, pts = line[1:].strip(), []
                continue
            p = line.split()
            if len(p) >= 2:
                pts.append(((float(p[0]) * 15.0) % 360.0, float(p[1])))
        if name:
            polys.append((name, pts))
    return polys


def unit(ra_deg, dec_deg):
    a, d = math.radians(ra_deg), math.radians(dec_deg)
    return (math.cos(d) * math.cos(a), math.cos(d) * math.sin(a), math.sin(d))


def line_groups(sky, sizes):
    """The constellation line records in groups of the given sizes.

    Groups 0-5: the western constellation figures. The western figure set
    first, one line per figure at a time, brightest first (so group 0 is a
    bare figure of every constellation), then the lines the other western
    figure sets (H. A. Rey's, Sky & Telescope's, kstars') add, then
    asterisms. Groups 6-7: the figures of the traditional Chinese sky,
    brightest first.
    Returns (records as HIP pairs, number of western lines left out)."""
    hd_to_hip = {}
    for hip, (hd, _hr) in sorted(sky.cross.items()):
        if hd:
            hd_to_hip.setdefault(hd, hip)

    def known(seg):
        return seg[0] in sky.hip_stars and seg[1] in sky.hip_stars

    def fainter(seg):
        return max(sky.star_of_hip(seg[0]).mag, sky.star_of_hip(seg[1]).mag)

    western = [s for s in read_fab_lines("western/constellationship.fab") if known(s)]
    by_con = {}
    for s in western:
        by_con.setdefault(s[2], []).append(s)
    ranked = []
    for con, segs in by_con.items():
        segs.sort(key=lambda s: (fainter(s), s[0], s[1]))
        ranked += [(r, fainter(s), s) for r, s in enumerate(segs)]
    ranked.sort(key=lambda x: (x[0], x[1], x[2][0], x[2][1]))
    order = [s for _, _, s in ranked]
    seen = set((min(a, b), max(a, b)) for a, b, _ in order)
    extras = [read_fab_lines("western_rey/constellationship.fab"),
              read_fab_lines("western_SnT/constellationship.fab"),
              read_kstars_lines(hd_to_hip),
              read_fab_lines("western/asterism_lines.fab", True)
              + read_fab_lines("western_rey/asterism_lines.fab", True),
              read_fab_lines("western/asterism_lines.fab", True, (0,))
              + read_fab_lines("western_rey/asterism_lines.fab", True, (0,))]
    for lines in extras:
        new = []
        for s in lines:
            k = (min(s[0], s[1]), max(s[0], s[1]))
            if known(s) and k not in seen:
                seen.add(k)
                new.append(s)
        new.sort(key=lambda s: (fainter(s), s[0], s[1]))
        order += new
    n_west = sum(sizes[:6])
    left_out = len(order) - n_west
    assert left_out >= 0
    order = order[:n_west]
    chinese = []
    for s in read_fab_lines("chinese/constellationship.fab"):
        k = (min(s[0], s[1]), max(s[0], s[1]))
        if known(s) and k not in seen:
            seen.add(k)
            chinese.append(s)
    chinese.sort(key=lambda s: (fainter(s), s[0], s[1]))
    order += chinese[:sizes[6] + sizes[7]]
    assert len(order) == sum(sizes)
    return order, left_out


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _area(a, b, c):
    """Twice the area of the triangle a b c (chords in 3-D)."""
    u, v = _sub(b, a), _sub(c, a)
    x = (u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0])
    return math.sqrt(x[0] ** 2 + x[1] ** 2 + x[2] ** 2)


def simplify_ring(points, n):
    """A closed ring of unit vectors cut down to n distinct points by taking
    away, one at a time, the point whose triangle with its neighbours is the
    smallest (so corners stay and straight runs go)."""
    pts = list(points)
    if len(pts) > 1 and max(abs(a - b) for a, b in zip(pts[0], pts[-1])) < 1e-9:
        pts.pop()
    assert len(pts) >= n, (len(pts), n)
    alive = list(range(len(pts)))
    while len(alive) > n:
        m = len(alive)
        best, at = None, 0
        for i in range(m):
            a = _area(pts[alive[i - 1]], pts[alive[i]], pts[alive[(i + 1) % m]])
            if best is None or a < best:
                best, at = a, i
        alive.pop(at)
    return [pts[i] for i in alive]


def corners(points, min_turn_deg=20.0):
    """How many points of a ring turn the outline by more than min_turn_deg."""
    pts = points[:-1] if points[0] == points[-1] else points
    count = 0
    for i in range(len(pts)):
        a, b, c = pts[i - 1], pts[i], pts[(i + 1) % len(pts)]
        u, v = _sub(b, a), _sub(c, b)
        nu = math.sqrt(sum(x * x for x in u))
        nv = math.sqrt(sum(x * x for x in v))
        if nu == 0 or nv == 0:
            continue
        cosang = sum(x * y for x, y in zip(u, v)) / (nu * nv)
        if math.degrees(math.acos(max(-1.0, min(1.0, cosang)))) > min_turn_deg:
            count += 1
    return count


def guidelines(counts):
    """The guideline polylines: the boundaries of the constellations except
    Serpens (whose two parts' every edge is also an edge of a neighbour),
    each a closed ring of the given number of points (last = first). The
    most intricate boundaries go to the longest polylines.
    Returns [(constellation name, [unit vectors])] in the order of counts."""
    polys = [(name, [unit(ra, dec) for ra, dec in pts]) for name, pts in read_boundaries()
             if not name.lower().startswith("serpens")]
    assert len(polys) == len(counts), len(polys)
    by_shape = sorted(range(len(polys)), key=lambda i: (corners(polys[i][1]), polys[i][0]))
    by_count = sorted(range(len(counts)), key=lambda i: (counts[i], i))
    out = [None] * len(counts)
    for p, c in zip(by_shape, by_count):
        ring = simplify_ring(polys[p][1], counts[c] - 1)
        out[c] = (polys[p][0], ring + [ring[0]])
    return out
