#!/usr/bin/env bash
# Builds the INI layer's fuzz targets with clang and runs each for a few seconds from the
# committed seed files. Inputs the fuzzer finds stay in a scratch folder, out of the tree; an
# input that fails is kept there too and its path printed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-fuzz}"
seconds="${FUZZ_SECONDS:-10}"
cmake -S tests/settings/fuzz -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$dir" >/dev/null
scratch=$(mktemp -d)
for target in profile_read_fuzzer profile_write_fuzzer; do
    mkdir -p "$scratch/$target"
    if ! "$dir/$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$scratch/" "$scratch/$target" tests/settings/fuzz/corpus \
        >"$scratch/$target.log" 2>&1; then
        tail -n 40 "$scratch/$target.log" >&2
        echo "$target failed; the input is in $scratch" >&2
        exit 1
    fi
    echo "$target: $(grep -o 'number_of_executed_units: [0-9]*' "$scratch/$target.log" | cut -d' ' -f2) inputs in ${seconds}s"
done
rm -rf "$scratch"
