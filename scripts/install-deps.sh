#!/usr/bin/env bash
# Installs every Debian 12 package that building, testing and running the
# program need. Safe to run again: when everything is present it only checks.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev python3
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
  libgl-dev libxkbcommon-dev
  libzmq3-dev cppzmq-dev nlohmann-json3-dev libpugixml-dev libzip-dev libminizip-dev zlib1g-dev
  libfontconfig-dev
  libqrencode-dev zbar-tools
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-wqy-microhei
  dpkg-dev desktop-file-utils appstream
  xvfb xauth imagemagick
  procps curl
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -ne 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"$(dirname "$0")/build-zeromq.sh"
