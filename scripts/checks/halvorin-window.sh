#!/usr/bin/env bash
# halvorin in a real X window (Xvfb), started in an empty folder: the window
# shows the start-up warning on the text screen, then the planetarium's
# graphics screen with the stars; q (after the opening pause) ends it with status 0 and
# writes HALVORIN.CFU. Started again with the catalogue files (no text screen first),
# the desktop's pointer outside the window: the cross cursor stays in the middle while
# the mouse does not move, so the view does not pan at a screen edge by itself. Needs the release build of halvorin.
set -euo pipefail
trap 'echo "halvorin-window: FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${HALVORIN:-$root/build/release/planetarium/halvorin}"
check=halvorin-window
source "$root/scripts/checks/lib/xvfb.bash"
in_xvfb "${1:-}" "${2:-}" "$bin"

# Lit pixels in the top 64 rows (three text rows, scaled) and below them.
lit() {
  convert "$1" -depth 8 "rgb:$tmp/shot.rgb"
  python3 - "$tmp/shot.rgb" "$(identify -format '%w' "$1")" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
w = int(sys.argv[2])
h = len(data) // (3 * w)
top = sum(1 for i in range(0, 3 * w * min(h, 64), 3) if data[i] | data[i + 1] | data[i + 2])
rest = sum(1 for i in range(3 * w * min(h, 64), len(data), 3) if data[i] | data[i + 1] | data[i + 2])
print(w, h, top, rest)
PY
}

# start_window: halvorin in the current folder; sets pid and wid.
start_window() {
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy PCHOST_BACKEND=sdl PCHOST_SCALE=1 "$bin" \
    >"$tmp/stdout.txt" 2>"$tmp/stderr.txt" &
  pid=$!
  wait_window '^halvorin' halvorin
}

mkdir -p "$tmp/run"
cd "$tmp/run"
start_window

# The warning stays 2.5 s on the text screen.
sleep 1
import -window "$wid" "$tmp/warning.png" || fail "screenshot failed"
read -r w h top rest <<<"$(lit "$tmp/warning.png")"
[[ "$w $h" == "640 480" ]] || fail "text screen window is ${w}x${h}"
(( top > 500 && rest == 0 )) || fail "the warning is not on the text screen ($top lit above, $rest below)"

# Then the graphics screen and the opening pause of up to 5 s.
sleep 3
import -window "$wid" "$tmp/sky.png" || fail "screenshot failed"
read -r w h top rest <<<"$(lit "$tmp/sky.png")"
(( rest > 100 )) || fail "no sky on the graphics screen ($top lit above, $rest below)"
sleep 8
quit_on_q halvorin
[[ "$(stat -c %s HALVORIN.CFU 2>/dev/null)" == 113 ]] || fail "HALVORIN.CFU was not written"

mkdir -p "$tmp/files"
cd "$tmp/files"
cp "$root"/share/halvorin/halvorin.* .
xdotool mousemove 10 10
start_window
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 8
quit_on_q halvorin
view="$(python3 -c 'import struct; print("%g %g" % struct.unpack_from("<ff", open("HALVORIN.CFU", "rb").read(), 89))')"
[[ "$view" == "180 45" ]] || fail "the view moved by itself to direction and elevation $view"
echo "halvorin-window: ok"
