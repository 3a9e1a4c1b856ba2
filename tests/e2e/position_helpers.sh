# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the position tests, after x_session.sh.
#
#   frame_corner ID                 prints "X Y", the outer top-left corner of the window's frame
#   wait_for_frame_corner ID X Y    waits until the frame stands there
#   sounds_folder SRC               prints SRC/sounds when it holds the three sound files

frame_corner() {
    local id="$1" left top extents x y
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')
    left=$(echo "$extents" | cut -d, -f1 | tr -d ' ')
    top=$(echo "$extents" | cut -d, -f3 | tr -d ' ')
    x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
    echo "$((x - ${left:-0})) $((y - ${top:-0}))"
}

wait_for_frame_corner() {
    local id="$1" want="$2 $3" corner
    for _ in $(seq 50); do
        corner=$(frame_corner "$id")
        [ "$corner" = "$want" ] && return 0
        sleep 0.1
    done
    echo "the frame stands at $corner, not $want" >&2
    return 1
}

sounds_folder() {
    local sounds="$1/sounds"
    if [ -r "$sounds/321go.wav" ] && [ -r "$sounds/next word.wav" ] && [ -r "$sounds/リズム.mid" ]; then
        echo "$sounds"
    fi
}

# Compares two files byte for byte and shows both when they differ.
same_bytes() {
    if ! cmp -s "$1" "$2"; then
        echo "expected:" >&2; od -c "$1" >&2
        echo "found:" >&2; od -c "$2" >&2
        return 1
    fi
}
