"""Source packages of the near-star generator: downloaded from the Debian
archive with apt-get download and unpacked with dpkg-deb into tools/cache/near
(nothing is installed)."""

import glob
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CACHE = os.path.normpath(os.path.join(HERE, "..", "cache", "near"))
ROOT = os.path.join(CACHE, "root")

# The exact versions the committed tables were made from (Debian 12).
PACKAGES = {"stellarium-data": "0.22.2-1", "xplanet": "1.3.1-3+b1"}

STARS = "usr/share/stellarium/stars/default"
WESTERN = "usr/share/stellarium/skycultures/western"
BSC = "usr/share/xplanet/stars/BSC"
NEEDED = [STARS + "/" + f for f in ("stars_0_0v0_8.cat", "stars_1_0v0_8.cat",
                                    "stars_2_0v0_8.cat", "name.fab", "cross-id.dat",
                                    "gcvs_hip_part.dat")] + [WESTERN + "/star_names.fab", BSC]


def path(rel):
    return os.path.join(ROOT, rel)


def fetch():
    """Downloads and unpacks the packages unless their files are already there."""
    if all(os.path.exists(path(f)) for f in NEEDED):
        return
    os.makedirs(CACHE, exist_ok=True)
    for pkg, version in PACKAGES.items():
        pattern = os.path.join(CACHE, "%s_%s_*.deb" % (pkg, version.replace(":", "%3a")))
        if not glob.glob(pattern):
            print("downloading %s=%s" % (pkg, version), file=sys.stderr)
            subprocess.run(["apt-get", "download", "%s=%s" % (pkg, version)], cwd=CACHE, check=True)
        debs = glob.glob(pattern)
        if not debs:
            sys.exit("apt-get download gave no package file for " + pkg)
        subprocess.run(["dpkg-deb", "-x", debs[0], ROOT], check=True)
    missing = [f for f in NEEDED if not os.path.exists(path(f))]
    if missing:
        sys.exit("source files missing after unpacking: " + ", ".join(missing))
