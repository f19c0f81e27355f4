#!/usr/bin/env bash
# The SDL back end in a real X window (Xvfb): the known picture must appear,
# scaled 4:3, pixel for pixel; a click, typed text, a command key and Esc must
# arrive as the emulated PC's events. Needs the release build of host_pattern.
set -euo pipefail
trap 'echo "sdl-window: FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${HOST_PATTERN:-$root/build/release/platform/host_pattern}"

if [[ "${1:-}" != "--inside" ]]; then
  [[ -x "$bin" ]] || { echo "sdl-window: FAIL: $bin is not built" >&2; exit 1; }
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' EXIT
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$tmp"
  exit
fi

tmp="$2"
fail() { echo "sdl-window: FAIL: $*" >&2; [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null; exit 1; }

env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy PCHOST_BACKEND=sdl PCHOST_SCALE=1 "$bin" >"$tmp/events.txt" 2>"$tmp/stderr.txt" &
pid=$!
# The renderer may replace the first X window: look for it once drawn.
for _ in $(seq 100); do
  grep -q '^shown 640x350$' "$tmp/events.txt" && break
  kill -0 "$pid" 2>/dev/null || fail "host_pattern exited early: $(cat "$tmp/stderr.txt")"
  sleep 0.1
done
grep -q '^shown 640x350$' "$tmp/events.txt" || fail "no frame was shown"
sleep 0.5
wid="$(timeout 10 xdotool search --name '^host_pattern$' 2>/dev/null | tail -n1 || true)"
[[ -n "$wid" ]] || fail "no window appeared"

timeout 20 import -window "$wid" "$tmp/shot.png" || fail "screenshot failed"
size="$(identify -format '%w %h' "$tmp/shot.png")"
convert "$tmp/shot.png" -depth 8 "rgb:$tmp/shot.rgb"
python3 - "$tmp/shot.rgb" $size <<'PY' || fail "the window does not show the pattern"
import sys
data = open(sys.argv[1], "rb").read()
w, h = int(sys.argv[2]), int(sys.argv[3])
if (w, h) != (640, 480):
    sys.exit(f"window is {w}x{h}, expected 640x480 (640x350 shown 4:3)")
ega = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
       0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]
bad = 0
for y in range(h):
    if 237 <= y <= 242:  # the half boundary: rounding of the vertical scale
        continue
    for x in range(w):
        bar = x // 40 if y < 240 else 15 - x // 40
        i = (y * w + x) * 3
        got = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2]
        if got != ega[bar]:
            bad += 1
            if bad <= 5:
                print(f"pixel {x},{y}: {got:06X}, expected {ega[bar]:06X}", file=sys.stderr)
if bad:
    sys.exit(f"{bad} pixels wrong")
PY

x() { timeout 10 xdotool "$@" || fail "xdotool $*"; }
x mousemove --window "$wid" 320 240 click 1
x key --window "$wid" a
x key --window "$wid" ctrl+p
x key --window "$wid" F1
x key --window "$wid" Escape
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "host_pattern did not end on Esc"
wait "$pid" || fail "host_pattern ended with status $?: $(cat "$tmp/stderr.txt")"
pid=""
for want in "down 0 320 175" "text 97" "key 25 2" "key 59 0" "key 1 0"; do
  grep -qx "$want" "$tmp/events.txt" || fail "event \"$want\" missing; got: $(tr '\n' ',' <"$tmp/events.txt")"
done
echo "sdl-window: ok"
