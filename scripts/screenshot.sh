#!/usr/bin/env bash
# Photographs the first store for the README (docs/store.png): builds the
# game and plays scripts/screenshot_store.txt in its window. Without a
# display SDL's offscreen driver renders all the same, so this runs in CI too.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f assets/scenes/Level6.json ]; then
  echo "screenshot.sh: the first store (assets/scenes/Level6.json) does not exist yet" >&2
  exit 1
fi
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target aisle
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
# A new player's save folder, so the store opens as on the first run.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p docs
./build/default/src/app/aisle --data-dir "$data" --seed 1 --script scripts/screenshot_store.txt
