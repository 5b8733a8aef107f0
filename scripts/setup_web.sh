#!/usr/bin/env bash
# Installs what the browser build builds and is tested with (Debian 12):
# emscripten, Chromium with its WebDriver and, with --recast-sources,
# Recast/Detour's sources from Debian's source package, unpacked into
# build/web-deps for scripts/web.sh.
# Safe to run again. Without the sources (an archive mirror that serves no
# source packages) the browser build cannot boot; this says so and goes on,
# and the browser tests then skip saying why.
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

# Recast/Detour's sources are fetched only when asked (--recast-sources):
# the page that boots with them has not yet been played on any machine of
# ours, since the archive serves this package's source as 404 here, so CI
# builds the page without them and its browser tests skip saying why.
if [ "${1:-}" = "--recast-sources" ]; then
  mkdir -p build/web-deps
  if ! find build/web-deps -maxdepth 1 -type d -name 'recastnavigation-*' | grep -q .; then
    if ! (cd build/web-deps && apt-get source -q recastnavigation >/dev/null 2>&1); then
      echo "setup_web.sh: cannot fetch Recast/Detour's Debian sources (apt-get source recastnavigation);" \
        "the browser build will not boot without them" >&2
    fi
  fi
fi
