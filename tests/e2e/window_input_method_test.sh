#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# A Japanese answer typed through a real input method (ibus with Anthy): the romaji becomes
# hiragana in the preedit, and the one Enter that commits it also answers, because the input
# method takes the press but lets the release through to the answer box.
#
# The phrase must be known in advance, so the program runs with its clock frozen at midnight
# UTC (libfaketime; monotonic time, which the timers use, stays real): the seed is 0 and the
# first two conversation phrases are both "こんにちは".
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/input_method_session.sh"

start_x_session
scratch_dir workdir
cp "$program" "$workdir/vesprill"
start_anthy "$workdir"

cd "$2/sounds" 2>/dev/null || cd "$workdir"
QT_IM_MODULE=ibus SDL_AUDIODRIVER=dummy at_midnight_utc "$workdir/vesprill" &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
sleep 0.5

choose_menu_item "$window" 22 2  # 開始 > 会話文
wait_for_phrase "$window"
# Anthy starts in Latin input; two steps round its modes bring hiragana.
xdotool key ctrl+comma ctrl+comma
sleep 0.3

score_box "$window" "$workdir/score0.png"
for round in 1 2; do
    xdotool type --delay 50 konnnichiha
    sleep 0.5
    score_box "$window" "$workdir/before$round.png"
    differs "$workdir/score0.png" "$workdir/before$round.png" && [ "$round" = 1 ] &&
        fail "the preedit alone changed the score"
    xdotool key Return
    sleep 0.5
    score_box "$window" "$workdir/after$round.png"
    differs "$workdir/before$round.png" "$workdir/after$round.png" ||
        fail "round $round: one Enter did not commit and score the answer"
done
differs "$workdir/after1.png" "$workdir/after2.png" || fail "the second answer did not score"

close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
