#!/usr/bin/env bash
# Whole runs where the outside misbehaves, each bounded by a time-out:
#  - a printer pipe whose reader goes away (halvorin n | head -c 100): the
#    print stops, the program quits on q with exit 0 and writes slot U;
#  - SIGTERM at seeded random moments of a burst of slot saves: the program
#    ends in order (exit 0), every slot whole, no temporary left; SIGKILL
#    the same, and after the next start no temporary is left;
#  - screenshots that cannot be written (a full device made for the test, a
#    missing folder, a pipe nobody reads, a script's screenshot): exit 2 with
#    the message, and the device or pipe is still there;
#  - a script's `text` keeps its trailing blanks.
# Runs with the release and the sanitized build, as far as they are built.
set -euo pipefail
trap 'echo "outside-faults: FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
root="$(cd "$(dirname "$0")/../.." && pwd)"
fail() { echo "outside-faults: FAIL: $*" >&2; exit 1; }

builds=()
for b in release sanitize; do
  [[ -x "$root/build/$b/planetarium/halvorin" && -x "$root/build/$b/platform/host_pattern" ]] &&
    builds+=("$root/build/$b")
done
((${#builds[@]})) || fail "halvorin is not built"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export PCHOST_BACKEND=headless SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
unset PCHOST_ADAPTER PCHOST_MEMORY PCHOST_SCREENSHOT PCHOST_LPT1 PCHOST_LPT2
RANDOM=31

slot_files_whole() {
  local f
  for f in "$1"/HALVORIN.CF?; do
    [[ -e "$f" ]] || continue
    [[ "$(stat -c %s "$f")" == 113 ]] || fail "$2: $(basename "$f") is not whole"
  done
}

temporaries_in() { find "$1" -maxdepth 1 -name 'HALVORIN.CF?.*' | wc -l; }

vanishing_reader() {
  local bin="$1/planetarium/halvorin" dir="$tmp/vanish"
  rm -rf "$dir"; mkdir "$dir"
  printf '100 key space\n12000 key p\n12500 key 1\n30000 key z\n40000 key q\n' >"$dir/s.txt"
  local status
  (
    set +e +o pipefail
    cd "$dir"
    PCHOST_SCRIPT=s.txt PCHOST_LPT1=/dev/stdout timeout 60 "$bin" n 2>err.txt | head -c 100 >/dev/null
    echo "${PIPESTATUS[0]}" >status.txt
  )
  status="$(cat "$dir/status.txt")"
  [[ "$status" == 0 ]] || fail "vanishing reader: exit status $status: $(cat "$dir/err.txt")"
  [[ "$(stat -c %s "$dir/HALVORIN.CFU" 2>/dev/null)" == 113 ]] || fail "vanishing reader: no slot U"
  echo "outside-faults: vanishing printer reader: ok"
}

# A burst of saves to slots 0-9; the signal comes at a random moment of it.
save_burst() {
  local bin="$1/planetarium/halvorin" signal="$2" runs="$3" dir="$tmp/burst"
  rm -rf "$dir"; mkdir "$dir"
  local i n
  for ((i = 1; i <= 3000; ++i)); do echo "$((100 + i * 10)) key $((i % 10))"; done >"$dir/s.txt"
  echo "40000 key q" >>"$dir/s.txt"
  printf '100 key space\n200 key q\n' >"$dir/quit.txt"
  for ((n = 0; n < runs; ++n)); do
    rm -f "$dir"/HALVORIN.CF*
    (cd "$dir" && PCHOST_SCRIPT=s.txt exec "$bin" n >/dev/null 2>"$dir/err.txt") &
    local pid=$! status=0
    # Bounded: a run that hangs is ended, and fails below.
    (sleep 60; kill -KILL "$pid" 2>/dev/null) &
    local watchdog=$!
    for ((i = 0; i < 500; ++i)); do
      [[ -e "$dir/HALVORIN.CF2" ]] && break
      sleep 0.01
    done
    sleep "0.0$((RANDOM % 10))$((RANDOM % 10))"
    kill "-$signal" "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || status=$?
    kill "$watchdog" 2>/dev/null || true
    wait "$watchdog" 2>/dev/null || true
    slot_files_whole "$dir" "SIG$signal run $n"
    if [[ "$signal" == TERM ]]; then
      ((status == 0)) || fail "SIGTERM run $n: exit status $status: $(cat "$dir/err.txt")"
    else
      (cd "$dir" && PCHOST_SCRIPT=quit.txt timeout 60 "$bin" 1 >/dev/null 2>&1) ||
        fail "SIGKILL run $n: the next start failed"
    fi
    (($(temporaries_in "$dir") == 0)) || fail "SIG$signal run $n: a temporary was left: $(ls "$dir")"
  done
  echo "outside-faults: SIG$signal during saves, $runs runs: ok"
}

screenshots() {
  local bin="$1/platform/host_pattern" dir="$tmp/shots" device
  rm -rf "$dir"; mkdir "$dir"
  printf '100 text ab  \n200 key esc\n' >"$dir/s.txt"
  export PCHOST_SCRIPT="$dir/s.txt"
  # The trailing blanks of `text` are typed.
  timeout 30 "$bin" >"$dir/out.txt"
  [[ "$(grep '^text' "$dir/out.txt" | tr '\n' ' ')" == "text 97 text 98 text 32 text 32 " ]] ||
    fail "text lost its blanks: $(cat "$dir/out.txt")"
  # A full device of the test's own where it may make one, else the system's.
  device="$dir/full"
  mknod "$device" c 1 7 2>/dev/null || device=/dev/full
  local target status
  for target in "$device" "$dir/missing/shot.png" "$dir/fifo"; do
    [[ "$target" != "$dir/fifo" ]] || mkfifo "$target"
    status=0
    PCHOST_SCREENSHOT="$target" timeout 30 "$bin" >/dev/null 2>"$dir/err.txt" || status=$?
    ((status == 2)) || fail "screenshot to $target: exit status $status"
    grep -q "PCHOST_SCREENSHOT: cannot write $target" "$dir/err.txt" ||
      fail "screenshot to $target: no message: $(cat "$dir/err.txt")"
  done
  # A script's screenshot that is not written fails the run too.
  printf '100 screenshot %s\n200 key esc\n' "$dir/missing/s.png" >"$dir/shot.txt"
  status=0
  PCHOST_SCRIPT="$dir/shot.txt" timeout 30 "$bin" >/dev/null 2>"$dir/err.txt" || status=$?
  ((status == 2)) || fail "script screenshot: exit status $status"
  grep -q "PCHOST_SCRIPT line 1: cannot write $dir/missing/s.png" "$dir/err.txt" ||
    fail "script screenshot: no message: $(cat "$dir/err.txt")"
  [[ -c "$device" ]] || fail "the full device was removed"
  [[ -p "$dir/fifo" ]] || fail "the pipe was removed"
  unset PCHOST_SCRIPT
  echo "outside-faults: screenshots and text: ok"
}

for build in "${builds[@]}"; do
  echo "outside-faults: $build"
  screenshots "$build"
  vanishing_reader "$build"
  save_burst "$build" TERM 15
  save_burst "$build" KILL 15
done
echo "outside-faults: ok"
