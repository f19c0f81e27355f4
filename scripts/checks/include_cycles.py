#!/usr/bin/env python3
"""Lists the include cycles between modules, and between the folders of each
program, of the programs named on the command line; exits 1 when there is one.

A module is a .cpp with the .h of the same name beside it (either alone is a
module too); module A uses module B when A's .cpp or .h includes B's .h. A cycle
is a strongly connected set of two or more modules: each is printed with one
include path around it. The folders of a program are the folders right under it
(files at its top count as the folder "."); folder A uses folder B when one of
A's modules uses one of B's, and a folder cycle is printed the same way, with
one include behind each step. Test folders are not modules. Includes are quoted
paths from the repository root or from the including file's folder.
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


def folder_of(folder, mod):
    """The folder right under the program that holds a module ("." at its top)."""
    parts = os.path.relpath(mod, folder).split(os.sep)
    return parts[0] if len(parts) > 1 else "."


def folder_uses_of(folder, uses):
    """Folder -> the other folders it includes, and one module step behind each."""
    fuses, why = {}, {}
    for mod, targets in uses.items():
        here = folder_of(folder, mod)
        fuses.setdefault(here, set())
        for target in targets:
            there = folder_of(folder, target)
            if there != here:
                fuses[here].add(there)
                why.setdefault((here, there), (mod, target))
    return {f: sorted(t) for f, t in fuses.items()}, why


def report(kind, uses, describe_step=None):
    """Prints the cycles of one graph; returns how many there are."""
    cycles = [c for c in strong_components(uses) if len(c) > 1]
    for comp in cycles:
        print(f"  {kind} cycle of {len(comp)}: " + " ".join(comp))
        path = cycle_path(uses, comp)
        print("    e.g. " + " -> ".join(path))
        if describe_step:
            for a, b in zip(path, path[1:]):
                print("      " + describe_step(a, b))
    return cycles


def main(argv):
    if len(argv) < 3:
        print("usage: include_cycles.py ROOT FOLDER...", file=sys.stderr)
        return 2
    root = os.path.abspath(argv[1])
    total = 0
    for folder in argv[2:]:
        mods = modules_of(root, folder)
        uses = uses_of(root, mods)
        fuses, why = folder_uses_of(folder, uses)
        cycles = [c for c in strong_components(uses) if len(c) > 1]
        fcycles = [c for c in strong_components(fuses) if len(c) > 1]
        in_cycles = sum(len(c) for c in cycles)
        print(f"{folder}: {len(mods)} modules, {len(cycles)} include cycles"
              f" ({in_cycles} modules in them); {len(fuses)} folders,"
              f" {len(fcycles)} folder cycles")
        report("module", uses)
        report("folder", fuses,
               lambda a, b: f"{a} -> {b}: " + " includes ".join(why[(a, b)]))
        total += len(cycles) + len(fcycles)
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
