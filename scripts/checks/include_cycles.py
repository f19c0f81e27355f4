#!/usr/bin/env python3
"""Lists the include cycles between modules of the folders named on the command
line and exits 1 when there is one.

A module is a .cpp with the .h of the same name beside it (either alone is a
module too); module A uses module B when A's .cpp or .h includes B's .h. A cycle
is a strongly connected set of two or more modules: each is printed with one
include path around it. Test folders are not modules. Includes are quoted paths
from the repository root or from the including file's folder.
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SKIP_DIRS = {"tests", "fuzz", "build"}


def modules_of(root, folder):
    """Module name (path without extension, from root) -> its files."""
    mods = {}
    for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
        dirnames[:] = sorted(d for d in dirnames if d not in SKIP_DIRS)
        for name in filenames:
            stem, ext = os.path.splitext(name)
            if ext in (".cpp", ".h"):
                rel = os.path.relpath(os.path.join(dirpath, stem), root)
                mods.setdefault(rel, []).append(os.path.join(dirpath, name))
    return mods


def uses_of(root, mods):
    """Module -> the other modules its files include."""
    uses = {}
    for mod, files in mods.items():
        found = set()
        for path in files:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for inc in INCLUDE.findall(text):
                for base in (os.path.dirname(path), root):
                    target = os.path.relpath(os.path.normpath(os.path.join(base, inc)), root)
                    stem, ext = os.path.splitext(target)
                    if ext == ".h" and stem in mods:
                        if stem != mod:
                            found.add(stem)
                        break
        uses[mod] = sorted(found)
    return uses


def strong_components(uses):
    """Tarjan's algorithm, iterative: the strongly connected sets of modules."""
    index, low, on_stack, stack, comps = {}, {}, set(), [], []
    counter = 0
    for start in sorted(uses):
        if start in index:
            continue
        work = [(start, iter(uses[start]))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, it = work[-1]
            nxt = next(it, None)
            if nxt is None:
                work.pop()
                if work:
                    parent = work[-1][0]
                    low[parent] = min(low[parent], low[node])
                if low[node] == index[node]:
                    comp = []
                    while True:
                        m = stack.pop()
                        on_stack.discard(m)
                        comp.append(m)
                        if m == node:
                            break
                    comps.append(sorted(comp))
            elif nxt not in index:
                index[nxt] = low[nxt] = counter
                counter += 1
                stack.append(nxt)
                on_stack.add(nxt)
                work.append((nxt, iter(uses[nxt])))
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
    return comps


def cycle_path(uses, comp):
    """A shortest include path from the set's first module back to itself."""
    members = set(comp)
    start = comp[0]
    prev = {start: None}
    queue = [start]
    for node in queue:
        for nxt in uses[node]:
            if nxt == start:
                path = [node]
                while prev[path[-1]] is not None:
                    path.append(prev[path[-1]])
                return list(reversed(path)) + [start]
            if nxt in members and nxt not in prev:
                prev[nxt] = node
                queue.append(nxt)
    return [start]


def main(argv):
    if len(argv) < 3:
        print("usage: include_cycles.py ROOT FOLDER...", file=sys.stderr)
        return 2
    root = os.path.abspath(argv[1])
    total = 0
    for folder in argv[2:]:
        mods = modules_of(root, folder)
        uses = uses_of(root, mods)
        cycles = [c for c in strong_components(uses) if len(c) > 1]
        in_cycles = sum(len(c) for c in cycles)
        print(f"{folder}: {len(mods)} modules, {len(cycles)} include cycles"
              f" ({in_cycles} modules in them)")
        for comp in cycles:
            print(f"  cycle of {len(comp)}: " + " ".join(comp))
            print("    e.g. " + " -> ".join(cycle_path(uses, comp)))
        total += len(cycles)
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
