#!/usr/bin/env bash
# halvorin quitting where slot U cannot be written: on a full file system and
# on a read-only one (a small tmpfs this script mounts, as root, and removes
# after). Each time the old HALVORIN.CFU stays byte for byte, no temporary is
# left, the exit status is 0 and one line on standard error names the file.
# Without the right to mount, a file size limit (ulimit -f, RLIMIT_FSIZE)
# stands in for the full disk and the read-only case is skipped, as said on
# the output. Uses the sanitized build of halvorin when there is one.
set -euo pipefail
trap 'echo "full-disk: FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR
root="$(cd "$(dirname "$0")/../.." && pwd)"
bin="${HALVORIN:-$root/build/sanitize/planetarium/halvorin}"
[[ -x "$bin" ]] || bin="$root/build/release/planetarium/halvorin"
[[ -x "$bin" ]] || { echo "full-disk: FAIL: halvorin is not built" >&2; exit 1; }

tmp="$(mktemp -d)"
mnt="$tmp/disk"
mkdir "$mnt"
mounted=0
cleanup() {
  if ((mounted)); then umount "$mnt" || umount -l "$mnt"; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "full-disk: FAIL: $*" >&2; exit 1; }

printf '100 key space\n3000 key q\n' >"$tmp/quit.txt"
export PCHOST_BACKEND=headless PCHOST_SCRIPT="$tmp/quit.txt" SDL_VIDEODRIVER=dummy
unset PCHOST_ADAPTER PCHOST_MEMORY PCHOST_SCREENSHOT

# Runs halvorin in the folder; $1 names the case. The old slot U must stay.
# Standard error comes through a pipe, which no file size limit stops.
limit=""
quit_in() {
  local what="$1" dir="$2" status=0 err
  err="$(
    cd "$dir"
    # Only halvorin gets the limit: the output of this script may be a file.
    [[ -z "$limit" ]] || ulimit -f "$limit"
    exec "$bin" n 2>&1 >/dev/null
  )" || status=$?
  ((status == 0)) || fail "$what: exit status $status: $err"
  cmp -s "$dir/HALVORIN.CFU" "$tmp/old.cfu" || fail "$what: HALVORIN.CFU changed"
  [[ "$(printf "%s\n" "$err" | grep -c .)" == 1 ]] || fail "$what: expected one line on stderr, got: $err"
  printf "%s\n" "$err" | grep -q HALVORIN.CFU || fail "$what: the message does not name HALVORIN.CFU"
  local left
  left="$(find "$dir" -maxdepth 1 -name 'HALVORIN.CFU?*' | wc -l)"
  ((left == 0)) || fail "$what: a temporary was left behind"
  echo "full-disk: $what: ok ($err)"
}

# An old slot U from a normal quit, kept aside to compare.
old_slot() {
  (cd "$1" && "$bin" n >/dev/null 2>&1)
  [[ -s "$1/HALVORIN.CFU" ]] || fail "no slot U from a normal quit"
  cp "$1/HALVORIN.CFU" "$tmp/old.cfu"
  # The next quit, from the other start, would write different bytes.
  printf '100 key space\n2000 key z\n3000 key q\n' >"$tmp/quit.txt"
}

# FULL_DISK_LIMIT_ONLY=1 tries the stand-in even where mounting works.
if [[ -z "${FULL_DISK_LIMIT_ONLY:-}" && "$(id -u)" == 0 ]] && mount -t tmpfs -o size=64k tmpfs "$mnt" 2>/dev/null; then
  mounted=1
  old_slot "$mnt"
  # Fill it: the write stops at the end of the space.
  dd if=/dev/zero of="$mnt/fill" bs=4k 2>/dev/null || true
  quit_in "full tmpfs" "$mnt"
  rm -f "$mnt/fill"
  mount -o remount,ro "$mnt"
  quit_in "read-only tmpfs" "$mnt"
else
  echo "full-disk: cannot mount a tmpfs here: a file size limit stands in for the full disk; read-only not tried"
  old_slot "$mnt"
  # Ignored, SIGXFSZ stays ignored across exec: writes past the limit fail.
  trap '' XFSZ
  limit=0
  quit_in "file size limit" "$mnt"
fi
echo "full-disk: ok"
