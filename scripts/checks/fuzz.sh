#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and gives each 100000 inputs; any
# crash, leak or out-of-bounds access fails the check.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$root/build/fuzz"
runs="${FUZZ_RUNS:-100000}"
jobs=$(nproc); ((jobs > 8)) && jobs=8
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSUITE_FUZZ=ON -DSUITE_TESTS=OFF -DSUITE_BENCH=OFF >/dev/null
mapfile -t targets < <(ninja -C "$build" -t targets all | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): .*/\1/p' | sort -u)
if ((${#targets[@]} == 0)); then
  echo "fuzz: no fuzz targets in this checkout"
  exit 0
fi
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
for t in "${targets[@]}"; do
  exe="$(find "$build" -name "$t" -type f -perm -u+x | head -n1)"
  [[ -n "$exe" ]] || { echo "fuzz: FAIL: $t not built" >&2; exit 1; }
  corpus="$(mktemp -d)"
  # Seed inputs, when the target has some, beside its source.
  for seeds in "$root"/*/fuzz/"${t#fuzz_}".corpus; do
    [[ -d "$seeds" ]] && cp "$seeds"/* "$corpus"/
  done
  echo "fuzz: $t, $runs inputs"
  if ! "$exe" -runs="$runs" -max_len=65536 -timeout=10 "$corpus" >"$build/$t.log" 2>&1; then
    tail -n 40 "$build/$t.log" >&2
    rm -rf "$corpus"
    echo "fuzz: FAIL: $t (log: $build/$t.log)" >&2
    exit 1
  fi
  rm -rf "$corpus"
done
echo "fuzz: ok"
