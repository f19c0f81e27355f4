"""Constellation figures and boundaries: the line sets the planetarium's
constellation lines are made from."""

import math

import sources

CULTURES = "usr/share/stellarium/skycultures/"


def read_fab_lines(rel, asterisms=False, kinds=(1,)):
    """(HIP, HIP, abbreviation) segments of a figure file, in file order,
    each once."""
    out, seen = [], set()
    with open(sources.path(CULTURES + rel), encoding="utf-8") as f:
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
    with open(sources.path("usr/share/kstars/clines.dat"), encoding="latin-1") as f:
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
    with open(sources.path("usr/share/kstars/cbounds.dat"), encoding="latin-1") as f:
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
