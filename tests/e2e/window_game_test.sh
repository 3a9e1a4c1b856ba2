#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The window as a window manager sees it: its exact title, a frame that asks for minimise and
# close but no maximise, the designed client width; a game chosen from the menu shows its
# banner and counts in; the close button then ends the program with status 0.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
start_x_session

start_program "$program" "$2"
sleep 0.5

title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^[^=]*= "\(.*\)"$/\1/p')
[ "$title" = "VESPRILL Ver1.0" ] || fail "title is '$title'"

# Motif hints: flags, functions, decorations. Openbox draws a maximise button whatever the
# hints say, so the request itself is what can be checked.
read -r _ functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS |
    sed 's/.*= //; s/,//g')
(( functions & 0x10 )) && fail "the frame may maximise (functions $functions)"
(( decorations & 0x40 )) && fail "the frame has a maximise button (decorations $decorations)"
(( functions & 0x08 )) || fail "the frame cannot minimise (functions $functions)"
(( functions & 0x20 )) || fail "the frame cannot close (functions $functions)"
(( functions & 0x02 )) || fail "the frame cannot be resized (functions $functions)"

width=$(xwininfo -id "$window" | sed -n 's/^ *Width: //p')
height=$(xwininfo -id "$window" | sed -n 's/^ *Height: //p')
[ "$width" = 400 ] || fail "client width $width"
# The client area holds the controls below the menu bar; its lower 7 pixels are bare.
top=$((height - 312))
[ "$top" -gt 10 ] || fail "no room for the menu bar: height $height"

background=$(window_pixel "$window" 200 $((top + 75)))
[ "$background" != 808080 ] || fail "a banner before the first game"
[ "$(window_pixel "$window" 145 $((top + 169)))" = 008000 ] || fail "score box is not green"

choose_menu_item "$window" 22 2  # 開始 > 会話文
sleep 1
ground=$(window_pixel "$window" 5 $((top + 5)))
for channel in "${ground:0:2}" "${ground:2:2}" "${ground:4:2}"; do
    (( 16#$channel >= 0x78 && 16#$channel <= 0x88 )) || fail "banner ground is $ground"
done

shot_counting=$workdir/counting.png
import -window "$window" -crop "400x25+0+$((top + 240))" "$shot_counting"
sleep 3
shot_playing=$workdir/playing.png
import -window "$window" -crop "400x25+0+$((top + 240))" "$shot_playing"
changed=$(compare -metric AE "$shot_counting" "$shot_playing" null: 2>&1 || true)
[ "${changed%% *}" != 0 ] || fail "the phrase line did not change after the count-in"

close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
