#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Where a phrase's time went, read from a real input method (ibus with Anthy): the player's
# own phrase 今日はいい天気, typed as romaji, converted, stepped once to the next candidate
# and answered. A fresh profile's Anthy offers 強はいい天気 first and 今日はいい天気 second;
# later phrases step through the candidates until the answer box looks as it did when the
# first was answered, whatever the engine has learnt. The third is first committed as kana,
# a miss, and cleared. The round runs to its end and is kept: the first phrase's four parts
# are each above zero and add up to its answer time, with two conversion steps; the card
# shows the round's kana entry and conversion, and --export-records gives them.
# VESPRILL_E2E_SHOTS=DIR keeps the card's screenshot to look at.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/input_method_session.sh"

start_x_session
scratch_dir workdir
cp "$program" "$(dirname "$program")"/vesprill-records*.so "$workdir/"
printf '今日はいい天気\n' >"$workdir/phrases.txt"
start_anthy "$workdir"

cd "$2/sounds"
QT_IM_MODULE=ibus SDL_AUDIODRIVER=dummy "$workdir/vesprill" &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
sleep 0.5

choose_menu_item "$window" 22 4  # 開始 > 自分の単語
started=$SECONDS
wait_for_phrase "$window"
top=$(_im_client_top "$window")
# Anthy starts in Latin input; two steps round its modes bring hiragana.
xdotool key ctrl+comma ctrl+comma
sleep 0.3

# The answer box's text, right of where the caret stands in a conversion.
answer_text() {
    import -window "$window" -crop "388x27+8+$((top + 275))" "$1"
}
# Alike but for a few stray pixels.
looks_alike() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" -lt 30 ]; }

score_box "$window" "$workdir/score0.png"
xdotool type --delay 60 kyouhaiitennki
sleep 0.4
xdotool key space
sleep 0.4
xdotool key space
sleep 0.4
answer_text "$workdir/candidate.png"
xdotool key Return
sleep 0.5
score_box "$window" "$workdir/score1.png"
differs "$workdir/score0.png" "$workdir/score1.png" ||
    fail "the second candidate did not answer 今日はいい天気"

# Space until the candidate that answered the first phrase.
convert_to_answer() {
    local try
    for try in $(seq 8); do
        xdotool key space
        sleep 0.4
        answer_text "$workdir/try.png"
        looks_alike "$workdir/candidate.png" "$workdir/try.png" && return 0
    done
    fail "no candidate looked like the one that answered"
}

sleep 0.6
xdotool type --delay 60 kyouhaiitennki
sleep 0.3
convert_to_answer
xdotool key Return
sleep 0.5
score_box "$window" "$workdir/score2.png"
differs "$workdir/score1.png" "$workdir/score2.png" || fail "the second phrase did not score"

sleep 0.6
xdotool type --delay 60 kyouhaiitennki
sleep 0.3
xdotool key Return  # the kana committed as they are: a miss
sleep 0.6
xdotool key ctrl+a BackSpace
sleep 0.3
xdotool type --delay 60 kyouhaiitennki
sleep 0.3
convert_to_answer
xdotool key Return
sleep 0.5
score_box "$window" "$workdir/score3.png"
differs "$workdir/score2.png" "$workdir/score3.png" || fail "the third phrase did not score"

# 終了です。 comes 63 s after the choice; a loaded machine may take a little longer.
while [ $((SECONDS - started)) -lt 65 ]; do sleep 1; done
if [ -n "${VESPRILL_E2E_SHOTS:-}" ]; then
    mkdir -p "$VESPRILL_E2E_SHOTS"
    import -window "$window" "$VESPRILL_E2E_SHOTS/time_split_card.png"
fi
close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"

echo "--- the phrases as kept"
python3 - "$workdir/records.sqlite" <<'PY' || fail "the phrases' parts are not as they should be"
import sqlite3
import sys

db = sqlite3.connect(sys.argv[1])
rows = db.execute(
    "SELECT position, phrase, answer_ms, misses, reading_ms, kana_ms, conversion_ms, other_ms,"
    " conversion_steps FROM round_phrases ORDER BY position").fetchall()
for row in rows:
    print("position %d %s: answer %s ms, misses %d; reading %s, kana %s, conversion %s,"
          " other %s ms; steps %s" % row)
first = rows[0]
parts = first[4:8]
assert first[1] == "今日はいい天気", first
assert all(part > 0 for part in parts), parts
assert abs(sum(parts) - first[2]) <= 1, (sum(parts), first[2])
assert first[8] == 2, first[8]
answered = [row for row in rows if row[2] is not None]
assert len(answered) == 3, rows
for row in answered:
    assert abs(sum(row[4:8]) - row[2]) <= 1 and row[5] > 0 and row[6] > 0, row
assert answered[2][3] == 1, answered[2]
PY

csv=$(cd / && env -u DISPLAY "$workdir/vesprill" --export-records) || fail "--export-records failed"
printf '%s\n' "$csv"
line=$(printf '%s' "$csv" | tail -n 1 | tr -d '\r')
# The third phrase's miss was the kana committed unconverted, no wrong candidate.
[[ "$line" =~ ,3,[0-9]+,1,[0-9]+\.[0-9],[0-9]+\.[0-9],[0-9]+,0$ ]] ||
    fail "--export-records gave no breakdown: $line"
