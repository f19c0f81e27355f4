"""The source packages: fetched from the Debian archive into tools/cache
(apt-get download, then only the needed files unpacked; nothing installed)."""

import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CACHE = os.path.normpath(os.path.join(HERE, "..", "cache"))
DEBS = os.path.join(CACHE, "debs")
ROOT = os.path.join(CACHE, "root")

# Package -> the paths inside it that the generators read.
PACKAGES = {
    "stellarium-data": [
        "./usr/share/stellarium/stars/default/",
        "./usr/share/stellarium/skycultures/western/",
        "./usr/share/stellarium/skycultures/western_rey/",
        "./usr/share/stellarium/skycultures/western_SnT/",
        "./usr/share/stellarium/skycultures/chinese/",
    ],
    "kstars-data": [
        "./usr/share/kstars/OpenNGC.kscat",
        "./usr/share/kstars/citydb.sqlite",
        "./usr/share/kstars/cnames.dat",
        "./usr/share/kstars/clines.dat",
        "./usr/share/kstars/cbounds.dat",
        "./usr/share/kstars/milkyway.dat",
    ],
    "xplanet": ["./usr/share/xplanet/stars/BSC"],
}

# The versions the committed outputs were made from (Debian 12).
VERSIONS = {"stellarium-data": "0.22.2-1", "kstars-data": "5:3.6.2-2", "xplanet": "1.3.1-3+b1"}


def path(rel):
    return os.path.join(ROOT, rel.lstrip("./"))


def _deb(pkg):
    ver = VERSIONS[pkg].replace(":", "%3a")
    found = glob.glob(os.path.join(DEBS, f"{pkg}_{ver}_*.deb"))
    return found[0] if found else None


def fetch():
    """Downloads (once) and unpacks the needed files of every package."""
    os.makedirs(DEBS, exist_ok=True)
    for pkg, members in PACKAGES.items():
        if all(os.path.exists(path(m)) for m in members):
            continue
        deb = _deb(pkg)
        if deb is None:
            wanted = f"{pkg}={VERSIONS[pkg]}"
            print(f"downloading {wanted}", file=sys.stderr)
            subprocess.run(["apt-get", "download", wanted], cwd=DEBS, check=True)
            deb = _deb(pkg)
            if deb is None:
                sys.exit(f"apt-get download gave no .deb for {wanted}")
        os.makedirs(ROOT, exist_ok=True)
        tar = subprocess.Popen(["dpkg-deb", "--fsys-tarfile", deb], stdout=subprocess.PIPE)
        subprocess.run(["tar", "-x", "-C", ROOT, "--wildcards"] + [m.rstrip("/") for m in members],
                       stdin=tar.stdout, check=True)
        if tar.wait() != 0:
            sys.exit(f"dpkg-deb failed on {deb}")
