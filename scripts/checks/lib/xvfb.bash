# What the window checks share; sourced (not run) after `set -euo pipefail`
# with `check` set to the check's name for its messages.

# fail MESSAGE: says why the check failed, ends the program under test ($pid)
# if it still runs, and exits.
fail() {
  echo "$check: FAIL: $*" >&2
  [[ -n "${pid:-}" ]] && kill "$pid" 2>/dev/null
  exit 1
}

# in_xvfb "${1:-}" "${2:-}" PROGRAM...: run first (no --inside), it fails
# unless each PROGRAM is built and newer than what it is built from, then runs the check again inside a fresh Xvfb
# with a temporary folder, removed afterwards, and exits with its status.
# Inside, it sets tmp to that folder and clears pid.
in_xvfb() {
  if [[ "$1" != "--inside" ]]; then
    shift 2
    local p
    for p in "$@"; do
      [[ -x "$p" ]] || { echo "$check: FAIL: $p is not built" >&2; exit 1; }
    done
    # Figures and looks of a binary older than its sources would be the old code's.
    python3 "$(dirname "${BASH_SOURCE[0]}")/../stale_build.py" "$@" ||
      { echo "$check: FAIL: a program is older than its sources" >&2; exit 1; }
    tmp="$(mktemp -d)"
    trap 'rm -rf "$tmp"' EXIT
    xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --inside "$tmp"
    exit
  fi
  tmp="$2"
  pid=""
}

# wait_window NAME_PATTERN WHAT: waits up to 10 s for the first window whose
# name matches, while $pid runs (its errors in $tmp/stderr.txt); sets wid.
wait_window() {
  wid=""
  for _ in $(seq 100); do
    wid="$(xdotool search --name "$1" 2>/dev/null | head -n1 || true)"
    [[ -n "$wid" ]] && return
    kill -0 "$pid" 2>/dev/null || fail "$2 exited early: $(cat "$tmp/stderr.txt")"
    sleep 0.1
  done
  fail "no window appeared"
}

# quit_on_q WHAT: q to the window, then $pid must end with status 0.
quit_on_q() {
  kill -0 "$pid" 2>/dev/null || fail "$1 ended before q: $(cat "$tmp/stderr.txt")"
  # The program may end and close its window between the key's press and its
  # release, and xdotool then fails on the release: whether the program ends,
  # and how, is what counts.
  local sent
  sent="$(xdotool key --window "$wid" q 2>&1)" || true
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$1 did not end on q${sent:+ ($sent)}"
  wait "$pid" || fail "$1 ended with status $?: $(cat "$tmp/stderr.txt")"
  pid=""
}
