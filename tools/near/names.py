"""Star names from the source files, in the forms the catalogue uses: proper
names, Bayer letters as three-letter Greek abbreviations before the
constellation ("Alp Cen"), Flamsteed numbers ("61 Cyg"), and for the rest
catalogue designations (variable-star names, then HD and HIP numbers)."""

import re

from common.debian_packages import BSC, STARS, WESTERN, path
from common.name_files import cross_ids, designations, read_proper_names

GREEK = {"α": "Alp", "β": "Bet", "γ": "Gam", "δ": "Del", "ε": "Eps", "ζ": "Zet", "η": "Eta",
         "θ": "The", "ι": "Iot", "κ": "Kap", "λ": "Lam", "μ": "Mu", "ν": "Nu", "ξ": "Xi",
         "ο": "Omi", "π": "Pi", "ρ": "Rho", "σ": "Sig", "τ": "Tau", "υ": "Ups", "φ": "Phi",
         "χ": "Chi", "ψ": "Psi", "ω": "Ome"}

# What a name may hold in the program's table.
ALLOWED = re.compile(r"^[A-Za-z0-9 $'+\-/]{1,16}$")
VARIABLE = re.compile(r"^(V\d{3,4}|[A-Z]{1,2}) [A-Z][a-z]{2}$")


def allowed(name):
    return bool(ALLOWED.match(name))


def read_proper():
    """HIP -> the proper names a table row can hold, first the most used."""
    found = read_proper_names(path(WESTERN + "star_names.fab"))
    return {hip: [n for n in listed if allowed(n)] for hip, listed in found.items()}


def _designation(raw):
    """('bayer' | 'flamsteed', text) for one designation of the file, or None."""
    parts = raw.split("_")
    head = parts[0]
    rest = " ".join(parts[1:])
    if head[0] in GREEK:
        text = GREEK[head[0]] + head[1:] + " " + rest
        kind = "bayer"
    elif head[0].isdigit():
        text = head + " " + rest
        kind = "flamsteed"
    elif head.isalpha() and len(head) == 1 and head != "A":
        # Lettered designations; a lone capital A would sort ahead of every
        # Greek alpha and is left out.
        text = head + " " + rest
        kind = "bayer"
    else:
        return None
    return (kind, text) if allowed(text) else None


def read_designations():
    """HIP -> {'bayer': text, 'flamsteed': text}, the first of each kind."""
    out = {}
    for hip, raw in designations(path(STARS + "name.fab")):
        d = _designation(raw)
        if d:
            out.setdefault(hip, {}).setdefault(d[0], d[1])
    return out


def read_catalogue_numbers():
    """HIP -> (variable-star name or None, HD number or 0, HR number or 0)."""
    hd = {}
    hr = {}
    for hip, hd_number, hr_number in cross_ids(path(STARS + "cross-id.dat")):
        if hd_number:
            hd.setdefault(hip, hd_number)
        if hr_number:
            hr.setdefault(hip, hr_number)
    variable = {}
    with open(path(STARS + "gcvs_hip_part.dat"), encoding="utf-8") as f:
        for line in f:
            p = line.split("\t")
            if len(p) > 1 and p[0].isdigit() and VARIABLE.match(p[1]):
                variable.setdefault(int(p[0]), p[1])
    return {h: (variable.get(h), hd.get(h, 0), hr.get(h, 0)) for h in set(hd) | set(variable)}


def read_bright_star_magnitudes():
    """HR number -> V magnitude of the Bright Star Catalogue (Johnson V to 0.01,
    finer than the packed files' 0.05 steps)."""
    out = {}
    with open(path(BSC), encoding="latin-1") as f:
        for line in f:
            if line.startswith("#"):
                continue
            p = line.split('"')
            if len(p) == 3:
                head, tail = p[0].split(), p[2].split()
                out[int(tail[0])] = float(head[2])
    return out
