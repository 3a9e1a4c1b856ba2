#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# With a sound file replaced by one of another kind, or with no audio device to play on, the
# program names the file and the reason and refuses to start.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/sound_failure.sh"
start_x_session

scratch_dir workdir

# file | what replaces it | expected on standard error
cases=(
    "321go.wav|sounds/リズム.mid|321go.wav: not a RIFF WAVE file"
    "next word.wav|README.md|next word.wav: not a RIFF WAVE file"
    "リズム.mid|sounds/321go.wav|リズム.mid: not a standard MIDI file"
)
n=0
for row in "${cases[@]}"; do
    IFS='|' read -r file replacement expected <<<"$row"
    dir="$workdir/case$((n += 1))"
    sound_folder "$dir" "$2"
    cp "$2/$replacement" "$dir/$file"
    expect_start_failure "$dir" dummy "$expected" ||
        { echo "with '$file' replaced by $replacement" >&2; exit 1; }
done

# An audio driver that cannot be had fails the first player to open.
dir="$workdir/no-device"
sound_folder "$dir" "$2"
expect_start_failure "$dir" no-such-driver "321go.wav: " ||
    { echo "with no audio device" >&2; exit 1; }
