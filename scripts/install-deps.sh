#!/usr/bin/env bash
# Installs the Debian packages the build, the game, the asset generator and the tests need; does nothing when all are present.
set -euo pipefail

packages=(
  # toolchain
  cmake g++ make pkg-config clang-format clang libclang-rt-14-dev
  # engine and game
  libsdl2-dev libsdl2-mixer-dev libfreetype-dev libstb-dev libpugixml-dev zlib1g-dev
  libgles-dev libegl-dev libgl1-mesa-dri libxext-dev
  # asset generator
  libcairo2-dev librsvg2-dev festival festival-dev festvox-us-slt-hts libmp3lame-dev fonts-sil-andika
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev xvfb xauth default-jdk-headless
  # installing and packaging: the .deb's dependencies, and the checks of the desktop files and the package
  dpkg-dev desktop-file-utils appstream lintian
  # the random-event storm (make monkey)
  python3
  # the browser build (make web) and its tests in a real browser; the web libraries come from Debian's
  # sources, built by scripts/build-web-deps.sh
  emscripten chromium
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
# npm fetches the emoji art; any working node and npm will do, Debian's or another.
command -v npm >/dev/null 2>&1 || missing+=(npm)

[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}" >&2
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
