#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The player's own phrase set through the whole program: phrases.txt beside set.ini offers
# 開始 > 自分の単語, and its one phrase, typed as romaji through ibus with Anthy, is committed
# and answered by one Enter. With a single phrase every draw is that phrase, whatever the seed.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/input_method_session.sh"

start_x_session
scratch_dir workdir
cp "$program" "$workdir/vesprill"
# The copy's folder is writable, so set.ini, and phrases.txt with it, belong beside it.
printf '\xEF\xBB\xBF# 花の名前\r\nさくら\r\n' >"$workdir/phrases.txt"
cp "$workdir/phrases.txt" "$workdir/phrases.before"
start_anthy "$workdir"

cd "$2/sounds" 2>/dev/null || cd "$workdir"
QT_IM_MODULE=ibus SDL_AUDIODRIVER=dummy "$workdir/vesprill" &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
sleep 0.5

choose_menu_item "$window" 22 4  # 開始 > 自分の単語
wait_for_phrase "$window"
# Anthy starts in Latin input; two steps round its modes bring hiragana.
xdotool key ctrl+comma ctrl+comma
sleep 0.3

score_box "$window" "$workdir/score0.png"
xdotool type --delay 50 sakura
sleep 0.5
score_box "$window" "$workdir/preedit.png"
differs "$workdir/score0.png" "$workdir/preedit.png" && fail "the preedit alone changed the score"
xdotool key Return
sleep 0.5
score_box "$window" "$workdir/score1.png"
differs "$workdir/preedit.png" "$workdir/score1.png" ||
    fail "one Enter did not commit and score the file's phrase"

close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
cmp -s "$workdir/phrases.txt" "$workdir/phrases.before" || fail "phrases.txt was changed"
