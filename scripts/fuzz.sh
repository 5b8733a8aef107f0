#!/usr/bin/env bash
# Runs each libFuzzer harness of a fuzz build (the "fuzz" preset) for a few
# seconds on its committed seeds, fuzz/corpus/<name>. New inputs collect in
# the build folder, so the committed seeds stay as they are. A failure stops
# the script with the input that caused it in <build>/fuzz-runs/failed/;
# copy that file to tests/fixtures/fuzz/<name>/ and the test suite replays
# it from then on. AISLE_FUZZ_SCALE (default 1) stretches every budget.
# The mutations follow a fixed seed (AISLE_FUZZ_SEED, default 1), so a test
# run walks the start of the same path a longer run here has already walked,
# rather than a new random one each time; another seed explores elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/fuzz}
scale=${AISLE_FUZZ_SCALE:-1}
seed=${AISLE_FUZZ_SEED:-1}
runs=$build/fuzz-runs
mkdir -p "$runs/failed"
# Seconds per harness: the ones that start a game per input get the most.
budgets=(save_files:40 save_lines:25 command:15 driven_game:65 scene:65)
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for entry in "${budgets[@]}"; do
  name=${entry%%:*}
  seconds=$(( ${entry##*:} * scale ))
  mkdir -p "$runs/corpus/$name"
  echo "fuzz: $name for $seconds s"
  if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -seed="$seed" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$runs/failed/$name-" \
      "$runs/corpus/$name" "fuzz/corpus/$name" > "$runs/$name.log" 2>&1; then
    tail -n 60 "$runs/$name.log"
    echo "fuzz: $name failed; the input is in $runs/failed/ (add it to tests/fixtures/fuzz/$name/)" >&2
    exit 1
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$runs/$name.log" | tr '\n' ' '
  echo
done
