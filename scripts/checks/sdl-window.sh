#!/usr/bin/env bash
# The SDL back end in a real X window (Xvfb), pixel for pixel:
#  - host_pattern: a 640x350 picture shown 4:3 (640x480); a click, typed text,
#    a command key, F1 and Esc must arrive as the emulated PC's events;
#  - pc_pattern: mode 12h drawn through the emulated VGA's registers, shown 1:1;
#  - halvorin and nearvoyager, the desktop's pointer anywhere: once the window has
#    the focus the mouse is taken (the title says how to let it go), the first
#    report moves nothing, then the program's pointer moves as far as the hand,
#    stops at each screen edge however far the hand goes on, and comes back as far
#    as the hand does; Ctrl+Alt lets the mouse go and a click takes it again; a click
#    on halvorin's key legend and on nearvoyager's menu gives that line's key.
# Needs the release build of the four programs.
set -euo pipefail
trap 'echo "sdl-window: FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin_dir="${CHECK_BIN_DIR:-$root/build/release/platform}"

halvorin="${HALVORIN:-$root/build/release/planetarium/halvorin}"
nearvoyager="${NEARVOYAGER:-$root/build/release/explorer/nearvoyager}"
check=sdl-window
source "$root/scripts/checks/lib/xvfb.bash"
in_xvfb "${1:-}" "${2:-}" "$bin_dir/host_pattern" "$bin_dir/pc_pattern" "$halvorin" "$nearvoyager"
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
  kill -0 "$pid" 2>/dev/null && fail "$1 did not end"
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

# ---- the mouse taken by a program that reset the driver ---------------------

# pointer_at KIND X Y: the program's pointer is drawn at (X, Y) of the window
# now: the twelve pixels of halvorin's cross or nearvoyager's four strokes
# (those on the screen) in one colour that its centre does not have.
pointer_at() {
  timeout 20 import -window "$wid" "$tmp/pointer.png" || fail "screenshot failed"
  convert "$tmp/pointer.png" -depth 8 "rgb:$tmp/pointer.rgb"
  python3 - "$tmp/pointer.rgb" "$@" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
kind, x, y = sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
cross = [(-2, -2), (-3, -3), (-4, -4), (2, -2), (3, -3), (4, -4),
         (2, 2), (3, 3), (4, 4), (-2, 2), (-3, 3), (-4, 4)]
strokes = [(-5, -5), (-4, -4), (-3, -3), (4, -5), (3, -4), (2, -3),
           (-3, 2), (-4, 3), (-5, 4), (2, 2), (3, 3), (4, 4)]
def px(x, y):
    i = (y * 640 + x) * 3
    return data[i:i + 3]
inked = [px(x + dx, y + dy) for dx, dy in (cross if kind == "cross" else strokes)
         if 0 <= x + dx < 640 and 0 <= y + dy < 480]
ok = len(set(inked)) == 1 and inked[0] != b"\0\0\0" and px(x, y) != inked[0]
sys.exit(0 if ok else 1)
PY
}

# expect KIND X Y WHAT: waits (up to 5 s) for the pointer at (X, Y).
expect() {
  for _ in $(seq 25); do
    pointer_at "$1" "$2" "$3" && return
    sleep 0.2
  done
  cp "$tmp/pointer.png" "/tmp/sdl-window-$1.png" 2>/dev/null || true
  fail "$4: no pointer at ($2, $3) (picture in /tmp/sdl-window-$1.png)"
}

# by KIND DX DY X Y: the hand moves by (DX, DY); the pointer must be at (X, Y).
by() {
  x mousemove_relative -- "$2" "$3"
  sleep 0.3
  expect "$1" "$4" "$5" "a motion by ($2, $3)"
}

# start_taking NAME BIN: the program in a 640x480 window, the desktop's
# pointer outside it; focused, it takes the mouse. Sets pid and wid.
start_taking() {
  name="$1"
  x mousemove 1000 10
  env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy PCHOST_BACKEND=sdl PCHOST_SCALE=1 \
    PCHOST_ADAPTER=vga timeout 120 "$2" >"$tmp/$name.out" 2>"$tmp/$name.stderr" &
  pid=$!
  wid=""
  for _ in $(seq 100); do
    wid="$(xdotool search --name "^$name" 2>/dev/null | tail -n1 || true)"
    [[ -n "$wid" ]] && break
    kill -0 "$pid" 2>/dev/null || fail "$name exited early: $(cat "$tmp/$name.stderr")"
    sleep 0.1
  done
  [[ -n "$wid" ]] || fail "no $name window"
  x windowfocus --sync "$wid"
  for _ in $(seq 50); do
    [[ "$(xdotool getwindowname "$wid")" == "$name (Ctrl+Alt releases the mouse)" ]] && return
    sleep 0.2
  done
  fail "$name did not take the mouse: title \"$(xdotool getwindowname "$wid")\""
}

# moves_and_edges KIND X Y LEFT TOP RIGHT BOTTOM: from the pointer at (X, Y):
# the first report moves nothing, then motions, each edge and back. Sets px
# and py to where the pointer ends.
moves_and_edges() {
  local k="$1" l="$4" t="$5" r="$6" b="$7"
  px="$2" py="$3"
  by "$k" 5 5 "$px" "$py"
  by "$k" 40 -30 $((px + 40)) $((py - 30))
  by "$k" -25 60 $((px + 15)) $((py + 30))
  px=$((px + 15)) py=$((py + 30))
  by "$k" -2000 0 "$l" "$py"
  by "$k" 150 0 $((l + 150)) "$py"
  by "$k" 2000 0 "$r" "$py"
  by "$k" -150 0 $((r - 150)) "$py"
  px=$((r - 150))
  by "$k" 0 -2000 "$px" "$t"
  by "$k" 0 100 "$px" $((t + 100))
  by "$k" 0 2000 "$px" "$b"
  by "$k" 0 -100 "$px" $((b - 100))
  py=$((b - 100))
  # Let go, the hand moves nothing; a click takes the mouse again and is no
  # click of the program's, and the first report after it moves nothing.
  x key ctrl+alt
  sleep 0.3
  [[ "$(xdotool getwindowname "$wid")" == "$name" ]] ||
    fail "Ctrl+Alt did not let the mouse go: title \"$(xdotool getwindowname "$wid")\""
  x mousemove_relative -- 30 30
  sleep 0.3
  expect "$k" "$px" "$py" "a motion with the mouse let go"
  x click 1
  sleep 0.3
  [[ "$(xdotool getwindowname "$wid")" == "$name (Ctrl+Alt releases the mouse)" ]] ||
    fail "a click did not take the mouse again"
  by "$k" 5 5 "$px" "$py"
  by "$k" -20 -10 $((px - 20)) $((py - 10))
}

cd "$tmp" && mkdir -p halvorin && cd halvorin && cp "$root"/share/halvorin/halvorin.* .
start_taking halvorin "$halvorin"
expect cross 320 240 "halvorin's start"
sleep 6  # the opening pause, after which the program puts its pointer in the middle
moves_and_edges cross 320 240 4 4 634 474
# The legend's third line, "ESC    Quit", from the top-right corner.
by cross 2000 -2000 634 4
by cross -34 16 600 20
x click 1
finish halvorin
[[ -s HALVORIN.CFU ]] || fail "halvorin did not write HALVORIN.CFU"

cd "$tmp"
start_taking nearvoyager "$nearvoyager"
sleep 6  # the opening flight
expect strokes 320 240 "nearvoyager's start"
x key --window "$wid" F10  # the mouse off: no pointer, then on again
sleep 0.5
pointer_at strokes 320 240 && fail "F10 did not switch nearvoyager's pointer off"
x key --window "$wid" F10
moves_and_edges strokes 320 240 0 0 639 479
# The menu's "Quit" line (the thirteenth): q stops what runs, or asks whether
# to quit; a left click answers yes.
by strokes -2000 -2000 0 0
by strokes 20 100 20 100
for _ in 1 2 3; do
  x click 1
  sleep 1
  kill -0 "$pid" 2>/dev/null || break
done
finish nearvoyager
echo "sdl-window: ok"
