#!/usr/bin/env bash
# vesprin in a real X window (Xvfb with no window manager, so the full screen
# it asks for is never granted and the window stays 640x480):
#  - /s: the star sphere lies in the middle of the window (every lit pixel
#    within the radius, 218, of the window's middle; stars in all four
#    quarters), and stays there when the window is resized and when it is
#    made full screen late; a key ends it with status 0;
#  - /c: the dialog's OK and Cancel lie inside the window, the focus on OK;
#    Tab, Shift+Tab move the focus (the dotted rectangle goes with it), Space,
#    Enter and Esc end the dialog; a button held with the mouse looks sunken,
#    raised again with the pointer off it, and ends the dialog when let go on it.
# Needs the release build of vesprin.
set -euo pipefail
trap 'echo "vesprin-window: FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${VESPRIN:-$root/build/release/screensaver/vesprin}"
check=vesprin-window
source "$root/scripts/checks/lib/xvfb.bash"
in_xvfb "${1:-}" "${2:-}" "$bin"
x() { timeout 10 xdotool "$@" || fail "xdotool $*"; }

# start ARG: vesprin ARG full screen (asked by default), its window focused;
# sets pid and wid.
start() {
  env -u SDL_VIDEODRIVER -u PCHOST_FULLSCREEN SDL_AUDIODRIVER=dummy PCHOST_BACKEND=sdl \
    "$bin" "$1" >"$tmp/stdout.txt" 2>"$tmp/stderr.txt" &
  pid=$!
  wait_window '^vesprin$' vesprin
  x windowfocus --sync "$wid"
  sleep 1
}

# shot NAME [SIZE]: the window into $tmp/NAME.png and .rgb; it must be SIZE
# (640x480 unless given).
shot() {
  local size="${2:-640x480}"
  timeout 20 import -window "$wid" "$tmp/$1.png" || fail "screenshot failed"
  [[ "$(identify -format '%wx%h' "$tmp/$1.png")" == "$size" ]] ||
    fail "the window is $(identify -format '%wx%h' "$tmp/$1.png"), expected $size"
  convert "$tmp/$1.png" -depth 8 "rgb:$tmp/$1.rgb"
}

# ends WHAT: the program must end by itself with status 0.
ends() {
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$1 did not end vesprin"
  wait "$pid" || fail "vesprin ended with status $? after $1: $(cat "$tmp/stderr.txt")"
  pid=""
}

# grey NAME X Y LEVEL...: the pixel at (X, Y) has one of the grey levels.
grey() {
  python3 - "$tmp/$1.rgb" "${@:2}" <<'PY' || fail "$1: pixel ($2, $3) is not ${*:4}"
import sys
data = open(sys.argv[1], "rb").read()
x, y = int(sys.argv[2]), int(sys.argv[3])
i = (y * 640 + x) * 3
sys.exit(0 if data[i:i + 3] in [bytes([int(v)] * 3) for v in sys.argv[4:]] else 1)
PY
}

# ---- the saver --------------------------------------------------------------

# sphere_in W H: three pictures of the W x H window a little apart; every lit
# pixel lies within the sphere's radius (218, the picture shown 1:1) of the
# window's middle, and there are stars in each quarter round it.
sphere_in() {
  for n in 1 2 3; do
    shot "sphere$n" "$1x$2"
    sleep 0.7
  done
  python3 - "$1" "$2" "$tmp"/sphere{1,2,3}.rgb <<'PY' ||
import sys
w, h = int(sys.argv[1]), int(sys.argv[2])
quarters, far = set(), []
for name in sys.argv[3:]:
    data = open(name, "rb").read()
    for y in range(h):
        for x in range(w):
            i = (y * w + x) * 3
            if data[i] | data[i + 1] | data[i + 2]:
                dx, dy = x - w // 2, y - h // 2
                if dx * dx + dy * dy > 220 * 220:
                    far.append((x, y))
                quarters.add((dx >= 0, dy >= 0))
if far:
    sys.exit(f"{len(far)} lit pixels outside the sphere, the first at {far[0]}")
if len(quarters) != 4:
    sys.exit(f"stars in {len(quarters)} quarters of the window only")
PY
    fail "the star sphere is not in the middle of the $1x$2 window"
}

start /s
sphere_in 640 480
# The desktop resizes the window, then grants the full screen late.
x windowsize "$wid" 800 600
sleep 0.5
sphere_in 800 600
x windowmove "$wid" 0 0 windowsize "$wid" 1024 768
sleep 0.5
sphere_in 1024 768
x key space
ends "a key"

# ---- the configure dialog ---------------------------------------------------

# The dialog's buttons, centred on the 640x480 desktop: OK (the default, two
# outlines) at 212-299 across, Cancel at 340-427, both 259-286 down. The
# focus's dotted rectangle starts two pixels left of and one above the text.
ok_dot=(246 264) cancel_dot=(358 264)
buttons_inside() {
  local r
  for r in 212 299 340 427; do grey "$1" "$r" 272 0; done
  for r in 259 286; do grey "$1" 256 "$r" 0 && grey "$1" 384 "$r" 0; done
}
focus_on() {
  grey "$1" "${ok_dot[@]}" "$([[ $2 == ok ]] && echo 0 || echo 192)"
  grey "$1" "${cancel_dot[@]}" "$([[ $2 == cancel ]] && echo 0 || echo 192)"
}

start /c
x mousemove --window "$wid" 320 420  # the pointer off the buttons
sleep 0.3
shot dialog
buttons_inside dialog
focus_on dialog ok
x key Tab
sleep 0.3
shot tab
focus_on tab cancel
x key shift+Tab
sleep 0.3
shot back
focus_on back ok
x key Tab space
ends "Space on Cancel"

for k in Return Escape; do
  start /c
  x key "$k"
  ends "$k"
done

# OK's inner top-left edge (inside its two outlines): light when raised,
# the shadow's grey when sunken.
start /c
x mousemove --window "$wid" 250 272 mousedown 1
sleep 0.3
shot held
grey held 214 261 128
x mousemove --window "$wid" 320 420
sleep 0.3
shot off
grey off 214 261 255
kill -0 "$pid" 2>/dev/null || fail "the dialog ended before the button was let go"
x mousemove --window "$wid" 260 270
sleep 0.3
shot on_again
grey on_again 214 261 128
x mouseup 1
ends "OK let go on it"
echo "vesprin-window: ok"
