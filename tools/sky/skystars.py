"""The star order of the planetarium: the named head, then every other star
of the catalogue by brightness; and the screen saver's bright-star list."""

import fixed_tables as ft
import named_stars as ns
import stars
from catalogue_files import point_from_vector as _pfv


def point(star):
    return _pfv(star.vec)


class Sky:
    """Everything the star outputs are made from."""

    def __init__(self):
        # One star per Hipparcos number: the catalogue also lists the parts of
        # close multiple stars at (nearly) the same place; keep the brightest.
        brightest = {}
        for st in stars.read_catalogue():
            if st.hip > 0:
                old = brightest.get(st.hip)
                if old is None or (st.mag, st.key) < (old.mag, old.key):
                    brightest[st.hip] = st
        self.catalogue = [st for st in stars.read_catalogue()
                          if st.hip <= 0 or brightest[st.hip] is st]
        self.cross = stars.read_cross_ids()
        self.bsc = stars.read_bsc()
        self.proper = stars.read_proper_names()
        self.proper_owners = {}
        for hip, names in self.proper.items():
            for n in names:
                self.proper_owners.setdefault(n, set()).add(hip)
        self.by_name, self.by_hip = stars.read_designations()
        self.variables = stars.read_variables()
        self.variable_names = {}
        for name, hip in self.variables.items():
            if name.isascii():
                self.variable_names.setdefault(hip, []).append(name)
        self.doubles = stars.read_double_names()
        self.hip_stars = {}
        for s in self.catalogue:
            if s.hip > 0:
                self.hip_stars.setdefault(s.hip, []).append(s)
        self.designations = ns.designations(ft.STAR_NAMES)
        self.head = [self._resolve(d) for d in self.designations]
        chosen = set(id(s) for s in self.head)
        assert len(chosen) == 300, "two names give the same star"
        rest = [s for s in self.catalogue if id(s) not in chosen]
        rest.sort(key=lambda s: (s.mag, s.key))
        # A star that would be stored at the very point of a brighter one (a
        # close pair, or the same star listed twice) adds nothing: drop it.
        seen = set(point(s) for s in self.head)
        kept = []
        for s in rest:
            p = point(s)
            if p not in seen:
                seen.add(p)
                kept.append(s)
        self.dropped_same_point = len(rest) - len(kept)
        self.order = self.head + kept

    def star_of_hip(self, hip):
        """The star a Hipparcos number stands for (its brightest record)."""
        return min(self.hip_stars[hip], key=lambda s: (s.mag, s.key))

    def bsc_at(self, star, radius_deg=0.02, max_dmag=0.6):
        """The Bright Star Catalogue row at a star's position, if one is there."""
        if not hasattr(self, "_bsc_cells"):
            self._bsc_cells = {}
            for r in self.bsc.values():
                self._bsc_cells.setdefault(int(r.dec + 90), []).append(r)
        best = None
        for band in (int(star.dec + 90) - 1, int(star.dec + 90), int(star.dec + 90) + 1):
            for r in self._bsc_cells.get(band, []):
                if abs(r.vmag - star.mag) > max_dmag:
                    continue
                d = stars.angle_deg(star.ra, star.dec, r.ra, r.dec)
                # Parts of a close pair lie within arcseconds: tell them by brightness.
                score = (round(d / 0.005), abs(r.vmag - star.mag))
                if d <= radius_deg and (best is None or score < best[0]):
                    best = (score, r)
        return best[1] if best else None

    def _hip_of(self, d):
        letter, digit, con = d
        if letter == "var":
            return self.variables[digit]
        g = ns.GREEK.get(letter, letter)
        tries = [f"{g}{digit}_{con}"] + ([f"{g}_{con}"] if digit else [f"{g}1_{con}"])
        for t in tries:
            if t in self.by_name:
                return self.by_name[t][0]
        raise KeyError(f"designation {d} not in the catalogue")

    def _resolve(self, d):
        return self.star_of_hip(self._hip_of(d))

    def check_head(self, limit_deg=0.1):
        """Each named star against the Bright Star Catalogue's position of the
        designation its name stands for. Returns a list of failures."""
        by_field = {}
        for r in self.bsc.values():
            by_field.setdefault(r.name[3:], []).append(r)
        bad = []
        for n, (d, s) in enumerate(zip(self.designations, self.head)):
            letter, digit, con = d
            recs = []
            if letter in ns.GREEK:
                recs = by_field.get(ns.bsc_field(letter, digit, con), [])
                if not recs and not digit:
                    recs = by_field.get(ns.bsc_field(letter, "1", con), [])
            if not recs:
                hr = self.cross.get(s.hip, (0, 0))[1]
                recs = [self.bsc[hr]] if hr in self.bsc else []
            if not recs:
                bad.append(f"star {n} {ft.STAR_NAMES[n]}: no catalogue row for {d}")
                continue
            sep = min(stars.angle_deg(s.ra, s.dec, r.ra, r.dec) for r in recs)
            if sep > limit_deg:
                bad.append(f"star {n} {ft.STAR_NAMES[n]}: {sep:.3f} degrees from {d}")
        return bad
