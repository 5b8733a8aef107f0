#!/usr/bin/env bash
# Installs the Debian 12 packages the game builds, runs and tests with.
# Safe to run again: apt skips what is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config lld clang-format python3
  clang libclang-rt-14-dev
  libglm-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev librecast-dev
  libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  librsvg2-bin
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "setup.sh: these packages are missing and installing them needs root (or sudo): ${missing[*]}" >&2
    exit 1
  fi
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
# tools/artgen.py, which remakes the products' picture atlas, also needs npm
# to fetch the picture set; the game and its tests do not. Debian's npm
# conflicts with a Node.js installed from elsewhere, so it is only named here.
command -v npm >/dev/null 2>&1 || echo "setup.sh: npm is not installed; only tools/artgen.py needs it" >&2
