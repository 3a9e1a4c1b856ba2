#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The sound levels through the whole program: 設定 > 音量… opens the 音量 window, its sliders
# move from the keyboard, 閉じる (Escape) closes it, and the levels are kept in set.ini at
# close, shown again at the next start, and set.ini is not rewritten when nothing moved.
# VESPRILL_E2E_SHOTS=DIR keeps the screenshots to look at.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"

start_x_session
scratch_dir workdir
cp "$program" "$workdir/vesprill"
printf '[xy]\nx=40\ny=30\n' >"$workdir/set.ini"

run() {
    (cd "$1/sounds" && SDL_AUDIODRIVER=dummy exec "$workdir/vesprill") &
    pid=$!
    window=$(wait_for_window "VESPRILL Ver1.0")
    sleep 0.5
}
finish() {
    close_window "$window"
    wait_for_exit "$pid"
    [ "$exit_status" = 0 ] || fail "exit status $exit_status"
}
open_volume() {
    choose_menu_item "$window" 60 4  # 設定 > 音量…
    dialog=$(wait_for_window "音量" 10) || fail "設定 > 音量… opened no window titled 音量"
    sleep 0.5
}
keep_shot() {
    [ -z "${VESPRILL_E2E_SHOTS:-}" ] && return 0
    mkdir -p "$VESPRILL_E2E_SHOTS"
    import -window "$dialog" "$VESPRILL_E2E_SHOTS/$1.png"
}

run "$2"
open_volume
keep_shot volume_dialog
# The effects' slider has the focus: down to 0 %; then the music's, five pages down to 50 %.
xdotool key Home Tab Next Next Next Next Next
sleep 0.3
keep_shot volume_dialog_moved
xdotool key Escape
sleep 0.5
[ -z "$(xdotool search --onlyvisible --name '^音量$' 2>/dev/null)" ] || fail "Escape left 音量 open"
finish
grep -qx 'effects=0' "$workdir/set.ini" || fail "set.ini lacks effects=0: $(cat "$workdir/set.ini")"
grep -qx 'music=50' "$workdir/set.ini" || fail "set.ini lacks music=50: $(cat "$workdir/set.ini")"
head -n 3 "$workdir/set.ini" | grep -q '^\[xy\]$' || fail "the position was moved: $(cat "$workdir/set.ini")"

# Shown as they were left at the next start; looked at and closed, set.ini stays as it is.
cp "$workdir/set.ini" "$workdir/kept.ini"
run "$2"
open_volume
keep_shot volume_dialog_restarted
xdotool key Escape
finish
cmp -s "$workdir/set.ini" "$workdir/kept.ini" ||
    fail "set.ini changed with no slider moved: $(cat "$workdir/set.ini")"
