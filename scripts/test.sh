#!/usr/bin/env bash
# Builds and runs the whole test suite twice: a plain optimised build, then
# under AddressSanitizer and UndefinedBehaviorSanitizer; then checks the
# formatting. The build keeps to its own job pools, so -j only sets the
# ceiling; AISLE_COMPILE_JOBS and AISLE_LINK_JOBS in the environment set the
# pools (see README).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
for preset in default asan; do
  cmake --preset "$preset" ${AISLE_COMPILE_JOBS:+-DAISLE_COMPILE_JOBS="$AISLE_COMPILE_JOBS"} \
    ${AISLE_LINK_JOBS:+-DAISLE_LINK_JOBS="$AISLE_LINK_JOBS"}
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
scripts/check_format.sh
