#!/usr/bin/env bash
# The browser build. `scripts/web.sh` builds it into build/web/page (the
# page, aisle.js, aisle.wasm, aisle.data, the manifest, the icons and the
# service worker); `scripts/web.sh --serve [PORT]` then serves that folder on
# every address of this machine (port 8080 by default), so a phone on the
# same network opens http://<this machine>:PORT/. Needs scripts/setup_web.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
page=build/web/page

if [ "${1:-}" = "--serve" ]; then
  port="${2:-8080}"
  if [ ! -f "$page/aisle.wasm" ]; then
    echo "web.sh: nothing to serve yet: run scripts/web.sh first" >&2
    exit 1
  fi
  echo "web.sh: serving $page on port $port; on a phone on this network open one of:"
  for address in $(hostname -I 2>/dev/null); do echo "  http://$address:$port/"; done
  exec python3 -m http.server "$port" --bind 0.0.0.0 --directory "$page"
fi

if ! command -v emcc >/dev/null 2>&1; then
  echo "web.sh: emscripten is not installed: run scripts/setup_web.sh" >&2
  exit 1
fi
# Emscripten's own tools find their node modules here on Debian.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
# Recast/Detour's sources, unpacked from Debian's source package by setup_web.sh.
recast=$( (compgen -G "build/web-deps/recastnavigation-*/Recast/Source/Recast.cpp" || true) | sort -V | tail -n 1)
recast=${recast%/Recast/Source/Recast.cpp}
cmake --preset web -DAISLE_WEB_RECAST_SOURCE="${recast:+$PWD/$recast}" \
  ${AISLE_COMPILE_JOBS:+-DAISLE_COMPILE_JOBS="$AISLE_COMPILE_JOBS"} \
  ${AISLE_LINK_JOBS:+-DAISLE_LINK_JOBS="$AISLE_LINK_JOBS"}
cmake --build --preset web -j "$(nproc)"

rm -rf "$page"
mkdir -p "$page"
cp build/web/src/app/aisle.js build/web/src/app/aisle.wasm build/web/src/app/aisle.data "$page/"
cp web/index.html web/manifest.webmanifest "$page/"
# A new build is a new offline cache: the worker's version is the build's checksum.
version=$(cat "$page/aisle.js" "$page/aisle.wasm" "$page/aisle.data" web/index.html | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" web/sw.js > "$page/sw.js"
python3 tools/web_icon.py 192 "$page/icon-192.png"
python3 tools/web_icon.py 512 "$page/icon-512.png"
navigation=false
[ -n "$recast" ] && navigation=true
printf '{"version": "%s", "navigation": %s}\n' "$version" "$navigation" > "$page/build.json"
if [ "$navigation" = false ]; then
  echo "web.sh: WARNING: built without Recast/Detour (no sources in build/web-deps, see scripts/setup_web.sh):" \
    "the page stops at boot with the missing navigation call named; only the compile was checked" >&2
fi
echo "web.sh: built $page (scripts/web.sh --serve to play it)"
