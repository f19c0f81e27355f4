#!/usr/bin/env bash
# Include cycles between modules (a .cpp with its .h) of the three programs:
# lists each cycle with one include path around it and fails on any, so the
# folders stay layers that a newcomer can read from the bottom up.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if python3 "$root/scripts/checks/include_cycles.py" "$root" planetarium explorer screensaver; then
  echo "include-cycles: ok"
else
  echo "include-cycles: FAIL: the modules above include each other" >&2
  exit 1
fi
