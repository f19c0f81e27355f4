#!/usr/bin/env bash
# The window checks refuse a program older than what it is built from
# (scripts/checks/stale_build.py, through lib/xvfb.bash): this proves that
# guard on a small ninja build.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if ! selftest="$(python3 "$root/scripts/checks/stale_build_test.py" 2>&1)"; then
  echo "$selftest" >&2
  echo "stale-build: FAIL: the guard's self-test" >&2
  exit 1
fi
echo "stale-build: ok"
