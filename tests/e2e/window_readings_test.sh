#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Readings through the whole program: 設定 > 読みを表示 ticked shows the reading of a built-in
# phrase, and MeCab's of a phrase of phrases.txt that has none, in a band at the banner's foot;
# the tick is kept in set.ini at close, found ticked at the next start, and kept unticked again.
#
# The clock is frozen at midnight UTC (libfaketime; the timers run on real monotonic time), so
# the seed is 0 and the first love phrase is "愛してる". VESPRILL_E2E_SHOTS=DIR keeps the
# screenshots to look at.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/input_method_session.sh"

start_x_session
scratch_dir workdir
cp "$program" "$workdir/vesprill"
printf '薔薇\n' >"$workdir/phrases.txt"
printf '[xy]\nx=40\ny=30\n' >"$workdir/set.ini"

run() {
    (cd "$2/sounds" && SDL_AUDIODRIVER=dummy at_midnight_utc "$workdir/vesprill") &
    pid=$!
    window=$(wait_for_window "VESPRILL Ver1.0")
    top=$(_im_client_top "$window")
    sleep 0.5
}
finish() {
    close_window "$window"
    wait_for_exit "$pid"
    [ "$exit_status" = 0 ] || fail "exit status $exit_status"
}

# The band dims the banner's foot: a pixel there is darker, in every channel, than the same
# banner's ground above it.
band_shown() {
    python3 - "$(window_pixel "$window" 5 $((top + 60)))" "$(window_pixel "$window" 5 $((top + 146)))" <<'PY'
import sys
above, foot = bytes.fromhex(sys.argv[1]), bytes.fromhex(sys.argv[2])
sys.exit(0 if all(f < a - 40 for a, f in zip(above, foot)) else 1)
PY
}
keep_shot() {
    [ -z "${VESPRILL_E2E_SHOTS:-}" ] && return 0
    mkdir -p "$VESPRILL_E2E_SHOTS"
    import -window "$window" "$VESPRILL_E2E_SHOTS/$1.png"
}

run "$program" "$2"
choose_menu_item "$window" 22 3  # 開始 > ＬＯＶＥ文
wait_for_phrase "$window"
band_shown && fail "a reading before 読みを表示 was ticked"
choose_menu_item "$window" 60 3  # 設定 > 読みを表示
sleep 0.5
band_shown || fail "no reading of 愛してる with 読みを表示 ticked"
keep_shot readings_built_in

choose_menu_item "$window" 22 4  # 開始 > 自分の単語
sleep 0.5
band_shown && fail "a reading during the count-in"
wait_for_phrase "$window"
sleep 0.3
band_shown || fail "no reading of 薔薇 from MeCab"
keep_shot readings_own_mecab
finish
grep -qx 'readings=1' "$workdir/set.ini" || fail "set.ini does not keep the tick: $(cat "$workdir/set.ini")"
head -n 3 "$workdir/set.ini" | grep -q '^\[xy\]$' || fail "the position was moved: $(cat "$workdir/set.ini")"

# Found ticked at the next start; unticked, it is kept so.
run "$program" "$2"
choose_menu_item "$window" 22 3  # 開始 > ＬＯＶＥ文
wait_for_phrase "$window"
sleep 0.3
band_shown || fail "the tick was not kept across a restart"
choose_menu_item "$window" 60 3  # 設定 > 読みを表示
sleep 0.5
band_shown && fail "the reading stayed after unticking"
finish
grep -qx 'readings=0' "$workdir/set.ini" || fail "set.ini does not keep the untick: $(cat "$workdir/set.ini")"
