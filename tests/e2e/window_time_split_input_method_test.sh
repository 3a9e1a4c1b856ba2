#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Where a phrase's time went, read from a real input method (ibus with Anthy). The player's
# own phrase is きょうはいいてんき: typed as romaji, converted, stepped once to the next
# candidate, given back as kana by Escape and answered. Anthy keeps what it learns in the
# user's real home, whatever HOME says, so no candidate's place in the list is relied on:
# the two it shows differ, and Escape gives the kana back whichever they were. The second
# phrase is converted once; the third is first answered wrong with half of it, a miss, and
# cleared. The round runs to its end and is kept: the first phrase's four parts are each above
# zero and add up to its answer time, with two conversion steps; the card shows the round's
# kana entry and conversion, and --export-records gives them.
# VESPRILL_E2E_SHOTS=DIR keeps the card's screenshot to look at.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/input_method_session.sh"

start_x_session
start_own_words_program "$program" "$2" "$(printf 'きょうはいいてんき\n')"
start_own_words_game

# The answer box's text, right of where the caret stands in a conversion.
answer_text() {
    import -window "$window" -crop "388x27+8+$((top + 275))" "$1"
}
# Alike but for a few stray pixels.
looks_alike() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" -lt 30 ]; }
# Presses the key and waits until the answer box shows its effect; a loaded machine may take
# a while to convert, and a key pressed before may be taken as meaning something else.
press_and_wait() {
    answer_text "$workdir/before-key.png"
    xdotool key "$1"
    local _
    for _ in $(seq 40); do
        sleep 0.1
        answer_text "$workdir/after-key.png"
        looks_alike "$workdir/before-key.png" "$workdir/after-key.png" || return 0
    done
    fail "$1 changed nothing in the answer box"
}
# Waits until the score differs from the picture given, keeping it in the second.
wait_for_score() {
    local _
    for _ in $(seq 50); do
        score_box "$window" "$2"
        differs "$1" "$2" && return 0
        sleep 0.1
    done
    return 1
}

score_box "$window" "$workdir/score0.png"
xdotool type --delay 60 kyouhaiitennki
sleep 0.4
press_and_wait space
sleep 0.4
press_and_wait space
sleep 0.4
press_and_wait Escape
sleep 0.2
# Held as a finger holds it: the release, which answers, comes well after the commit.
xdotool keydown Return
sleep 0.08
xdotool keyup Return
wait_for_score "$workdir/score0.png" "$workdir/score1.png" ||
    fail "the kana given back did not answer the phrase"

sleep 0.6
xdotool type --delay 60 kyouhaiitennki
sleep 0.3
press_and_wait space
sleep 0.3
press_and_wait Escape
xdotool key Return
wait_for_score "$workdir/score1.png" "$workdir/score2.png" || fail "the second phrase did not score"

sleep 0.6
xdotool type --delay 60 kyouha
sleep 0.3
xdotool key Return  # half of it: a miss
sleep 0.6
score_box "$window" "$workdir/missed.png"
differs "$workdir/score2.png" "$workdir/missed.png" && fail "half of the phrase scored"
xdotool key ctrl+a
sleep 0.2
press_and_wait BackSpace
xdotool type --delay 60 kyouhaiitennki
sleep 0.3
press_and_wait space
sleep 0.3
press_and_wait Escape
xdotool key Return
wait_for_score "$workdir/score2.png" "$workdir/score3.png" || fail "the third phrase did not score"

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
assert first[1] == "きょうはいいてんき", first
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
