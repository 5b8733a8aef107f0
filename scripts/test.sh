#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a plain optimised build, then
# under AddressSanitizer and UndefinedBehaviorSanitizer; where clang is
# installed, builds everything again with clang and its sanitizers and runs
# each fuzz harness briefly (scripts/fuzz.sh); then checks the formatting. The build keeps to its own job pools, so -j only sets the
# ceiling; AISLE_COMPILE_JOBS and AISLE_LINK_JOBS in the environment set the
# pools (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# The browser build first, where emscripten is installed: the plain build's
# tests play it in Chromium (tests/web), and skip without it.
if command -v emcc >/dev/null 2>&1; then
  scripts/web.sh
else
  echo "test.sh: no emscripten; the browser build and its tests are skipped" >&2
fi
for preset in default asan; do
  cmake --preset "$preset" ${AISLE_COMPILE_JOBS:+-DAISLE_COMPILE_JOBS="$AISLE_COMPILE_JOBS"} \
    ${AISLE_LINK_JOBS:+-DAISLE_LINK_JOBS="$AISLE_LINK_JOBS"}
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
if command -v clang++ >/dev/null 2>&1; then
  cmake --preset fuzz ${AISLE_COMPILE_JOBS:+-DAISLE_COMPILE_JOBS="$AISLE_COMPILE_JOBS"} \
    ${AISLE_LINK_JOBS:+-DAISLE_LINK_JOBS="$AISLE_LINK_JOBS"}
  cmake --build --preset fuzz -j "$jobs"
  scripts/fuzz.sh build/fuzz
  scripts/soak.sh build/fuzz
else
  echo "test.sh: no clang++; the clang build and the fuzz harnesses are skipped" >&2
fi
scripts/check_format.sh
