#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Many games back to back through the real program in the sanitizer build, on Qt's offscreen
# platform with SDL's dummy audio driver (the mixer runs, the result is discarded). Prints the
# memory after the first and the last game; LeakSanitizer reports any leak at exit. The
# sanitizer's quarantine of freed memory is kept small, or its fill would be all the figures
# showed.
#
#   bench/soak/run_soak.sh [GAMES] [BUILD_DIR]
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
games="${1:-300}"
build="${2:-$top/build-asan}"
if [ ! -x "$build/bench/soak/soak_bench" ]; then
    "$top/scripts/build.sh" "$build" -DVESPRILL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The program keeps each round through the records module beside it, in a records file beside
# it: both in the scratch folder, so the soak's rounds stay out of the build tree.
cp "$build/bench/soak/soak_bench" "$build"/vesprill-records*.so "$scratch/"
cd "$top/sounds"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$scratch" \
    ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=4 \
    "$scratch/soak_bench" "$games"
