#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds, and runs the whole suite twice: once as released and once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then the sound tests under
# ThreadSanitizer, the fuzz targets and, as root, the Debian package from build to removal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# Before anything is built, so that a file without its copyright and licence fails at once.
reuse lint

jobs=$(nproc)
# Tests are asked for by name: scripts/play.sh configures the same folder without them.
# Warnings are errors here, so none can come in unnoticed; scripts/play.sh does not ask it.
scripts/build.sh build -DVESPRILL_TESTS=ON -DVESPRILL_WERROR=ON
scripts/tidy.sh build
ctest --test-dir build --no-tests=error --output-on-failure -j "$jobs"

scripts/build.sh build-asan -DVESPRILL_TESTS=ON -DVESPRILL_WERROR=ON -DVESPRILL_SANITIZE=ON \
    -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --no-tests=error --output-on-failure -j "$jobs"

# The sound tests once more under ThreadSanitizer, where the players' commands meet the audio
# thread. One at a time: they record in real time, and the sanitizer slows everything down.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVESPRILL_TESTS=ON \
    -DVESPRILL_THREAD_SANITIZE=ON -DVESPRILL_WERROR=ON >/dev/null
cmake --build build-tsan --target sound_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan -L sound --no-tests=error --output-on-failure

# A short bounded run of the fuzz targets of the INI layer, the sound files and the
# phrases.txt parser (libFuzzer, clang).
scripts/fuzz.sh

# The Debian package built, installed, played by an ordinary user and removed again. It needs
# root to install and says it is skipped otherwise.
tests/package/installed_package_test.sh
