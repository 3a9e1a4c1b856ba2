#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# F5 and a composition open in a real input method (ibus with Anthy). Keys go to the input
# method first, and Anthy keeps F5 while it composes: the game goes on, and the composition
# with it, to be committed and answered as ever. Once nothing is composed, F5 starts the game
# over with an empty answer box. A new game chosen from 開始 while a composition is open starts
# with an empty box too: nothing of the composition reaches the new game, and the phrase typed
# in it scores as it stands.
#
# The player's own set holds the one phrase "こんにちは", so that every draw is that phrase.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/input_method_session.sh"

start_x_session
scratch_dir workdir
cp "$program" "$workdir/vesprill"
printf 'こんにちは\n' >"$workdir/phrases.txt"
start_anthy "$workdir"

cd "$2/sounds" 2>/dev/null || cd "$workdir"
QT_IM_MODULE=ibus SDL_AUDIODRIVER=dummy "$workdir/vesprill" &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
top=$(_im_client_top "$window")
sleep 0.5

# Dark pixels of text in the answer box, the caret's column at its left edge left out.
answer_ink() {
    import -window "$window" -crop "384x27+12+$((top + 275))" png:- |
        convert - -colorspace Gray -threshold 50% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}

choose_menu_item "$window" 22 4  # 開始 > 自分の単語
wait_for_phrase "$window"
# Anthy starts in Latin input; two steps round its modes bring hiragana.
xdotool key ctrl+comma ctrl+comma
sleep 0.3
[ "$(answer_ink)" = 0 ] || fail "the answer box is not empty at the start"

# Starts a new game by F5 or, given "menu", from 開始 > 自分の単語, and checks that it counted in.
start_over() {
    if [ "${1:-}" = menu ]; then
        choose_menu_item "$window" 22 4
    else
        xdotool key F5
    fi
    sleep 0.3
    local width
    width=$(_im_text_width "$window")
    [ "$width" -lt 30 ] || fail "${1:-F5} did not start the game over (the line is $width px wide)"
    wait_for_phrase "$window"
    sleep 0.3
}
# Types the phrase on the line and checks that one Enter scored it.
answer_first_phrase() {
    score_box "$window" "$workdir/before.png"
    xdotool type --delay 50 "$1"
    sleep 0.5
    xdotool key Return
    sleep 0.5
    score_box "$window" "$workdir/after.png"
    differs "$workdir/before.png" "$workdir/after.png" || fail "$2"
}
composing() {
    xdotool type --delay 50 konn
    sleep 0.5
    [ "$(answer_ink)" -gt 20 ] || fail "no composition to be seen in the answer box"
}

echo "F5 while Anthy composes stays with Anthy"
composing
xdotool key F5
sleep 0.5
width=$(_im_text_width "$window")
[ "$width" -gt 40 ] || fail "F5 reached the game while Anthy composed (the line is $width px wide)"
[ "$(answer_ink)" -gt 20 ] || fail "the composition was lost at F5"
answer_first_phrase nichiha "the composition open at F5 did not go on to score"

echo "F5 with nothing composed starts over"
start_over
[ "$(answer_ink)" = 0 ] || fail "the answer box is not empty in the new game"
answer_first_phrase konnnichiha "the new game's first phrase did not score"

echo "a new game from 開始 with a composition open"
composing
start_over menu
[ "$(answer_ink)" = 0 ] || fail "the composition open at the new game is in its answer box"
answer_first_phrase konnnichiha "the new game's first phrase typed whole did not score: the old composition leaked"
start_over
answer_first_phrase konnnichiha "F5 after a game from the menu did not start a game"

close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
