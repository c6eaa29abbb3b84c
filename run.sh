#!/usr/bin/env bash
# Installs what is missing, builds Quillon, prepares a working directory (workdir/) with the
# language file, Dat/ and the uir/ images, and starts Quillon there.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-dependencies.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target quillon

mkdir -p workdir/Dat workdir/uir
[ -f workdir/language.dat ] || printf 'English\n' > workdir/language.dat
cp resources/uir/* workdir/uir/

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display to show Quillon on: start it under a virtual one with: xvfb-run -a ./run.sh" >&2
    exit 1
fi
cd workdir
exec ../build/app/quillon
