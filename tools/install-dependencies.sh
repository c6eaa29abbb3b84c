#!/usr/bin/env bash
# Installs the Debian packages Quillon needs to build, test and run, when any is missing.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-svg-dev libgl-dev
    libsuitesparse-dev liblapack-dev libdxflib-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang-format clang libclang-rt-14-dev
    fonts-dejavu-core xvfb xauth desktop-file-utils
    dpkg-dev file man-db groff-base xdotool
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
