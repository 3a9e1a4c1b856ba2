#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Own phrases as they come from the web and from other input methods, typed through ibus with
# Anthy and scored by one Enter: one that ends in a no-break space (U+00A0, pasted from a web
# page), and one with the wave dash 〜 (U+301C, as Mozc types "~"), which Anthy types as the
# full-width tilde ～ (U+FF5E). phrases.txt is read afresh each time 自分の単語 is chosen.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/input_method_session.sh"

start_x_session
scratch_dir workdir
cp "$program" "$workdir/vesprill"
printf 'さくら\xC2\xA0\n' >"$workdir/phrases.txt"
start_anthy "$workdir"

cd "$2/sounds" 2>/dev/null || cd "$workdir"
QT_IM_MODULE=ibus SDL_AUDIODRIVER=dummy "$workdir/vesprill" &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
sleep 0.5

# Types the romaji given into a game of the file's one phrase, and fails unless one Enter
# scores it.
answer_scores() {
    choose_menu_item "$window" 22 4  # 開始 > 自分の単語
    wait_for_phrase "$window"
    sleep 0.3
    score_box "$window" "$workdir/score0.png"
    xdotool type --delay 80 "$1"
    sleep 0.5
    score_box "$window" "$workdir/preedit.png"
    differs "$workdir/score0.png" "$workdir/preedit.png" && fail "the preedit alone changed the score"
    xdotool key Return
    sleep 0.5
    score_box "$window" "$workdir/score1.png"
    differs "$workdir/preedit.png" "$workdir/score1.png" || fail "$2 was not scored"
}

choose_menu_item "$window" 22 4  # 開始 > 自分の単語, to give Anthy the answer box
wait_for_phrase "$window"
# Anthy starts in Latin input; two steps round its modes bring hiragana.
xdotool key ctrl+comma ctrl+comma
sleep 0.3
answer_scores sakura "さくら with a no-break space after it"

printf '\xE3\x81\x82\xE3\x80\x9C\xE3\x81\x82\n' >"$workdir/phrases.txt"  # あ〜あ
answer_scores 'a~a' "あ〜あ typed as あ～あ"

close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
