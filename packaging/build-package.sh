#!/usr/bin/env bash
# Installs what is missing, builds quillon and quillon-check for release in build-package/,
# makes the Debian package of them, checks it, and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-dependencies.sh
# Installing needs only the two programs and the manual pages, not every target of the project.
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build build-package --target quillon quillon-check manual_pages
rm -f build-package/quillon_*.deb
(cd build-package && cpack -G DEB >/dev/null)
packaging/check-package.sh build-package/quillon_*.deb
realpath build-package/quillon_*.deb
