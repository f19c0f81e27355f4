#!/usr/bin/env bash
# halvorin prints from a real X window (Xvfb): p shows the printer menu over
# the sky, 1 sends the 9-pin stream to the LPT1 file (90 bit-image passes of
# 480 columns), and with the LPT2 file in a folder that does not exist, 6
# ends with the notice and the program still quits normally on q. Needs the
# release build of halvorin.
set -euo pipefail
trap 'echo "halvorin-print: FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${HALVORIN:-$root/build/release/planetarium/halvorin}"
check=halvorin-print
source "$root/scripts/checks/lib/xvfb.bash"
in_xvfb "${1:-}" "${2:-}" "$bin"

# Light pixels (grey and brighter) of a screenshot inside a box (x0 y0 x1 y1).
lit_in() {
  convert "$1" -depth 8 "rgb:$tmp/shot.rgb"
  python3 - "$tmp/shot.rgb" "$(identify -format '%w' "$1")" "$2" "$3" "$4" "$5" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
w = int(sys.argv[2]); x0, y0, x1, y1 = map(int, sys.argv[3:7])
print(sum(1 for y in range(y0, y1) for x in range(x0, x1)
          if sum(data[3 * (y * w + x):3 * (y * w + x) + 3]) > 300))
PY
}

mkdir -p "$tmp/run"
cd "$tmp/run"
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy PCHOST_BACKEND=sdl PCHOST_SCALE=1 PCHOST_ADAPTER=vga \
  PCHOST_LPT1="$tmp/run/lpt1.prn" PCHOST_LPT2="$tmp/run/missing/lpt2.prn" "$bin" \
  >"$tmp/stdout.txt" 2>"$tmp/stderr.txt" &
pid=$!
wait_window '^halvorin$' halvorin
# The start-up warning and the opening pause.
sleep 10

xdotool key --window "$wid" p
sleep 1
import -window "$wid" "$tmp/menu.png" || fail "screenshot failed"
# The inverted menu: a light box of 38 cells from x 176, rows 0-119.
(( $(lit_in "$tmp/menu.png" 176 0 480 120) > 20000 )) || fail "no printer menu on the screen"

xdotool key --window "$wid" 1
for _ in $(seq 100); do
  [[ "$(stat -c %s lpt1.prn 2>/dev/null || echo 0)" == 43752 ]] && break
  sleep 0.1
done
[[ "$(stat -c %s lpt1.prn 2>/dev/null || echo 0)" == 43752 ]] || fail "lpt1.prn is not the 9-pin stream ($(stat -c %s lpt1.prn 2>/dev/null || echo no file) bytes)"
python3 - lpt1.prn <<'PY' || fail "lpt1.prn does not hold 90 passes of ESC K 480"
import sys
d = open(sys.argv[1], "rb").read()
assert d[:7] == b"\x1b3\x18\x1bC\x00\x0b"
assert d.count(b"\x1bK\xe0\x01") >= 90 and d.endswith(b"\x0c\x0d\x1b@\x0d")
assert any(b for b in d[7:-5])  # some dots printed
PY

sleep 2
import -window "$wid" "$tmp/sky.png" || fail "screenshot failed"
(( $(lit_in "$tmp/sky.png" 176 0 480 120) < 20000 )) || fail "the menu stayed after the print"

xdotool key --window "$wid" p
sleep 1
xdotool key --window "$wid" 6
sleep 2
import -window "$wid" "$tmp/notice.png" || fail "screenshot failed"
# The notice: two lines under the centre at the bottom.
(( $(lit_in "$tmp/notice.png" 232 464 408 480) > 100 )) || fail "no notice of the failed print"
[[ ! -e missing ]] || fail "a printer folder was made"

quit_on_q halvorin
echo "halvorin-print: ok"
