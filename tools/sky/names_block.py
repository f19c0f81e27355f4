"""The names block of the main catalogue file: names of stars 300 on, back
to back, the first byte of each with bit 7 set. Every hundredth name must
start at the offset the program's built-in index gives, so each group of 100
names is given exactly its span by choosing among each star's name forms."""

import re

import deepsky
import fixed_tables as ft
import named_stars as ns

# Preference of the forms, lower first.
COST = {"position": 6, "deepsky": 3, "variable": 2, "double": 3, "proper": 0, "greek": 1, "latin": 2, "flamsteed": 2, "hr": 3, "hd": 4, "hip": 5}


def name_forms(star, sky):
    """(cost, text) pairs: every name this star goes by that fits."""
    forms = []
    hip = star.hip
    if hip > 0:
        for p in sky.proper.get(hip, []):
            # A name the source gives to two stars would name neither clearly.
            if p.isascii() and len(sky.proper_owners.get(p, ())) == 1:
                forms.append(("proper", p))
        for d in sky.by_hip.get(hip, []):
            letters, con = d.split("_", 1)
            if letters.isdigit():
                forms.append(("flamsteed", f"{letters} {con}"))
                continue
            m = re.fullmatch(r"(\D+)(\d*)", letters)
            if not m:
                continue
            g, digit = m.group(1), m.group(2)
            if g in ns.GREEK_BACK:
                a = ns.GREEK_BACK[g]
                forms.append(("greek", f"{a:<3}{digit}{con}" if digit else f"{a} {con}"))
            elif g.isascii():
                forms.append(("latin", f"{letters} {con}"))
        forms += [("variable", v) for v in sky.variable_names.get(hip, [])]
        forms += [("double", d) for d in sky.doubles.get(hip, [])]
        hd, hr = sky.cross.get(hip, (0, 0))
        if hr:
            forms.append(("hr", f"HR {hr}"))
        if hd:
            forms.append(("hd", f"HD {hd}"))
        forms.append(("hip", f"HIP {hip}"))
    if hip <= 0:
        forms += bsc_forms(star, sky)
    if not forms:
        # A star cluster the star catalogue lists as one star.
        obj = deepsky.object_at(star.ra, star.dec)
        if obj:
            forms.append(("deepsky", obj))
    if not forms:
        forms.append(("position", position_name(star)))
    out = {}
    for kind, text in forms:
        # The source writes the word breaks of a designation as underscores.
        text = text.replace("_", " ")
        if 1 <= len(text) <= ft.NAME_MAX and text.isascii() and text.isprintable():
            c = COST[kind]
            if text not in out or c < out[text]:
                out[text] = c
    return sorted(((c, t) for t, c in out.items()), key=lambda x: (x[0], x[1]))


def position_name(star):
    """A name from the J2000 position, for a star no catalogue names."""
    ra = round(star.ra / 15.0 * 3600.0)
    dec = round(abs(star.dec) * 60.0)
    return "J%02d%02d%02d%s%02d%02d" % (ra // 3600 % 24, ra // 60 % 60, ra % 60,
                                       "-" if star.dec < 0 else "+", dec // 60, dec % 60)


def bsc_forms(star, sky):
    """Names of a star without a Hipparcos number (a companion) from the Bright
    Star Catalogue row at its position."""
    r = sky.bsc_at(star)
    if r is None:
        return []
    forms = [("hr", f"HR {r.hr}"), ("hd", f"HD {r.hd}")]
    field = r.name
    flam, letter, digit, con = field[0:3].strip(), field[3:6].strip(), field[6].strip(), field[7:10]
    if letter in ns.GREEK:
        forms.append(("greek", f"{letter:<3}{digit}{con}" if digit else f"{letter} {con}"))
    elif flam:
        forms.append(("flamsteed", f"{flam} {con}"))
    return forms


def choose(forms_per_star, target):
    """The cheapest choice of one form per star whose lengths sum to target."""
    # best[total] = (cost, choices) over the stars so far
    best = {0: (0, ())}
    for forms in forms_per_star:
        nxt = {}
        for total, (cost, picks) in best.items():
            for i, (c, t) in enumerate(forms):
                nt = total + len(t)
                if nt > target:
                    continue
                cand = (cost + c, picks + (i,))
                if nt not in nxt or cand < nxt[nt]:
                    nxt[nt] = cand
        best = nxt
    if target not in best:
        raise ValueError(f"no choice of names fills {target} bytes")
    picks = best[target][1]
    return [forms[i][1] for forms, i in zip(forms_per_star, picks)]


def _fit_group(order, a, b, target, sky, forms_of):
    """Makes the names of stars a..b-1 fill target bytes, swapping stars of the
    group's faintest magnitude with equally bright stars after it where the
    name forms alone cannot (the brightness order stays as it was)."""
    for _ in range(200):
        forms = [forms_of(order[n]) for n in range(a, b)]
        lo = sum(min(len(t) for _, t in f) for f in forms)
        hi = sum(max(len(t) for _, t in f) for f in forms)
        if lo <= target <= hi:
            try:
                return choose(forms, target)
            except ValueError:
                pass
        shorter = target < lo
        size = (lambda n: min(len(t) for _, t in forms_of(order[n]))) if shorter else \
               (lambda n: max(len(t) for _, t in forms_of(order[n])))
        mag = order[b].mag
        inside = [n for n in range(a, b) if order[n].mag == mag]
        outside = []
        n = b
        while n < len(order) and order[n].mag == mag and n < b + 2000:
            outside.append(n)
            n += 1
        if not inside or not outside:
            break
        if shorter:
            i, o = max(inside, key=size), min(outside, key=size)
            if size(o) >= size(i):
                break
        else:
            i, o = min(inside, key=size), max(outside, key=size)
            if size(o) <= size(i):
                break
        order[i], order[o] = order[o], order[i]
    raise ValueError(f"the names of stars {a}-{b - 1} cannot fill {target} bytes")


def build(order, sky):
    """Fixes the names block: returns (block bytes, names of stars 300 on);
    may swap equally bright stars of `order` in place to make the names fit."""
    index = ft.EXTENDED_NAME_INDEX + [ft.NAMES_BLOCK_BYTES]
    cache = {}

    def forms_of(star):
        if id(star) not in cache:
            f = name_forms(star, sky)
            if not f:
                raise ValueError(f"star at {star.ra:.4f} {star.dec:.4f} has no name")
            cache[id(star)] = f
        return cache[id(star)]

    names = []
    for k in range(len(ft.EXTENDED_NAME_INDEX)):
        first = 300 + 100 * k
        last = min(first + 100, 3216)
        names += _fit_group(order, first, last, index[k + 1] - index[k], sky, forms_of)
    block = bytearray()
    for n in names:
        b = bytearray(n.encode("ascii"))
        b[0] |= 0x80
        block += b
    assert len(block) == ft.NAMES_BLOCK_BYTES
    return bytes(block), names
