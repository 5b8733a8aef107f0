#!/usr/bin/env bash
# Photographs the interface at the two phone sizes it is checked at, into
# docs/ui/540x960/ and docs/ui/1080x1920/: the store's first frame, the
# messenger, the list (open and with a task done), the receipt with its
# coupons, the result with the bonus wheel and without, and the world map.
# The store and the map play scripts/screenshot_ui_*.txt in the game's window;
# the receipt, wheel and result come from one run of the autoplay bot
# (--gallery). Without a display SDL's offscreen driver renders all the same.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
aisle="${AISLE_BIN:-$root/build/default/src/app/aisle}"
if [ -z "${AISLE_BIN:-}" ]; then
  cmake --preset default
  cmake --build --preset default -j "$(nproc)" --target aisle
fi
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for size in 540x960 1080x1920; do
  out="$root/docs/ui/$size"
  mkdir -p "$out"
  width=${size%x*}
  # Taps and presses are written for 1080 pixels across; the screen scales them.
  awk -v f="$(awk -v w="$width" 'BEGIN { print w / 1080 }')" \
    '$1 == "tap" || $1 == "down" || $1 == "up" { $2 *= f; $3 *= f } { print }' \
    scripts/screenshot_ui_store.txt > "$work/store.txt"
  awk -v f="$(awk -v w="$width" 'BEGIN { print w / 1080 }')" \
    '$1 == "tap" { $2 *= f; $3 *= f } { print }' scripts/screenshot_ui_map.txt > "$work/map.txt"
  # A new player for the store; a returning one (level 2, the first store won
  # once) for the map and for the bot's run, which shows the bonus wheel.
  new="$work/$size/new" map="$work/$size/map" bot="$work/$size/bot"
  mkdir -p "$new" "$map" "$bot"
  # The map's player has had the one-time gift (line 5); the bot's meets it
  # after its run and photographs it (freebox_gift.png), and the egg it finds.
  printf '2\n2\n20\n35\n1\n0\n5\n0\n0\n0\n0\n0\n' > "$map/Data.sav"
  printf '2\n2\n20\n35\n0\n0\n5\n0\n0\n0\n0\n0\n' > "$bot/Data.sav"
  printf '1\nLevel6\n1\n35\n1\n1\n0\nFalse\n1\nLevel6\n1\n' > "$map/MapData.sav"
  (cd "$out" && "$aisle" --data-dir "$new" --seed 1 --screen "$size" --script "$work/store.txt" > /dev/null)
  (cd "$out" && "$aisle" --data-dir "$map" --seed 1 --screen "$size" --script "$work/map.txt" > /dev/null)
  "$aisle" --data-dir "$bot" --seed 1 --screen "$size" --autoplay 1 --gallery "$out" > /dev/null
  # The free box: a player at level 3 two wins into the next box wins one
  # more; back on the map the counter announces the gift (freebox_counter.png)
  # and leads to the gift screen (freebox_gift.png), and an egg found on the
  # way is photographed before the camera (egg.png).
  box="$work/$size/box" boxshots="$work/$size/boxshots"
  mkdir -p "$box" "$boxshots"
  printf '2\n3\n20\n35\n1\n2\n5\n0\n0\n0\n0\n0\n' > "$box/Data.sav"
  printf '1\nLevel6\n1\n35\n1\n1\n0\nFalse\n1\nLevel6\n1\n' > "$box/MapData.sav"
  "$aisle" --data-dir "$box" --seed 1 --screen "$size" --autoplay 1 --gallery "$boxshots" > /dev/null
  for shot in freebox_counter freebox_gift egg; do
    if [ -f "$boxshots/$shot.png" ]; then cp "$boxshots/$shot.png" "$out/"; fi
  done
done
