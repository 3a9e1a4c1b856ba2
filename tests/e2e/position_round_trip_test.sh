#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# set.ini beside the program, read at start and written at close under a window manager whose
# frame puts the window's inner corner elsewhere than its outer one: the window opens with its
# frame where the file says, a window closed where it opened writes the file back unchanged,
# and a moved window writes where it was moved to. The program is started through a link from
# another folder, and set.ini stays beside the program itself.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/position_helpers.sh"
start_x_session

scratch_dir work
mkdir "$work/bin" "$work/link"
cp "$program" "$work/bin/vesprill"
ln -s ../bin/vesprill "$work/link/vesprill"
cd "$(sounds_folder "$2")" 2>/dev/null || cd "$work"
export SDL_AUDIODRIVER=dummy

# Starts the program, waits for its window, runs the given step on it, closes it and checks
# that it ended with status 0.
run_once() {
    local pid window
    "$work/link/vesprill" &
    pid=$!
    window=$(wait_for_window "VESPRILL Ver1.0")
    "$@" "$window"
    close_window "$window"
    wait_for_exit "$pid"
    [ "$exit_status" = 0 ] || { echo "exit status $exit_status" >&2; return 1; }
}

opens_at() { wait_for_frame_corner "$3" "$1" "$2"; }
moves_to() {
    wait_for_frame_corner "$3" 100 80
    xdotool windowmove "$3" "$1" "$2"
    wait_for_frame_corner "$3" "$1" "$2"
}

# A hand-edited file with CRLF breaks, a comment and another section.
printf '; kept by hand\r\n[Window]\r\nx=7\r\n\r\n[xy]\r\nx=100\r\ny=80\r\n' >"$work/bin/set.ini"
cp "$work/bin/set.ini" "$work/expected.ini"

echo "opened and closed where it was: no drift, twice over"
run_once opens_at 100 80
same_bytes "$work/expected.ini" "$work/bin/set.ini"
run_once opens_at 100 80
same_bytes "$work/expected.ini" "$work/bin/set.ini"

echo "moved before closing"
run_once moves_to 300 200
printf '; kept by hand\r\n[Window]\r\nx=7\r\n\r\n[xy]\r\nx=300\r\ny=200\r\n' >"$work/expected.ini"
same_bytes "$work/expected.ini" "$work/bin/set.ini"
run_once opens_at 300 200

echo "no file: the screen's top-left corner"
rm "$work/bin/set.ini"
run_once opens_at 0 0
printf '[xy]\nx=0\ny=0\n' >"$work/expected.ini"
same_bytes "$work/expected.ini" "$work/bin/set.ini"

[ ! -e "$work/link/set.ini" ] || { echo "set.ini was written beside the link" >&2; exit 1; }
