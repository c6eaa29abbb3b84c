#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through ctest: the unit tests, the
# format check and the replay scripts on both dialog backends (the first build also builds the
# benchmarks, so that they keep building, but does not run them); then the same suite again in
# a build with the address and undefined-behaviour sanitizers; then, when clang++ is there,
# each fuzz target for 60 seconds.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-dependencies.sh

jobs=$(nproc)
run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir"
    ctest --test-dir "$dir" --output-on-failure -j"$jobs"
}

run_suite build -DCMAKE_BUILD_TYPE=Debug -DQUILLON_BENCH=ON
ASAN_OPTIONS=detect_leaks=1 run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLON_SANITIZE=ON

if command -v clang++ >/dev/null; then
    tools/run-fuzzers.sh 60
fi
