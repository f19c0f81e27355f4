#!/usr/bin/env bash
# The window checks refuse a program older than what it is built from
# (scripts/checks/stale_build.py, through lib/xvfb.bash): this proves that
# guard on a small ninja build.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/scripts/checks/lib/self_test.bash"
self_test stale-build "$root/scripts/checks/stale_build_test.py" "the guard"
echo "stale-build: ok"
