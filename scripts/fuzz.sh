#!/usr/bin/env bash
# Builds the fuzz targets of the INI layer and of the phrases.txt parser with clang and runs
# each for a few seconds from the committed seed files. Inputs the fuzzer finds stay in a scratch folder, out of the tree; an
# input that fails is kept there too and its path printed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-fuzz}"
seconds="${FUZZ_SECONDS:-10}"
scratch=$(mktemp -d)

# fuzz SOURCE BUILD TARGET...: builds a folder's targets and runs each from its seed files.
fuzz() {
    local source="$1" build="$2" target
    shift 2
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build "$build" >/dev/null
    for target in "$@"; do
        mkdir -p "$scratch/$target"
        if ! "$build/$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
            -artifact_prefix="$scratch/" "$scratch/$target" "$source/corpus" \
            >"$scratch/$target.log" 2>&1; then
            tail -n 40 "$scratch/$target.log" >&2
            echo "$target failed; the input is in $scratch" >&2
            exit 1
        fi
        echo "$target: $(grep -o 'number_of_executed_units: [0-9]*' "$scratch/$target.log" | cut -d' ' -f2) inputs in ${seconds}s"
    done
}

fuzz tests/settings/fuzz "$dir" profile_read_fuzzer profile_write_fuzzer
fuzz tests/game/fuzz "$dir-game" phrase_text_fuzzer
rm -rf "$scratch"
