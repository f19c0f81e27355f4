"""The Milky Way outlined from the catalogue itself: the band where the
stars of magnitude 6 to 10 crowd, found on a smoothed map of star density
in galactic coordinates, at two levels (bright and faint). Each level gives
two closed rings round the sky, the band's northern and southern edges; the
bright band lies inside the faint one at every longitude."""

import math

# J2000 equatorial -> galactic.
TO_GALACTIC = ((-0.0548755604, -0.8734370902, -0.4838350155),
               (0.4941094279, -0.4448296300, 0.7469822445),
               (-0.8676661490, -0.1980763734, 0.4559837762))

CELL = 2.0                # map cells, degrees
NL, NB = 180, 90
SMOOTH_DEG = 4.0          # Gaussian smoothing of the map
FAINT_LEVEL = 2.2         # edges where the density is this many times the sky's median
BRIGHT_LEVEL = 3.0
MIN_FOUND = 3.0           # narrower than this the band is bridged from its sides
MIN_INNER = 3.0           # least width of the bright band, degrees
MIN_STRIP = 3.0           # least width of the faint band on each side of the bright one


def to_galactic(v):
    g = [sum(TO_GALACTIC[r][c] * v[c] for c in range(3)) for r in range(3)]
    return math.degrees(math.atan2(g[1], g[0])) % 360.0, math.degrees(math.asin(max(-1.0, min(1.0, g[2]))))


def from_galactic(l_deg, b_deg):
    l, b = math.radians(l_deg), math.radians(b_deg)
    g = (math.cos(b) * math.cos(l), math.cos(b) * math.sin(l), math.sin(b))
    return tuple(sum(TO_GALACTIC[r][c] * g[r] for r in range(3)) for c in range(3))


def density_map(stars):
    counts = [[0.0] * NB for _ in range(NL)]
    for s in stars:
        if 6.0 <= s.mag <= 10.0:
            l, b = to_galactic(s.vec)
            counts[min(NL - 1, int(l / CELL))][min(NB - 1, int((b + 90.0) / CELL))] += 1
    dens = [[counts[i][j] / max(1e-6, math.cos(math.radians(-90.0 + CELL * (j + 0.5))))
             for j in range(NB)] for i in range(NL)]
    # Separable smoothing: along b, then along l (wider toward the poles).
    sig = SMOOTH_DEG / CELL
    k = [math.exp(-0.5 * (d / sig) ** 2) for d in range(-6, 7)]
    sb = [[sum(k[d + 6] * dens[i][j + d] for d in range(-6, 7) if 0 <= j + d < NB) /
           sum(k[d + 6] for d in range(-6, 7) if 0 <= j + d < NB) for j in range(NB)] for i in range(NL)]
    out = [[0.0] * NB for _ in range(NL)]
    for j in range(NB):
        c = max(0.05, math.cos(math.radians(-90.0 + CELL * (j + 0.5))))
        s2 = sig / c
        w = int(min(NL // 2, math.ceil(3 * s2)))
        kk = [math.exp(-0.5 * (d / s2) ** 2) for d in range(-w, w + 1)]
        tot = sum(kk)
        for i in range(NL):
            out[i][j] = sum(kk[d + w] * sb[(i + d) % NL][j] for d in range(-w, w + 1)) / tot
    return out


def _edges(dens, level):
    """Per map column: (south edge, north edge) latitudes of the band at level.
    Where the band fades below level, or is narrower than MIN_FOUND degrees
    (dust thins the stars across it in places), its edges are carried
    straight across from the columns on either side."""
    north, south, found = [], [], []
    for i in range(NL):
        col = dens[i]
        lo, hi = int((90 - 20) / CELL), int((90 + 20) / CELL)
        peak = max(range(lo, hi), key=lambda j: col[j])
        if col[peak] < level:
            north.append(None)
            south.append(None)
            found.append(False)
            continue
        j = peak
        while j + 1 < NB and col[j + 1] >= level:
            j += 1
        f = (col[j] - level) / (col[j] - col[j + 1]) if j + 1 < NB and col[j] != col[j + 1] else 0.0
        north.append(-90.0 + CELL * (j + 0.5 + f))
        j = peak
        while j - 1 >= 0 and col[j - 1] >= level:
            j -= 1
        f = (col[j] - level) / (col[j] - col[j - 1]) if j - 1 >= 0 and col[j] != col[j - 1] else 0.0
        south.append(-90.0 + CELL * (j + 0.5 - f))
        found.append(north[-1] - south[-1] >= MIN_FOUND)
    assert any(found)
    return _smooth(_bridge(south, found)), _smooth(_bridge(north, found))


def _bridge(edge, found):
    """The edge with every run of columns not found replaced by a straight
    line between the found columns around it (round the sky)."""
    out = list(edge)
    for i in range(NL):
        if found[i]:
            continue
        a = next(d for d in range(1, NL) if found[(i - d) % NL])
        b = next(d for d in range(1, NL) if found[(i + d) % NL])
        out[i] = (edge[(i - a) % NL] * b + edge[(i + b) % NL] * a) / (a + b)
    return out


def _smooth(e):
    """Rounds off the cell steps."""
    return [sum(e[(i + d) % NL] for d in range(-2, 3)) / 5.0 for i in range(NL)]


def _nest(inner, outer):
    """The two bands' edges, (south, north) each, moved apart where needed so
    that the inner band is at least MIN_INNER degrees wide and the outer one
    runs at least MIN_STRIP degrees outside it on both sides at every
    longitude."""
    (i_s, i_n), (o_s, o_n) = inner, outer
    for k in range(NL):
        short = MIN_INNER - (i_n[k] - i_s[k])
        if short > 0:
            i_s[k] -= short / 2
            i_n[k] += short / 2
        o_s[k] = min(o_s[k], i_s[k] - MIN_STRIP)
        o_n[k] = max(o_n[k], i_n[k] + MIN_STRIP)
    return (i_s, i_n), (o_s, o_n)


def _at(edge, l_deg):
    x = l_deg / CELL - 0.5
    i = math.floor(x)
    f = x - i
    return edge[i % NL] * (1 - f) + edge[(i + 1) % NL] * f


def ring(edge, n):
    """A closed ring of n points along an edge (the last equals the first)."""
    pts = [from_galactic(360.0 * k / (n - 1), _at(edge, 360.0 * k / (n - 1))) for k in range(n - 1)]
    return pts + [pts[0]]


def seeds_between(low, high, n):
    """n points half-way between two edges, evenly along the longitudes."""
    out = []
    for m in range(n):
        l_deg = 360.0 * (m + 0.5) / n
        out.append(from_galactic(l_deg, 0.5 * (_at(low, l_deg) + _at(high, l_deg))))
    return out


def bands(dens):
    """((south, north) of the bright band, the same of the faint band) per
    map column, the bright band inside the faint one everywhere."""
    flat = sorted(v for col in dens for v in col)
    median = flat[len(flat) // 2]
    return _nest(_edges(dens, BRIGHT_LEVEL * median), _edges(dens, FAINT_LEVEL * median))


def outlines(stars, counts, seed_counts):
    """(rings 0-3, seeds): rings 0 and 1 the northern and southern edges of
    the faint band, the Milky Way's outer edges; 2 and 3 the same of the
    bright band inside it. Seeds of the bright band, then of the faint band
    outside it (half on each side)."""
    (bs, bn), (fs, fn) = bands(density_map(stars))
    rings = [ring(fn, counts[0]), ring(fs, counts[1]), ring(bn, counts[2]), ring(bs, counts[3])]
    bright = seeds_between(bs, bn, seed_counts[0])
    half = seed_counts[1] // 2
    faint = seeds_between(bn, fn, half) + seeds_between(fs, bs, seed_counts[1] - half)
    return rings, bright + faint
