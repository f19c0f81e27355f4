#!/usr/bin/env bash
# Cross-builds VESPRIN.SCR with MinGW-w64 and runs it under Wine on a
# virtual X display: "/s" draws grey stars on black and a key press ends it
# with status 0, "/c" shows the configure dialog, "/p" ends at once.
# Needs: scripts/install-deps --windows. Fails loudly on any miss.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
here="$root/scripts/checks"
out="$root/build/windows"
wine="/usr/lib/wine/wine64"
wineserver="/usr/lib/wine/wineserver"

fail() { echo "saver-windows: FAIL: $*" >&2; exit 1; }

if [[ "${1:-}" != "--inside" ]]; then
  for tool in x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-windres xvfb-run xdotool xwd; do
    command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps --windows)"
  done
  [[ -x "$wine" ]] || fail "$wine is missing (scripts/install-deps --windows)"
  cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
  cmake --build "$out" -j 8 --target vesprin
  scr="$out/screensaver/VESPRIN.SCR"
  [[ -f "$scr" ]] || fail "no $scr"
  # The name screen-saver lists show, and the dialog template, are resources.
  python3 - "$scr" <<'EOF' || fail "resources missing from VESPRIN.SCR"
import sys
data = open(sys.argv[1], "rb").read()
for text in ("SCRNSAVE :Halvorin Screen Saver", "CONFIGUREDIALOG"):
    if text.encode("utf-16-le") not in data:
        sys.exit(f"no {text!r}")
EOF
  exec timeout 300 xvfb-run -a -s "-screen 0 640x480x24" "$0" --inside "$scr"
fi

# ---- inside the virtual display ------------------------------------------
scr="$2"
tmp="$(mktemp -d)"
export WINEPREFIX="$tmp/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT

"$wine" wineboot --init >/dev/null 2>&1 || fail "wineboot"
"$wineserver" -w
cp "$scr" "$tmp/VESPRIN.SCR"
shots="$out/checks"
mkdir -p "$shots"

# Waits up to $2 seconds for process $1 to end; its status goes to $status.
wait_for_end() {
  local pid=$1 seconds=$2 i
  for ((i = 0; i < seconds * 10; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      status=0
      wait "$pid" || status=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}

colours() { xwd -root -silent >"$1" && python3 "$here/xwd_colours.py" "$1"; }

# Saver mode: stars in grey levels on black; a key press ends it with 0.
"$wine" "$tmp/VESPRIN.SCR" /s &
pid=$!; pids+=("$pid")
seen=""
for ((i = 0; i < 25; i++)); do
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "/s ended by itself"
  line="$(colours "$shots/saver.xwd")"
  read -r black grey other dimmest _ <<<"$(sed 's/[a-z]*=//g' <<<"$line")"
  if ((grey > 0)); then seen="$line"; break; fi
done
[[ -n "$seen" ]] || fail "/s drew no grey star in 25 s ($line)"
((other == 0)) || fail "/s shows colours other than grey and black ($seen)"
((dimmest >= 78)) || fail "/s shows a grey below the dimmest star's level 78 ($seen)"
((black * 10 >= 640 * 480 * 9)) || fail "/s does not cover the screen in black ($seen)"
echo "saver-windows: /s shows $seen"
xdotool key space
wait_for_end "$pid" 10 || fail "/s still runs 10 s after a key press"
((status == 0)) || fail "/s ended with status $status"
echo "saver-windows: /s ended on a key with status 0"

# Configure mode: the dialog appears; Enter (its OK) ends the program.
"$wine" "$tmp/VESPRIN.SCR" /c &
pid=$!; pids+=("$pid")
wid=""
for ((i = 0; i < 50; i++)); do
  sleep 0.2
  wid="$(xdotool search --name "Halvorin Screen Saver" 2>/dev/null | head -n1 || true)"
  [[ -n "$wid" ]] && break
done
[[ -n "$wid" ]] || fail "/c showed no dialog"
sleep 1
line="$(colours "$shots/configure.xwd")"
face="${line##*:}"
((face > 5000)) || fail "/c dialog is not on the screen ($line)"
echo "saver-windows: /c shows a dialog ($line)"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key --window "$wid" Return
wait_for_end "$pid" 10 || fail "/c dialog did not close on Enter"
((status == 0)) || fail "/c ended with status $status"

# Preview request of newer Windows: ends at once without a window.
"$wine" "$tmp/VESPRIN.SCR" /p 1234 &
pid=$!; pids+=("$pid")
wait_for_end "$pid" 15 || fail "/p did not end at once"
((status == 0)) || fail "/p ended with status $status"
echo "saver-windows: /p ended at once with status 0"
echo "saver-windows: OK"
