#!/usr/bin/env bash
# Builds the game and starts it from the boot scene.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target aisle
exec ./build/default/src/app/aisle "$@"
