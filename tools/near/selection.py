"""Which stars the catalogue holds, in which order, under which names.

The named stars (0-3002) come in groups, each a run of indexes with its own
title colour in the program:

    0-30       showcase: the Sun, the nearest and the best-known bright stars
    31-37      extreme supergiants, too luminous for the field
    38-53      very luminous stars, most luminous first
    54-71, 74-101, 114-116
               proper names, brightest first
    72-73      the two nearest stars after the Sun and Alpha Centauri
    102-113    luminous stars known by Bayer letter, most luminous first
               (102-107 too luminous for the field)
    117-157    proper names, next brightest
    158-256, 347-528
               Bayer letters, brightest first
    257-346    luminous stars known by Bayer letter, most luminous first
    529-1870   the remaining proper names and Bayer letters, brightest first
    1871-1885  near stars known by name, nearest first
    1886-2348  Flamsteed numbers, brightest first
    2349-2354  luminous stars, least luminous first (2354 too luminous for
               the field)
    2355-3002  near stars known by catalogue number, nearest first

Star 3003 is a faint star with the empty name. The unnamed stars follow in
three runs, each nearest first: 3004-5564 the nearest stars beyond the
501 nearest, 5565-5614 the unnamed stars among the 501 nearest, and
5615-7779 distant luminous stars, ending with the farthest star.

A star known by more than one name takes the one of its group's kind.
Proper names and Bayer letters each fill one of the picker's alphabetical
lists, so their counts are fixed (217 and 1656)."""

import math

LY_PER_PC = 3.2616
UNITS_PER_LY = 256
LUMINOSITY_CAP = 4294967000
FARTHEST_LY = 6500.0  # below the farthest star's 6523 ly
NAMED = 3003
STARS = 7780

# Rows the program's data fixes: index -> (x, y, z, luminosity). Their
# positions keep an older equinox and old distances.
PINNED_ROWS = {
    0: (0, 0, 0, 122141),
    1: (-432, -340, -969, 191381),
    6: (-372, 2071, -626, 2822336),
    102: (937186, 359858, -963732, 4294967000),
    3003: (1928, -10016, 13222, 38),
    7779: (1201570, -120992, 1153380, 3880801),
}
# Catalogue stars the pinned rows stand for (Alpha Centauri A and B, Sirius,
# Gamma Phoenicis), so they are not taken twice.
PINNED_HIP = {1: [71683, 71681], 6: [32349], 102: [6867]}

# Absolute magnitudes the program's data fixes.
PINNED_MAGNITUDES = {0: 4.85, 1: 4.36, 2: 5.76, 3: 6.16, 4: 6.99, 5: -5.9, 6: 1.44, 23: -7.24,
                     31: -9.3, 32: -8.86, 33: -7.31, 34: -7.27, 35: -7.16, 36: -7.0,
                     53: -3.06, 102: -7.69, 103: -7.66, 104: -7.11, 105: -6.88, 106: -6.75,
                     107: -6.6}
TABLE_STARS = list(range(0, 54)) + list(range(102, 108))

# Showcase and other stars placed by name: index -> (HIP, name).
SHOWCASE = {
    2: (8102, "Tau Ceti"), 3: (16537, "Epsilon Eridani"), 4: (108870, "Epsilon Indi"),
    5: (11767, "Polaris"), 7: (7588, "Achernar"), 8: (69673, "Arcturus"), 9: (37279, "Procyon"),
    10: (24608, "Capella"), 11: (30438, "Canopus"), 12: (97649, "Altair"),
    13: (21421, "Aldebaran"), 14: (65474, "Spica"), 15: (27989, "Betelgeuse"),
    16: (91262, "Vega"), 17: (37826, "Pollux"), 18: (49669, "Regulus"), 19: (36850, "Castor"),
    20: (54061, "Dubhe"), 21: (113368, "Fomalhaut"), 22: (80763, "Antares"),
    23: (62434, "Mimosa"), 24: (68702, "Hadar"), 25: (25428, "Elnath"), 26: (33579, "Adhara"),
    27: (62956, "Alioth"), 28: (67301, "Alkaid"), 29: (25336, "Bellatrix"),
    30: (46390, "Alphard"),
    31: (100453, "Sadr"), 32: (26634, "Phact"), 33: (34088, "Mekbuda"), 34: (26311, "Alnilam"),
    35: (35904, "Aludra"), 36: (84345, "Rasalgethi"), 37: (24436, "Rigel"),
    72: (70890, "Proxima Centauri"), 73: (87937, "Barnards star"),
    103: (81377, "Zet Oph"), 104: (99255, "Kap Cep"),
    2354: (102098, "Deneb"),
}
# Near stars known by name (group 1871-1885) that the sky-culture file names
# otherwise or not at all.
NEAR_NAMED = {104214: "61 Cygni", 84405: "36 Oph", 88601: "70 Oph", 15510: "82 Eri"}
# Proper names the alphabetical lists need: their stars' Bayer letters would
# otherwise come before "Alp Ant" among the designations.
REQUIRED_PROPER = {677: "Alpheratz", 109074: "Sadalmelik", 9884: "Hamal",
                   63125: "Cor Caroli", 13847: "Acamar"}
# Wolf 359 is too faint for the astrometric catalogue: J2000 position,
# parallax and V magnitude from the published measurements.
EXTRA_STARS = [dict(hip=0, name="Wolf 359", ra_deg=164.120792, dec_deg=7.014444,
                    parallax_mas=415.18, vmag=13.54)]
LAST_NEAR_NAME = "Vys 790A"

GROUPS = [  # (first, last, rule)
    (0, 30, "showcase"), (31, 37, "supergiants"), (38, 53, "luminous"),
    (54, 71, "proper"), (72, 73, "showcase"), (74, 101, "proper"),
    (102, 113, "luminous bayer"), (114, 116, "proper"), (117, 157, "proper"),
    (158, 256, "bayer"), (257, 346, "luminous designated"), (347, 528, "bayer"),
    (529, 1870, "rest"), (1871, 1885, "near named"), (1886, 2348, "flamsteed"),
    (2349, 2354, "luminous last"), (2355, 3002, "near numbered"),
]
PROPER_COUNT = 217
BAYER_COUNT = 1656
NEAREST_LIST = 501
UNNAMED_NEAR = 50
NAKED_EYE = 6.5
BRIGHT = 4.0


class Star:
    """One candidate: a catalogue star with its names."""

    def __init__(self, hip, direction, vmag, parallax_mas):
        self.hip = hip
        self.direction = direction
        self.vmag = vmag
        self.parallax_mas = parallax_mas
        self.distance_ly = 1000.0 * LY_PER_PC / parallax_mas
        self.absolute = absolute_magnitude(vmag, self.distance_ly)
        self.proper = None
        self.bayer = None
        self.flamsteed = None
        self.catalogue = None

    def ra_dec(self):
        x, y, z = self.direction
        return math.degrees(math.atan2(y, x)) % 360.0, math.degrees(math.asin(z))


def absolute_magnitude(vmag, distance_ly):
    return vmag + 5.0 - 5.0 * math.log10(distance_ly / LY_PER_PC)


def modulus_distance(vmag, absolute):
    return LY_PER_PC * 10.0 ** ((vmag - absolute + 5.0) / 5.0)


def luminosity(distance_ly, vmag):
    return distance_ly * distance_ly * 10.0 ** (0.4 * (10.0 - vmag))


def direction_of(ra_deg, dec_deg):
    ra, dec = math.radians(ra_deg), math.radians(dec_deg)
    return (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))


class Slot:
    """One row of the finished catalogue."""

    def __init__(self, star, name, kind, distance_ly, table_magnitude=None, clamp=False):
        self.star = star
        self.name = name
        self.kind = kind  # 'proper', 'bayer', 'other' or None
        self.distance_ly = distance_ly
        self.table_magnitude = table_magnitude
        self.clamp = clamp
        self.row = None

    def sun_distance_ly(self):
        if self.star is not None:
            return self.distance_ly
        x, y, z = self.row[:3]
        return math.sqrt(x * x + y * y + z * z) / UNITS_PER_LY

    def finish(self):
        if self.row is None:
            d = self.distance_ly
            self.row = tuple(int(round(c * d * UNITS_PER_LY)) for c in self.star.direction)
            lum = LUMINOSITY_CAP if self.clamp else luminosity(d, self.star.vmag)
            self.row += (max(1, min(LUMINOSITY_CAP, int(round(lum)))),)


def _by_brightness(s):
    return (s.vmag, s.hip)


def _by_luminosity(s):
    return (s.absolute, s.hip)


def _by_distance(s):
    return (s.distance_ly, s.hip)


class Builder:
    def __init__(self, stars):
        self.pool = {s.hip: s for s in stars if s.distance_ly < FARTHEST_LY}
        self.slots = [None] * STARS
        for k, row in PINNED_ROWS.items():
            slot = Slot(None, None, None, 0.0)
            slot.row = row
            self.slots[k] = slot
            for hip in PINNED_HIP.get(k, []):
                self.pool.pop(hip, None)
        self.proper_used = 0
        self.bayer_used = 0

    def take(self, star):
        return self.pool.pop(star.hip)

    def place(self, k, star, name, kind, table_magnitude=None, clamp=False):
        assert self.slots[k] is None or (k in PINNED_ROWS and self.slots[k].name is None), k
        d = star.distance_ly if star else 0.0
        if table_magnitude is not None and star is not None:
            d = min(modulus_distance(star.vmag, table_magnitude), FARTHEST_LY)
        slot = Slot(star, name, kind, d, table_magnitude, clamp)
        if k in PINNED_ROWS:
            slot.row = PINNED_ROWS[k]
        self.slots[k] = slot
        if kind == "proper":
            self.proper_used += 1
        elif kind == "bayer":
            self.bayer_used += 1

    def candidates(self, test, key):
        return sorted((s for s in self.pool.values() if test(s)), key=key)

    def fill(self, first, last, picked, name_of, kind_of):
        assert len(picked) == last - first + 1, (first, last, len(picked))
        for k, s in zip(range(first, last + 1), picked):
            self.take(s)
            self.place(k, s, name_of(s), kind_of(s))


def bayer_kind(s):
    return "bayer"


def proper_kind(s):
    return "proper"


def other_kind(s):
    return "other"


def near_designation(s):
    return s.flamsteed or s.catalogue


def build(stars):
    """Returns the list of 7780 slots."""
    b = Builder(stars)
    hip = {s.hip: s for s in stars}
    not_clamped = lambda s: luminosity(s.distance_ly, s.vmag) < LUMINOSITY_CAP  # noqa: E731

    # Sol and the pinned rows that stand for real stars.
    b.place(0, None, "Sol", "proper", PINNED_MAGNITUDES[0])
    b.place(1, None, "Alpha Centauri", "proper", PINNED_MAGNITUDES[1])
    b.place(6, None, "Sirius", "proper", PINNED_MAGNITUDES[6])
    b.place(102, None, "Gam Phe", "bayer", PINNED_MAGNITUDES[102], clamp=True)
    b.place(3003, None, "", None)
    clamped = {23, 2354} | set(range(31, 38)) | set(range(102, 108))
    for k, (h, name) in SHOWCASE.items():
        s = b.take(hip[h])
        kind = "bayer" if k in (103, 104) else "proper"
        m = PINNED_MAGNITUDES.get(k)
        if m is None and k in TABLE_STARS:
            m = round(s.absolute, 2)
        b.place(k, s, name, kind, m, clamp=k in clamped)

    # 38-53: the most luminous proper-named bright stars left, ending with
    # the one nearest the fixed -3.06.
    lum = b.candidates(lambda s: s.proper and s.vmag <= BRIGHT and not_clamped(s)
                       and s.absolute < -3.06, _by_luminosity)
    last = min(b.candidates(lambda s: s.proper and s.vmag <= BRIGHT and s not in lum[:15],
                            _by_luminosity), key=lambda s: (abs(s.absolute + 3.06), s.hip))
    for k, s in zip(range(38, 53), lum[:15]):
        b.take(s)
        b.place(k, s, s.proper, "proper", round(s.absolute, 2))
    b.take(last)
    b.place(53, last, last.proper, "proper", PINNED_MAGNITUDES[53])

    # 105-107: Bayer stars too luminous for the field, each the one nearest its
    # fixed magnitude; 108-113 the most luminous Bayer stars left.
    for k in (105, 106, 107):
        over = b.candidates(lambda s: s.bayer and not not_clamped(s), _by_luminosity)
        s = min(over, key=lambda s: (abs(s.absolute - PINNED_MAGNITUDES[k]), s.hip))
        b.take(s)
        b.place(k, s, s.bayer, "bayer", PINNED_MAGNITUDES[k], clamp=True)
    b.fill(108, 113, b.candidates(lambda s: s.bayer and not_clamped(s), _by_luminosity)[:6],
           lambda s: s.bayer, bayer_kind)

    # Proper names the alphabetical lists rely on, then the near named stars.
    for h, name in REQUIRED_PROPER.items():
        hip[h].proper = name
    near_named = []
    for h, name in NEAR_NAMED.items():
        hip[h].proper = name
        near_named.append(hip[h])
    wolf = [s for s in stars if s.hip < 0 and s.proper == "Wolf 359"]
    near_named += wolf
    more = b.candidates(lambda s: s.proper and s not in near_named and s.distance_ly < 30.0,
                        _by_distance)
    near_named = sorted(near_named + more[:15 - len(near_named)], key=_by_distance)
    b.fill(1871, 1885, near_named, lambda s: s.proper, proper_kind)

    # 2349-2353: luminous Flamsteed-numbered stars below Deneb at 2354.
    b.fill(2349, 2353, sorted(b.candidates(lambda s: s.flamsteed and not s.bayer and not_clamped(s)
                                           and s.vmag <= NAKED_EYE, _by_luminosity)[:5],
                              key=lambda s: (-s.absolute, s.hip)),
           lambda s: s.flamsteed, other_kind)

    # Proper names, brightest first, over their four runs and the rest group.
    proper = b.candidates(lambda s: s.proper and s.vmag <= NAKED_EYE and not_clamped(s),
                          _by_brightness)
    required = [hip[h] for h in REQUIRED_PROPER if hip[h].hip in b.pool]
    runs = [(54, 71), (74, 101), (114, 116), (117, 157)]
    run_total = sum(l - f + 1 for f, l in runs)
    picked = required + [s for s in proper if s not in required][:run_total - len(required)]
    picked.sort(key=_by_brightness)
    at = 0
    for f, l in runs:
        b.fill(f, l, picked[at:at + l - f + 1], lambda s: s.proper, proper_kind)
        at += l - f + 1

    # Bayer letters: luminous ones, then the brightest two runs.
    b.fill(257, 346, b.candidates(lambda s: s.bayer and not_clamped(s) and s.vmag <= NAKED_EYE,
                                  _by_luminosity)[:90],
           lambda s: s.bayer, bayer_kind)
    bayer = b.candidates(lambda s: s.bayer and not_clamped(s), _by_brightness)
    b.fill(158, 256, bayer[:99], lambda s: s.bayer, bayer_kind)
    b.fill(347, 528, bayer[99:99 + 182], lambda s: s.bayer, bayer_kind)

    # 529-1870: the remaining proper names and Bayer letters, made up to their
    # fixed counts, and Flamsteed numbers for what is left, brightest first.
    n_proper = PROPER_COUNT - b.proper_used
    n_bayer = BAYER_COUNT - b.bayer_used
    n_other = 1870 - 529 + 1 - n_proper - n_bayer
    assert n_proper >= 0 and n_bayer >= 0 and n_other >= 0, (n_proper, n_bayer, n_other)
    rest = b.candidates(lambda s: s.proper and not_clamped(s) and s.vmag <= NAKED_EYE,
                        _by_brightness)[:n_proper]
    names = {s.hip: (s.proper, "proper") for s in rest}
    for s in b.candidates(lambda s: s.bayer and not_clamped(s) and s.hip not in names,
                          _by_brightness)[:n_bayer]:
        names[s.hip] = (s.bayer, "bayer")
    for s in b.candidates(lambda s: s.flamsteed and not s.bayer and not_clamped(s)
                          and s.hip not in names, _by_brightness)[:n_other]:
        names[s.hip] = (s.flamsteed, "other")
    group = sorted((b.pool[h] for h in names), key=_by_brightness)
    b.fill(529, 1870, group, lambda s: names[s.hip][0], lambda s: names[s.hip][1])

    b.fill(1886, 2348, b.candidates(lambda s: s.flamsteed and not s.bayer and not_clamped(s),
                                    _by_brightness)[:463],
           lambda s: s.flamsteed, other_kind)

    # The 501 nearest stars of the whole catalogue: every remaining star
    # closer than the 501st is in the catalogue, named by catalogue number
    # except the faintest 50 of those with nothing but a Hipparcos number.
    placed = [s for s in b.slots if s is not None]
    everything = sorted([sl.sun_distance_ly() for sl in placed] +
                        [s.distance_ly for s in b.pool.values()])
    limit = everything[NEAREST_LIST - 1]
    near = b.candidates(lambda s: s.distance_ly <= limit, _by_distance)
    hip_only = sorted((s for s in near if s.catalogue.startswith("HIP")),
                      key=lambda s: (-s.vmag, s.hip))[:UNNAMED_NEAR]
    numbered = [s for s in near if s not in hip_only]
    numbered += b.candidates(lambda s: s.distance_ly > limit and not_clamped(s),
                             _by_distance)[:648 - len(numbered)]
    b.fill(2355, 3002, numbered, near_designation, other_kind)
    b.slots[3002].name = LAST_NEAR_NAME
    b.fill(5565, 5614, sorted(hip_only, key=_by_distance), lambda s: None, lambda s: None)

    # 3004-5564: the nearest stars left.
    b.fill(3004, 5564, b.candidates(not_clamped, _by_distance)[:5564 - 3004 + 1],
           lambda s: None, lambda s: None)

    # 5615-7778: distant luminous stars, nearest first, with two too
    # luminous for the field at 7758 and 7778.
    # The farthest such star goes to 7778; 7758 takes the farthest one that
    # leaves room for 19 stars between the two.
    over = b.candidates(lambda s: not not_clamped(s), _by_distance)
    far_b = over[-1]
    for far_a in reversed(over[:-1]):
        between = b.candidates(lambda s: far_a.distance_ly < s.distance_ly < far_b.distance_ly
                               and not_clamped(s), _by_luminosity)[:7777 - 7758]
        if len(between) == 7777 - 7758:
            break
    before = b.candidates(lambda s: s.distance_ly < far_a.distance_ly and not_clamped(s),
                          _by_luminosity)[:7757 - 5615 + 1]
    run = sorted(before, key=_by_distance) + [far_a] + sorted(between, key=_by_distance) + [far_b]
    for k, s in zip(range(5615, 7779), run):
        b.take(s)
        b.place(k, s, None, None, clamp=s in (far_a, far_b))
    assert len(run) == 7779 - 5615, len(run)
    for sl in b.slots:
        sl.finish()
    return b.slots
