#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# A set.ini whose position lies off the screen (a monitor unplugged, a smaller resolution):
# the window opens with its whole frame on the screen at the nearest place, and closing it
# writes where it then stood. A position that leaves part of the title bar on the screen,
# off its left edge, is kept as it is.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/position_helpers.sh"
start_x_session

scratch_dir work
cp "$program" "$work/vesprill"
cd "$(sounds_folder "$2")" 2>/dev/null || cd "$work"
export SDL_AUDIODRIVER=dummy
read -r screen_width screen_height < <(xdpyinfo | sed -n 's/.*dimensions: *\([0-9]*\)x\([0-9]*\) .*/\1 \2/p')

# The frame's outer size, "WIDTH HEIGHT".
frame_size() {
    local id="$1" extents left right top bottom width height
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    IFS=, read -r left right top bottom <<<"$extents"
    width=$(xwininfo -id "$id" | sed -n 's/.*Width: *//p')
    height=$(xwininfo -id "$id" | sed -n 's/.*Height: *//p')
    echo "$((width + left + right)) $((height + top + bottom))"
}

# Starts the program with set.ini holding the corner STORED_X STORED_Y, checks that the frame
# opens at EXPECTED_X EXPECTED_Y ("right" and "bottom" for the corner that puts the frame
# against the screen's right or bottom edge), closes it and checks that set.ini holds where
# it stood.
opens_at() {
    local x="$3" y="$4" pid window width height
    printf '[xy]\nx=%s\ny=%s\n' "$1" "$2" >"$work/set.ini"
    "$work/vesprill" &
    pid=$!
    window=$(wait_for_window "VESPRILL Ver1.0")
    if [ "$x" = right ] || [ "$y" = bottom ]; then
        # The frame's borders are known only once it is shown.
        for _ in $(seq 50); do
            xprop -id "$window" _NET_FRAME_EXTENTS | grep -q = && break
            sleep 0.1
        done
        read -r width height < <(frame_size "$window")
        frame_top=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= *//' | cut -d, -f3 | tr -d ' ')
        [ "$x" != right ] || x=$((screen_width - width))
        [ "$y" != bottom ] || y=$((screen_height - height))
    fi
    wait_for_frame_corner "$window" "$x" "$y"
    close_window "$window"
    wait_for_exit "$pid"
    [ "$exit_status" = 0 ] || { echo "exit status $exit_status" >&2; return 1; }
    printf '[xy]\nx=%s\ny=%s\n' "$x" "$y" >"$work/expected.ini"
    same_bytes "$work/expected.ini" "$work/set.ini"
}

echo "far below and right of the screen: its bottom-right corner"
opens_at 5000 4000 right bottom
echo "far above and left of it: its top-left corner"
opens_at -5000 -4000 0 0
echo "just below the screen: moved up until the whole frame shows"
opens_at 200 "$screen_height" 200 bottom
echo "title bar partly off the left edge: kept"
opens_at -300 100 -300 100
echo "title bar ($frame_top pixels high) just above the top edge: moved down"
opens_at 100 "-$frame_top" 100 0
echo "one row of the title bar on the screen: kept"
opens_at 100 "$((1 - frame_top))" 100 "$((1 - frame_top))"
