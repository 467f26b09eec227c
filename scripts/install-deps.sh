#!/usr/bin/env bash
# Installs the Debian packages Inlay needs to build, test and run, when they are missing.
# With "web", also what the browser build needs: the toolchain, node and Chromium.
set -euo pipefail

packages=(
  build-essential cmake pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev
  libfontconfig-dev fonts-noto-core fonts-noto-cjk
  libicu-dev
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  xvfb xauth
  vorbis-tools
  hyperfine jq time
  desktop-file-utils appstream
)
if [ "${1:-}" = web ]; then
  packages+=(emscripten nodejs chromium librsvg2-bin)
  # Debian's node comes without npm; a node that brings its own has it already.
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
