#!/usr/bin/env bash
# How fast halvorin works in a real window (Xvfb) from its start state (every
# default layer, the panel, the legend, the cross cursor): TURBO of t and
# automatic time in steps a second (from slots saved before and after), the
# wall time of a laser and a 9-pin print to files, and the CPU share while it
# sits still. It prints the figures and fails only when the program does not
# start, dies, or a print never ends: the machines are shared and noisy, so
# the figures are for reading, not for judging. Needs the release build.
set -euo pipefail
trap 'echo "halvorin-pace: FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${HALVORIN:-$root/build/release/planetarium/halvorin}"
seconds="${PACE_SECONDS:-4}"
check=halvorin-pace
source "$root/scripts/checks/lib/xvfb.bash"
in_xvfb "${1:-}" "${2:-}" "$bin"

now() { date +%s.%N; }
key() { xdotool key --window "$wid" "$@"; }

# Sky minutes from slot file $1 to slot file $2.
minutes_between() {
  python3 - "$1" "$2" <<'PY'
import datetime, struct, sys
def moment(path):
    b = open(path, "rb").read()
    year, month, day, hour = struct.unpack_from("<4h", b, 0)
    minute, = struct.unpack_from("<f", b, 8)
    d = datetime.datetime(year, month + 1, day + 1, hour)
    return d.timestamp() / 60 + minute
print(f"{moment(sys.argv[2]) - moment(sys.argv[1]):.1f}")
PY
}

# steps NAME STEP_MINUTES ON_KEYS... : slot 1, the keys, $seconds, the keys
# again, slot 2; prints the steps a second.
steps() {
  local name="$1" step="$2"
  shift 2
  rm -f HALVORIN.CF1 HALVORIN.CF2
  key 1
  sleep 0.5
  local start end
  start="$(now)"
  key "$@"
  sleep "$seconds"
  key "$@"
  end="$(now)"
  sleep 0.5
  key 2
  sleep 0.5
  [[ -s HALVORIN.CF1 && -s HALVORIN.CF2 ]] || fail "$name: the slots were not saved"
  awk -v name="$name" -v m="$(minutes_between HALVORIN.CF1 HALVORIN.CF2)" -v step="$step" \
    -v s="$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')" \
    'BEGIN { printf "halvorin-pace: %-16s %5.1f steps a second (%.0f sky minutes in %.1f s)\n",
             name, m / step / s, m, s }'
}

# The last $2 bytes of file $1 in hex.
tail_hex() { tail -c "$2" "$1" 2>/dev/null | od -An -tx1 | tr -d ' \n'; }

# print_time NAME MENU_KEY FILE ENDING_HEX: the printer menu, its key, and the
# wall time until FILE ends with the page's last bytes.
print_time() {
  local name="$1" choice="$2" file="$3" ending="$4" start
  rm -f "$file"
  key p
  sleep 1
  start="$(now)"
  key "$choice"
  for _ in $(seq 2000); do
    [[ "$(tail_hex "$file" $((${#ending} / 2)))" == "$ending" ]] && break
    kill -0 "$pid" 2>/dev/null || fail "halvorin ended while printing"
    sleep 0.01
  done
  [[ "$(tail_hex "$file" $((${#ending} / 2)))" == "$ending" ]] ||
    fail "$name: the page did not end within 20 s"
  awk -v name="$name" -v s="$(awk -v a="$start" -v b="$(now)" 'BEGIN { print b - a }')" \
    -v n="$(stat -c %s "$file")" \
    'BEGIN { printf "halvorin-pace: %-16s %5.2f s wall time (%d bytes)\n", name, s, n }'
  sleep 1
}

mkdir -p "$tmp/run"
cd "$tmp/run"
cp "$root"/share/halvorin/halvorin.* .
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy PCHOST_BACKEND=sdl PCHOST_SCALE=1 \
  PCHOST_LPT1="$tmp/run/lpt1.prn" PCHOST_LPT2="$tmp/run/lpt2.prn" "$bin" \
  >"$tmp/stdout.txt" 2>"$tmp/stderr.txt" &
pid=$!
wait_window '^halvorin' halvorin
# The opening pause.
sleep 7

steps "TURBO of t" 1 space t
# Automatic time steps 5 minutes by default.
steps "automatic time" 5 a
print_time "laser page" 4 lpt1.prn 1b2a7262430c1b45
print_time "9-pin page" 6 lpt2.prn 0c0d1b400d

hz="$(getconf CLK_TCK)"
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
start_ticks="$(ticks)"
start="$(now)"
sleep "$seconds"
end_ticks="$(ticks)" || fail "halvorin ended while it sat still"
awk -v t=$((end_ticks - start_ticks)) -v hz="$hz" -v s="$(awk -v a="$start" -v b="$(now)" \
  'BEGIN { print b - a }')" \
  'BEGIN { printf "halvorin-pace: %-16s %5.1f%% of one core\n", "idle", 100 * t / hz / s }'

quit_on_q halvorin
echo "halvorin-pace: ok"
