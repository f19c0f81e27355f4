#!/usr/bin/env bash
# Include cycles between modules (a .cpp with its .h) and between the folders
# of each of the three programs: lists each cycle with one include path around
# it and fails on any, so the folders stay layers that a newcomer can read from
# the bottom up. The checker first proves itself on small trees.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/checks/lib/self_test.bash"
self_test include-cycles "$root/scripts/checks/include_cycles_test.py" "the checker"
if python3 "$root/scripts/checks/include_cycles.py" "$root" planetarium explorer screensaver; then
  echo "include-cycles: ok"
else
  echo "include-cycles: FAIL: the modules or folders above include each other" >&2
  exit 1
fi
