#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# A miss explained, through a real input method (ibus with Anthy): the player's own phrase
# 汽車, read きしゃ, typed as romaji and answered with a candidate that is not 汽車, a wrong
# candidate: the band at the banner's foot shows the hint, and goes when the box is cleared.
# Then typed again and stepped through the candidates until one answers, whatever order the
# engine offers them in. The round runs to its end and is kept: every miss is kept as a
# wrong candidate with the text that was written, and --export-records counts them all.
# VESPRILL_E2E_SHOTS=DIR keeps the window with its hint, and its round's card, to look at.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/input_method_session.sh"

start_x_session
start_own_words_program "$program" "$2" "$(printf '汽車\tきしゃ\n')"
start_own_words_game

# The foot of the banner, where the hint shows.
band() { import -window "$window" -crop "400x36+0+$((top + 114))" "$1"; }
clear_box() {
    xdotool key ctrl+a BackSpace
    sleep 0.4
}

band "$workdir/band0.png"
# The second candidate, Return. Should it answer (the engine offered 汽車 second), the phrase
# comes again, as a set of one always draws it, and the engine, having learnt 汽車, now offers
# it first and something else second.
missed=
for _ in 1 2 3; do
    score_box "$window" "$workdir/score0.png"
    xdotool type --delay 60 kisha
    sleep 0.4
    xdotool key space
    sleep 0.4
    xdotool key space
    sleep 0.4
    xdotool key Return
    sleep 0.6
    score_box "$window" "$workdir/score1.png"
    if ! differs "$workdir/score0.png" "$workdir/score1.png"; then
        missed=yes
        break
    fi
    sleep 0.4
done
[ -n "$missed" ] || fail "every second candidate answered 汽車"
band "$workdir/band1.png"
differs "$workdir/band0.png" "$workdir/band1.png" || fail "no hint came after the miss"
if [ -n "${VESPRILL_E2E_SHOTS:-}" ]; then
    mkdir -p "$VESPRILL_E2E_SHOTS"
    import -window "$window" "$VESPRILL_E2E_SHOTS/miss_hint_wrong_candidate.png"
fi
clear_box
band "$workdir/band2.png"
differs "$workdir/band0.png" "$workdir/band2.png" && fail "the hint stayed after the box was cleared"

# One more step to the next candidate each time, until one answers.
answered=
for steps in 1 2 3 4 5 6 7 8; do
    xdotool type --delay 60 kisha
    sleep 0.4
    for _ in $(seq "$steps"); do
        xdotool key space
        sleep 0.3
    done
    xdotool key Return
    sleep 0.6
    score_box "$window" "$workdir/score2.png"
    if differs "$workdir/score1.png" "$workdir/score2.png"; then
        answered=yes
        break
    fi
    clear_box
done
[ -n "$answered" ] || fail "no candidate answered 汽車"

# 終了です。 comes 63 s after the choice; a loaded machine may take a little longer.
while [ $((SECONDS - started)) -lt 65 ]; do sleep 1; done
if [ -n "${VESPRILL_E2E_SHOTS:-}" ]; then
    import -window "$window" "$VESPRILL_E2E_SHOTS/miss_hint_card.png"
fi
close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"

echo "--- the misses as kept"
python3 - "$workdir/records.sqlite" <<'PY' || fail "the misses are not kept as they should be"
import sqlite3
import sys

db = sqlite3.connect(sys.argv[1])
misses = db.execute(
    "SELECT phrase, ordinal, kind, entered FROM round_misses"
    " JOIN round_phrases USING (round_id, position) ORDER BY position, ordinal").fetchall()
for miss in misses:
    print("%s miss %d: kind %d, %s" % miss)
answered = db.execute(
    "SELECT phrase, misses FROM round_phrases WHERE answer_ms IS NOT NULL").fetchall()
print("answered:", answered)
assert answered and sum(row[1] for row in answered) == len(misses), answered
assert misses, "no miss kept"
for phrase, _, kind, entered in misses:
    assert phrase == "汽車" and kind == 3 and entered not in ("", "汽車", "きしゃ"), (kind, entered)
PY

csv=$(cd / && env -u DISPLAY "$workdir/vesprill" --export-records) || fail "--export-records failed"
printf '%s\n' "$csv"
line=$(printf '%s' "$csv" | tail -n 1 | tr -d '\r')
misses=$(printf '%s' "$line" | cut -d, -f5)
conversion_misses=${line##*,}
[ "$misses" -gt 0 ] && [ "$conversion_misses" = "$misses" ] ||
    fail "conversion_misses is not every miss: $line"
