#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs clang-tidy with the checks in .clang-tidy over the project's own sources (program,
# tests and benchmarks), using the compile commands of the build folder given (default
# build/). Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
[ -f "$dir/compile_commands.json" ] || { echo "no $dir/compile_commands.json: build first" >&2; exit 1; }
top=$(pwd)
# Only our files: the build folder's generated moc and resource sources are Qt's.
run-clang-tidy-14 -p "$dir" -j "$(nproc)" -quiet \
    "^$top/(app|bench|game|readings|reasons|records|settings|sound|tests|ui)/.*\.cpp$" >"$dir/clang-tidy.log" 2>&1 || {
    sed 's/\x1b\[[0-9;]*m//g' "$dir/clang-tidy.log" | grep -E -A3 '(warning|error):' >&2 ||
        cat "$dir/clang-tidy.log" >&2
    echo "clang-tidy found the above (full output in $dir/clang-tidy.log)" >&2
    exit 1
}
echo "clang-tidy: no findings"
