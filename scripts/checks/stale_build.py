#!/usr/bin/env python3
"""Fails when a program built by ninja is older than a file it is built from
(a source, a header one of its objects includes, a library), so a check never
measures a binary that a checkout or an edit left behind. A program outside
any ninja build folder is taken as it is.

usage: stale_build.py PROGRAM..."""

import os
import subprocess
import sys


def build_folder(program):
    """The nearest folder above `program` that holds a build.ninja, or None."""
    folder = os.path.dirname(os.path.abspath(program))
    while True:
        if os.path.isfile(os.path.join(folder, "build.ninja")):
            return folder
        parent = os.path.dirname(folder)
        if parent == folder:
            return None
        folder = parent


def ninja(folder, *args):
    return subprocess.run(["ninja", "-C", folder, "-t", *args], check=True,
                          capture_output=True, text=True).stdout.splitlines()


def included(folder):
    """{object: [files it includes]} from ninja's deps log."""
    deps, target = {}, None
    for line in ninja(folder, "deps"):
        if line and not line[0].isspace():
            target = line.split(":", 1)[0]
            deps[target] = []
        elif line.strip() and target is not None:
            deps[target].append(line.strip())
    return deps


def newer_input(program):
    """The first file `program` is built from that is newer than it, or None."""
    folder = build_folder(program)
    if folder is None:
        return None
    target = os.path.relpath(os.path.abspath(program), folder)
    inputs = ninja(folder, "inputs", target)
    deps = included(folder)
    built = os.stat(program).st_mtime_ns
    for name in inputs + [h for i in inputs for h in deps.get(i, [])]:
        path = os.path.join(folder, name)
        if os.path.exists(path) and os.stat(path).st_mtime_ns > built:
            return path
    return None


def main(argv):
    stale = False
    for program in argv[1:]:
        source = newer_input(program)
        if source:
            print(f"{program} is older than {source}: build it again", file=sys.stderr)
            stale = True
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
