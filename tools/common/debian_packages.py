"""Source packages of the data generators: downloaded from the Debian archive
with apt-get download into tools/cache/debs, and only the files a generator
reads unpacked into tools/cache/root (nothing is installed)."""

import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CACHE = os.path.normpath(os.path.join(HERE, "..", "cache"))
DEBS = os.path.join(CACHE, "debs")
ROOT = os.path.join(CACHE, "root")

# The exact versions the committed outputs were made from (Debian 12).
VERSIONS = {"stellarium-data": "0.22.2-1", "kstars-data": "5:3.6.2-2", "xplanet": "1.3.1-3+b1"}

# Folders and files both generators read.
STARS = "usr/share/stellarium/stars/default/"
WESTERN = "usr/share/stellarium/skycultures/western/"
BSC = "usr/share/xplanet/stars/BSC"


def path(rel):
    return os.path.join(ROOT, rel.lstrip("./"))


def _deb(pkg):
    ver = VERSIONS[pkg].replace(":", "%3a")
    found = glob.glob(os.path.join(DEBS, f"{pkg}_{ver}_*.deb"))
    return found[0] if found else None


def fetch(wanted):
    """Downloads (once) every package of `wanted`, package -> the files and
    folders (ending in "/") read from it, and unpacks them unless all are there.
    Folders are always unpacked whole, so one that is there is complete."""
    os.makedirs(DEBS, exist_ok=True)
    for pkg, members in wanted.items():
        if all(os.path.exists(path(m)) for m in members):
            continue
        deb = _deb(pkg)
        if deb is None:
            spec = f"{pkg}={VERSIONS[pkg]}"
            print(f"downloading {spec}", file=sys.stderr)
            subprocess.run(["apt-get", "download", spec], cwd=DEBS, check=True)
            deb = _deb(pkg)
            if deb is None:
                sys.exit(f"apt-get download gave no .deb for {spec}")
        os.makedirs(ROOT, exist_ok=True)
        tar = subprocess.Popen(["dpkg-deb", "--fsys-tarfile", deb], stdout=subprocess.PIPE)
        names = ["./" + m.lstrip("./").rstrip("/") for m in members]
        subprocess.run(["tar", "-x", "-C", ROOT, "--wildcards"] + names, stdin=tar.stdout, check=True)
        if tar.wait() != 0:
            sys.exit(f"dpkg-deb failed on {deb}")
        missing = [m for m in members if not os.path.exists(path(m))]
        if missing:
            sys.exit("source files missing after unpacking: " + ", ".join(missing))
