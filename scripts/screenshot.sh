#!/usr/bin/env bash
# Photographs the first store and the world map for the README (docs/store.png,
# docs/map.png), the store's tutorial, people and thief, and every store at
# the start of a run and from inside its first line (docs/stores/): builds
# the game and plays the scripts/screenshot_*.txt scripts in its window. Without a display SDL's offscreen
# driver renders all the same, so this runs in CI too.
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
# The same new player's first run, guided (docs/tutorial.png, docs/tutorial_tap.png).
tutorial_data=$(mktemp -d)
./build/default/src/app/aisle --data-dir "$tutorial_data" --seed 1 --script scripts/screenshot_tutorial.txt
rm -rf "$tutorial_data"
# The store's other people: shoppers, the policeman and the doors (docs/shoppers.png).
shoppers_data=$(mktemp -d)
./build/default/src/app/aisle --data-dir "$shoppers_data" --seed 1 --script scripts/screenshot_shoppers.txt
rm -rf "$shoppers_data"
# A returning player at level 6, the first with a thief (docs/thief.png).
thief_data=$(mktemp -d)
printf '2\n6\n20\n35\n0\n0\n5\n0\n0\n0\n0\n0\n' > "$thief_data/Data.sav"
./build/default/src/app/aisle --data-dir "$thief_data" --seed 5 --script scripts/screenshot_thief.txt
rm -rf "$thief_data"
# Every store as a returning player at level 10 meets it: the first message
# accepted and the shopper turned down the aisle (docs/stores/<store>.png),
# then one swipe into the first line (docs/stores/<store>_line.png).
mkdir -p docs/stores
for store in Level6 Level7 Level8 Level9 Level3; do
  store_data=$(mktemp -d)
  printf '2\n10\n20\n0\n0\n0\n5\n0\n0\n0\n0\n0\n' > "$store_data/Data.sav"
  sed "s/STORE/$store/g" scripts/screenshot_stores.txt > "$store_data/shots.txt"
  ./build/default/src/app/aisle --data-dir "$store_data" --seed 1 --script "$store_data/shots.txt"
  rm -rf "$store_data"
done
# A player who has won the first store once, in save files as the game writes
# them: Data.sav (version, level 2, the wallet, the store bar) and MapData.sav
# (the supermarket played once with 35 experience; the first district with one
# of its wins).
map_data=$(mktemp -d)
trap 'rm -rf "$data" "$map_data"' EXIT
printf '2\n2\n20\n35\n0\n0\n5\n0\n0\n0\n0\n0\n' > "$map_data/Data.sav"
printf '1\nLevel6\n1\n35\n1\n1\n0\nFalse\n1\nLevel6\n1\n' > "$map_data/MapData.sav"
./build/default/src/app/aisle --data-dir "$map_data" --seed 1 --script scripts/screenshot_map.txt
