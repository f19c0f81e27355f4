#!/usr/bin/env bash
# The SDL back end in a real X window (Xvfb), pixel for pixel:
#  - host_pattern: a 640x350 picture shown 4:3 (640x480); a click, typed text,
#    a command key, F1 and Esc must arrive as the emulated PC's events;
#  - pc_pattern: mode 12h drawn through the emulated VGA's registers, shown 1:1.
# Needs the release build of both programs.
set -euo pipefail
trap 'echo "sdl-window: FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin_dir="${CHECK_BIN_DIR:-$root/build/release/platform}"

if [[ "${1:-}" != "--inside" ]]; then
  for p in host_pattern pc_pattern; do
    [[ -x "$bin_dir/$p" ]] || { echo "sdl-window: FAIL: $bin_dir/$p is not built" >&2; exit 1; }
  done
  tmp="$(mktemp -d)"
  trap 'rm -rf "$tmp"' EXIT
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$tmp"
  exit
fi

tmp="$2"
pid=""
fail() { echo "sdl-window: FAIL: $*" >&2; [[ -n "$pid" ]] && kill "$pid" 2>/dev/null; exit 1; }
x() { timeout 10 xdotool "$@" || fail "xdotool $*"; }
# The key that ends a program: only its press, as the window may be gone
# before a release could be sent to it.
last_key() { x keydown --window "$wid" "$1"; }

# start NAME SIZE: runs the program in a window, waits for its first frame of
# SIZE, takes a screenshot of the window into $tmp/NAME.rgb; sets $wid.
start() {
  local name="$1" size="$2"
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy PCHOST_BACKEND=sdl PCHOST_SCALE=1 \
    timeout 60 "$bin_dir/$name" >"$tmp/$name.events" 2>"$tmp/$name.stderr" &
  pid=$!
  for _ in $(seq 100); do
    grep -q "^shown $size\$" "$tmp/$name.events" && break
    kill -0 "$pid" 2>/dev/null || fail "$name exited early: $(cat "$tmp/$name.stderr")"
    sleep 0.1
  done
  grep -q "^shown $size\$" "$tmp/$name.events" || fail "$name showed no $size frame"
  sleep 0.5
  # The renderer may have replaced the first X window: look for it now.
  wid="$(timeout 10 xdotool search --name "^$name\$" 2>/dev/null | tail -n1 || true)"
  [[ -n "$wid" ]] || fail "no $name window"
  timeout 20 import -window "$wid" "$tmp/$name.png" || fail "screenshot of $name failed"
  [[ "$(identify -format '%wx%h' "$tmp/$name.png")" == 640x480 ]] ||
    fail "$name window is $(identify -format '%wx%h' "$tmp/$name.png"), expected 640x480"
  convert "$tmp/$name.png" -depth 8 "rgb:$tmp/$name.rgb"
}

# finish NAME: waits for the program to end by itself with status 0.
finish() {
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$1 did not end on Esc"
  wait "$pid" || fail "$1 ended with status $?: $(cat "$tmp/$1.stderr")"
  pid=""
}

# compare NAME KIND: every pixel of the screenshot against the known picture.
compare() {
  python3 - "$tmp/$1.rgb" "$2" <<'PY' || fail "the $1 window does not show its picture"
import sys
data = open(sys.argv[1], "rb").read()
kind = sys.argv[2]
ega = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
       0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]
def expected(x, y):
    if kind == "bars":  # sixteen bars, the lower half backwards
        if 237 <= y <= 242:
            return None  # the half boundary: rounding of the vertical scale
        return ega[x // 40 if y < 240 else 15 - x // 40]
    return ega[(x + 3 * y) & 15]
bad = 0
for y in range(480):
    for x in range(640):
        want = expected(x, y)
        if want is None:
            continue
        i = (y * 640 + x) * 3
        got = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2]
        if got != want:
            bad += 1
            if bad <= 5:
                print(f"pixel {x},{y}: {got:06X}, expected {want:06X}", file=sys.stderr)
if bad:
    sys.exit(f"{bad} pixels wrong")
PY
}

start host_pattern 640x350
compare host_pattern bars
x mousemove --window "$wid" 320 240 click 1
x key --window "$wid" a
x key --window "$wid" ctrl+p
x key --window "$wid" F1
last_key Escape
finish host_pattern
for want in "down 0 320 175" "text 97" "key 25 2" "key 59 0" "key 1 0"; do
  grep -qx "$want" "$tmp/host_pattern.events" ||
    fail "event \"$want\" missing; got: $(tr '\n' ',' <"$tmp/host_pattern.events")"
done

start pc_pattern 640x480
compare pc_pattern vga12
last_key Escape
finish pc_pattern
echo "sdl-window: ok"
