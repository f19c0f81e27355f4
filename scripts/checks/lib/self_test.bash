# self_test CHECK TEST_PY WHAT: runs a checker's own test; on failure shows
# its output and ends the check.
self_test() {
  local out
  if ! out="$(python3 "$2" 2>&1)"; then
    echo "$out" >&2
    echo "$1: FAIL: $3's self-test" >&2
    exit 1
  fi
}
