"""Readers of the star-name and cross-identification files both generators
take their names and catalogue numbers from."""

import re


def read_proper_names(path):
    """HIP -> proper names of a sky culture's star-name file, in file order
    (the most used first)."""
    names = {}
    pat = re.compile(r'^\s*(\d+)\|_\("([^"]+)"\)')
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = pat.match(line)
            if m:
                names.setdefault(int(m.group(1)), []).append(m.group(2))
    return names


def designations(path):
    """(HIP, designation) for each "hip|designation" line of a designation
    file, in file order."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "|" not in line or line.startswith("#"):
                continue
            hip, name = line.strip().split("|", 1)
            yield int(hip), name


def cross_ids(path):
    """(HIP, HD, HR) for each row of the cross-identification file, in file
    order; 0 where a row has no such number."""
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            p = line.rstrip("\n").split("\t")  # HIP, (empty), SAO, HD, HR
            hd = int(p[3]) if len(p) > 3 and p[3].strip() else 0
            hr = int(p[4]) if len(p) > 4 and p[4].strip() else 0
            yield int(p[0]), hd, hr
