#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest: the unit tests, the
# format check and the replay scripts on both dialog backends (the first build also builds the
# benchmarks, so that they keep building, but does not run them) and builds the Debian package
# from that build and checks it; then the same suite again in a build with the address and
# undefined-behaviour sanitizers; then, when clang++ is there, each fuzz target for 60 seconds.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-dependencies.sh

jobs=$(nproc)
# The suites run with a home folder of their own that must stay empty: no test depends on the
# machine's home folder, and nothing the tests run keeps settings there. Caches are the system's
# business and go elsewhere.
home=$(mktemp -d)
cache=$(mktemp -d)
trap 'rm -rf "$home" "$cache"' EXIT
run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir"
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$cache" \
        ctest --test-dir "$dir" --output-on-failure -j"$jobs"
    if [ -n "$(find "$home" -mindepth 1 -print -quit)" ]; then
        echo "The tests wrote under the home folder:" >&2
        find "$home" -mindepth 1 >&2
        exit 1
    fi
}

run_suite build -DCMAKE_BUILD_TYPE=Debug -DQUILLON_BENCH=ON
# The Debian package of the build just tested, checked as a user gets it.
rm -f build/quillon_*.deb
(cd build && cpack -G DEB >/dev/null)
packaging/check-package.sh build/quillon_*.deb
ASAN_OPTIONS=detect_leaks=1 run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLON_SANITIZE=ON

if command -v clang++ >/dev/null; then
    tools/run-fuzzers.sh 60
fi
