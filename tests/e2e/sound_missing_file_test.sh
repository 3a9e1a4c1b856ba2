#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# With any one of the three sound files missing, the program names it and refuses to start.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/sound_failure.sh"
start_x_session

scratch_dir workdir

for file in "321go.wav" "next word.wav" "リズム.mid"; do
    dir="$workdir/missing-${file%%.*}"
    sound_folder "$dir" "$2"
    rm "$dir/$file"
    expect_start_failure "$dir" dummy "$file: No such file or directory" ||
        { echo "with '$file' missing" >&2; exit 1; }
done
