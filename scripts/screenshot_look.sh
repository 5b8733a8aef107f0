#!/usr/bin/env bash
# Photographs the store start, a line of racks, the checkout and the map at
# one screen size, for comparing the game's look before and after a change:
#   scripts/screenshot_look.sh BINARY OUT_DIR 540x960
set -euo pipefail
cd "$(dirname "$0")/.."
binary=$1
out=$2
screen=$3
mkdir -p "$out"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
data=$(mktemp -d)
map_data=$(mktemp -d)
script=$(mktemp)
trap 'rm -rf "$data" "$map_data" "$script"' EXIT
sed "s|OUT/|$out/|" scripts/screenshot_look.txt > "$script"
"$binary" --data-dir "$data" --seed 1 --screen "$screen" --script "$script"
# A player who has won the first store once (see screenshot.sh).
printf '2\n2\n20\n35\n0\n0\n5\n0\n0\n0\n0\n0\n' > "$map_data/Data.sav"
printf '1\nLevel6\n1\n35\n1\n1\n0\nFalse\n1\nLevel6\n1\n' > "$map_data/MapData.sav"
sed "s|docs/map.png|$out/map.png|" scripts/screenshot_map.txt > "$script"
"$binary" --data-dir "$map_data" --seed 1 --screen "$screen" --script "$script"
