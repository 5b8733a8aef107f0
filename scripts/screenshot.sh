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
# of its wins). The fifth line of Data.sav, the gift screens opened, is 1 in
# every map shot: the map's one-time gift would otherwise take the screen.
map_data=$(mktemp -d)
trap 'rm -rf "$data" "$map_data"' EXIT
printf '2\n2\n20\n35\n1\n0\n5\n0\n0\n0\n0\n0\n' > "$map_data/Data.sav"
printf '1\nLevel6\n1\n35\n1\n1\n0\nFalse\n1\nLevel6\n1\n' > "$map_data/MapData.sav"
./build/default/src/app/aisle --data-dir "$map_data" --seed 1 --script scripts/screenshot_map.txt

# The wardrobe and its leaderboard (docs/wardrobe.png, docs/wardrobe_hd.png,
# docs/leaderboard.png): a player at level 3 owning a few pieces of the 68,
# one outfit worn at each screen size. ClothesLibrary.sav: the worn saveIDs
# by slot, then each piece's saveID, owned flag and new flag.
clothes_save() {
  local worn="$1" owned=" $2 "
  printf '%s\n' $worn
  echo 68
  for i in $(seq 0 67); do
    if [ "$i" -lt 4 ] || [[ "$owned" == *" $i "* ]]; then printf '%d\nTrue\nFalse\n' $((i + 1)); else printf '%d\nFalse\nTrue\n' $((i + 1)); fi
  done
}
for look in small hd; do
  wardrobe_data=$(mktemp -d)
  printf '2\n3\n40\n0\n1\n0\n5\n0\n0\n0\n0\n0\n' > "$wardrobe_data/Data.sav"
  printf '1\nLevel6\n1\n35\n1\n1\n0\nFalse\n1\nLevel6\n1\n' > "$wardrobe_data/MapData.sav"
  script=$(mktemp)
  if [ "$look" = small ]; then
    clothes_save "13 32 0 53" "12 16 31 52 24" > "$wardrobe_data/ClothesLibrary.sav"
    sed 's|^echo OUTFIT$|screenshot docs/wardrobe.png\nquit|' scripts/screenshot_outfits.txt > "$script"
    ./build/default/src/app/aisle --data-dir "$wardrobe_data" --seed 1 --screen 540x960 --script "$script"
  else
    clothes_save "16 38 49 60" "15 17 37 48 59 28" > "$wardrobe_data/ClothesLibrary.sav"
    sed 's|^echo OUTFIT$|tap 540 766\nseconds 0.4\nscreenshot docs/wardrobe_hd.png\nseconds 2\npress Top\nseconds 1\nscreenshot docs/leaderboard.png\nquit|' \
      scripts/screenshot_outfits.txt > "$script"
    ./build/default/src/app/aisle --data-dir "$wardrobe_data" --seed 1 --screen 1080x1920 --script "$script"
  fi
  rm -rf "$wardrobe_data" "$script"
done

# The box shop and the loot room while the roller slides (docs/shop.png,
# docs/lootroom.png): a player at level 3 with 1000 in the wallet; the clock
# is held so the strip and the bundle's countdown come out the same each time.
loot_data=$(mktemp -d)
printf '2\n3\n1000\n0\n1\n0\n5\n0\n0\n0\n0\n0\n' > "$loot_data/Data.sav"
printf '1\nLevel6\n1\n35\n1\n1\n0\nFalse\n1\nLevel6\n1\n' > "$loot_data/MapData.sav"
./build/default/src/app/aisle --data-dir "$loot_data" --seed 1 --screen 540x960 --clock 2026-12-24T12:00:00 \
  --script scripts/screenshot_lootroom.txt
rm -rf "$loot_data"

# The fashion battle: both scores, then the win card (docs/battle.png,
# docs/battle_win.png), at the two screen sizes.
battle_data=$(mktemp -d)
printf '2\n5\n1000\n0\n1\n0\n5\n0\n0\n0\n0\n0\n' > "$battle_data/Data.sav"
./build/default/src/app/aisle --data-dir "$battle_data" --seed 1 --screen 540x960 --clock 2026-12-24T12:00:00 \
  --script <(sed '/battle_win.png/d' scripts/screenshot_battle.txt)
rm -rf "$battle_data"; mkdir -p "$battle_data"
printf '2\n5\n1000\n0\n1\n0\n5\n0\n0\n0\n0\n0\n' > "$battle_data/Data.sav"
./build/default/src/app/aisle --data-dir "$battle_data" --seed 1 --screen 1080x1920 --clock 2026-12-24T12:00:00 \
  --script <(sed '/battle.png/d' scripts/screenshot_battle.txt)
rm -rf "$battle_data"
# The real-money shop's page, its purchase cover under the store's overlay,
# the restore's messages and an achievement's notice at both screen sizes
# (docs/shopreal/*_540x960.png, *_1080x1920.png).
mkdir -p docs/shopreal
for size in 540x960 1080x1920; do
  packs_data=$(mktemp -d)
  printf '2\n3\n1000\n0\n1\n0\n5\n0\n0\n0\n0\n0\n' > "$packs_data/Data.sav"
  printf '1\nLevel6\n1\n35\n1\n1\n0\nFalse\n1\nLevel6\n1\n' > "$packs_data/MapData.sav"
  script=$(mktemp)
  sed "s/SIZE/$size/g" scripts/screenshot_shopreal.txt > "$script"
  ./build/default/src/app/aisle --data-dir "$packs_data" --seed 1 --screen "$size" --clock 2026-12-24T12:00:00 \
    --script "$script"
  rm -rf "$packs_data" "$script"
done
