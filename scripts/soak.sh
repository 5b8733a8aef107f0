#!/usr/bin/env bash
# A hundred bot runs in one process on a sanitizer build (default: the clang
# "fuzz" build, optimised enough to play them in a few minutes): every run
# must be won and AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer must report nothing. The optimised build's check
# that memory stays flat over the runs is the test SoakTest.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/fuzz}
runs=${AISLE_SOAK_RUNS:-100}
dir=$(mktemp -d)
log=$build/soak.log
trap 'rm -rf "$dir"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if ! "$build/src/app/aisle" --headless --autoplay "$runs" --data-dir "$dir" > "$log" 2>&1 ||
   grep -qE "runtime error:|AddressSanitizer|LeakSanitizer" "$log"; then
  tail -n 60 "$log"
  echo "soak: the $runs bot runs did not all pass cleanly (log: $log)" >&2
  exit 1
fi
grep "^autoplay:" "$log"
