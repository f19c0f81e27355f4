#!/usr/bin/env bash
# What a still screen costs: each program in a real window (Xvfb), the mouse
# still, its CPU share over 10 s after start-up, from the process's own user
# and system times. It prints the figures and fails only when a program does
# not start or dies while it sits: the machines are shared and noisy, so the
# shares are for reading, not for judging. Needs the release build.
set -euo pipefail
trap 'echo "idle-cpu: FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${IDLE_CPU_BUILD:-$root/build/release}"
seconds="${IDLE_CPU_SECONDS:-10}"
check=idle-cpu
source "$root/scripts/checks/lib/xvfb.bash"
in_xvfb "${1:-}" "${2:-}" "$build/planetarium/halvorin" "$build/explorer/nearvoyager" \
  "$build/screensaver/vesprin"

# User plus system time of process $1 so far, in clock ticks (all its threads).
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# measure NAME SETTLE PROGRAM ARGS...: starts the program in its own folder,
# lets it finish starting for SETTLE seconds, then prints its CPU share over
# the next $seconds seconds.
measure() {
  local name="$1" settle="$2"
  shift 2
  mkdir -p "$tmp/$name"
  cp "$root"/share/halvorin/halvorin.* "$tmp/$name/"
  (cd "$tmp/$name" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy PCHOST_BACKEND=sdl \
    PCHOST_SCALE=1 PCHOST_FULLSCREEN=0 "$@" >"$tmp/$name.out" 2>"$tmp/$name.err") &
  pid=$!
  sleep "$settle"
  kill -0 "$pid" 2>/dev/null || fail "$name ended early: $(cat "$tmp/$name.err")"
  local hz start_ticks start_ns end_ticks end_ns
  hz="$(getconf CLK_TCK)"
  start_ticks="$(ticks "$pid")"
  start_ns="$(date +%s%N)"
  sleep "$seconds"
  end_ticks="$(ticks "$pid")" || fail "$name ended while it sat still"
  end_ns="$(date +%s%N)"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
  awk -v name="$name" -v t=$((end_ticks - start_ticks)) -v hz="$hz" \
    -v ns=$((end_ns - start_ns)) \
    'BEGIN { printf "idle-cpu: %-12s %5.1f%% of one core (%.2f s CPU in %.1f s)\n",
             name, 100 * t / hz / (ns / 1e9), t / hz, ns / 1e9 }'
}

# The planetarium's start-up: its warning, then the opening pause.
measure halvorin 9 "$build/planetarium/halvorin"
# The explorer's opening fly-in: 151 frames.
measure nearvoyager 10 "$build/explorer/nearvoyager"
measure vesprin 4 "$build/screensaver/vesprin" /s
echo "idle-cpu: ok"
