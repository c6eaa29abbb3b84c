#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ in build-fuzz and runs each for a bounded time
# (seconds, 60 unless given), from the kept regression inputs, every geometry fixture of the
# repository and the generated seeds. Fails on the first finding, which is left in
# build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DQUILLON_FUZZ=ON >/dev/null
cmake --build "$build"

rm -rf "$build/seeds"
"$build/tests/fuzz/quillon_fuzz_seeds" "$build/seeds"
fixtures=$(find tests -name '*.dat' -type f | sort | paste -sd, -)

for target in reader free_format number_text; do
    corpus=$build/corpus/$target
    findings=$build/findings/$target/
    mkdir -p "$corpus" "$findings"
    # The geometry texts seed the reader and the free-format read alike.
    inputs=("$build/seeds/reader" "-seed_inputs=$fixtures")
    [ "$target" = number_text ] && inputs=("$build/seeds/number_text")
    [ -d "tests/fuzz/regressions/$target" ] && inputs+=("tests/fuzz/regressions/$target")
    echo "fuzz_$target: $seconds s"
    # The reader target makes tables for up to 10^5 nodes and elements: an input costs at most
    # tens of megabytes and half a second. A cost that grows faster than the counts and the text
    # shows as more than five seconds, a finding, as is a single block of more than 256 MB.
    "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=5 \
        -rss_limit_mb=2048 -malloc_limit_mb=256 -print_final_stats=1 -dict=tests/fuzz/geometry_file.dict -artifact_prefix="$findings" \
        "$corpus" "${inputs[@]}"
done
