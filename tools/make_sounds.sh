#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the three default sound files in sounds/: the count-in voice, the next-word chime and
# the background music. Needs espeak-ng, sox and python3; the outputs are committed, so this
# only runs when a sound is to be changed.
set -euo pipefail
cd "$(dirname "$0")/.."
out=sounds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The count-in: one word on each second of the count, so that "いち" falls on "1" and "ゴー"
# on the first phrase. espeak-ng leads each word with a little silence; trimming it puts the
# word's onset on the beat.
steps=()
for word in さん に いち ゴー; do
    espeak-ng -v ja -s 150 -a 180 -w "$work/raw.wav" "$word"
    sox -R -V1 "$work/raw.wav" "$work/step${#steps[@]}.wav" silence 1 0.01 0.5% pad 0 1 trim 0 1
    steps+=("$work/step${#steps[@]}.wav")
done
# The last step keeps only the word and a short tail.
sox -R "${steps[3]}" "$work/last.wav" trim 0 0.6 fade t 0 0.6 0.1
sox -R "${steps[0]}" "${steps[1]}" "${steps[2]}" "$work/last.wav" \
    -r 22050 -c 1 -b 16 -e signed-integer "$out/321go.wav" norm -1

# The chime: two bright partials a fifth apart that ring down in a third of a second.
sox -R -n -r 44100 -c 1 -b 16 -e signed-integer "$out/next word.wav" \
    synth 0.35 sine 1568 sine 2349 remix - fade q 0.002 0.35 0.3 norm -3

python3 tools/make_rhythm_midi.py "$out/リズム.mid"
