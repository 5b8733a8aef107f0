#!/usr/bin/env bash
# Installs what the browser build builds and is tested with (Debian 12):
# emscripten, Chromium with its WebDriver, and Recast/Detour's sources from
# Debian's source package, unpacked into build/web-deps for scripts/web.sh
# (the page compiles them itself: Debian ships them only as native
# libraries). The sources come from Debian's archive through apt, which
# checks them as it checks packages: the archive's signed Release file gives
# the hash of its source index, the index gives the hashes of the .dsc and
# the tarballs, and a file that does not match is refused; dpkg-source then
# checks the tarballs against the .dsc's own checksums. (The maintainer's
# signature on the .dsc needs the debian-keyring package to check, and the
# archive's signature already vouches for that file.)
# Safe to run again. Where the mirror serves no source packages the browser
# build cannot boot; this says so and goes on, and the browser tests then
# skip saying why.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(emscripten chromium chromium-driver dpkg-dev)
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup_web.sh: installing needs root (or sudo): ${packages[*]}" >&2
    exit 1
  fi
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive

# apt-get source needs the archive's source lists beside its package lists.
sources=/etc/apt/sources.list.d/aisle-debian-src.sources
updated=false
if ! grep -rqs "deb-src\|Types: deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
  $sudo tee "$sources" >/dev/null <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
  $sudo apt-get update -q
  updated=true
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  [ "$updated" = true ] || $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Recast/Detour's sources, unless they are unpacked already (--recast-sources,
# which asked for them when they were optional, is still accepted).
deps=build/web-deps
unpacked() { compgen -G "$deps/recastnavigation-*/Recast/Source/Recast.cpp" >/dev/null; }
mkdir -p "$deps"
if ! unpacked; then
  # A run stopped halfway leaves a folder without its sources: start afresh.
  rm -rf "$deps"/recastnavigation[-_]*
  fetch() { (cd "$deps" && apt-get source -q recastnavigation >"$PWD/source.log" 2>&1); }
  # Source lists added by someone else may not have been read yet.
  if ! fetch && [ "$updated" = false ]; then
    $sudo apt-get update -q && fetch || true
  fi
  if unpacked; then
    echo "setup_web.sh: Recast/Detour's Debian sources are in $deps"
  else
    echo "setup_web.sh: cannot fetch Recast/Detour's Debian sources (apt-get source recastnavigation, see" \
      "$deps/source.log): the browser build will compile but not boot, and its tests will skip" >&2
  fi
fi
