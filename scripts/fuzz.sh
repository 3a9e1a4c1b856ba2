#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets of the INI layer, the sound files, the soundfont's cut into parts and
# the phrases.txt parser with clang and runs each for a few seconds from the committed seed
# files. Inputs the fuzzer finds stay in a scratch folder, out of the tree; an input that fails
# is kept there too and its path printed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-fuzz}"
seconds="${FUZZ_SECONDS:-10}"
# build SOURCE FOLDER: quiet, but a build that fails shows why.
build() {
    local output
    if ! output=$(cmake -S "$1" -B "$2" -G Ninja -DCMAKE_CXX_COMPILER=clang++ 2>&1 &&
        cmake --build "$2" 2>&1); then
        printf '%s\n' "$output" | tail -n 40 >&2
        echo "the fuzz targets of $1 did not build" >&2
        exit 1
    fi
}
build tests/settings/fuzz "$dir"
build tests/sound/fuzz "$dir-sound"
build tests/game/fuzz "$dir-game"
scratch=$(mktemp -d)

# run TARGET PROGRAM CORPUS MAX_LENGTH
run() {
    local target=$1 program=$2 corpus=$3 length=$4
    mkdir -p "$scratch/$target"
    # A hang is a fault like a crash: no input should take a second.
    if ! "$program" -max_total_time="$seconds" -max_len="$length" -timeout=5 \
        -print_final_stats=1 -artifact_prefix="$scratch/" "$scratch/$target" "$corpus" \
        >"$scratch/$target.log" 2>&1; then
        tail -n 40 "$scratch/$target.log" >&2
        echo "$target failed; the input is in $scratch" >&2
        exit 1
    fi
    echo "$target: $(grep -o 'number_of_executed_units: [0-9]*' "$scratch/$target.log" | cut -d' ' -f2) inputs in ${seconds}s"
}

for target in profile_read_fuzzer profile_write_fuzzer; do
    run "$target" "$dir/$target" tests/settings/fuzz/corpus 4096
done
run wave_fuzzer "$dir-sound/wave_fuzzer" tests/sound/fuzz/corpus/wave 4096
run midi_fuzzer "$dir-sound/midi_fuzzer" tests/sound/fuzz/corpus/midi 4096
run sound_font_fuzzer "$dir-sound/sound_font_fuzzer" tests/sound/fuzz/corpus/soundfont 4096
run phrase_text_fuzzer "$dir-game/phrase_text_fuzzer" tests/game/fuzz/corpus 4096
rm -rf "$scratch"
