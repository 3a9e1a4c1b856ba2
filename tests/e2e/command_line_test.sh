#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# --version, --help and a wrong argument are answered with no display at all (so before Qt is
# set up: Qt would abort without one), touching neither the sound device nor set.ini, with
# their exit statuses. Qt's own options still reach Qt: with no DISPLAY set, -display alone
# brings the window up on the X server.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"

scratch_dir work
mkdir "$work/bin" "$work/home" "$work/run"
cp "$program" "$work/bin/vesprill"

# Runs the copy in an empty folder with no display, its own home and SDL's disk driver, which
# would leave a file behind if the sound device were opened; fails when anything was written.
run_without_display() {
    local status=0
    (cd "$work/run" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
        XDG_CONFIG_HOME="$work/home/config" SDL_AUDIODRIVER=disk \
        SDL_DISKAUDIOFILE="$work/run/audio.raw" "$work/bin/vesprill" "$@") \
        >"$work/out" 2>"$work/err" || status=$?
    echo "$status" >"$work/status"
    local left
    left=$(cd "$work" && find bin home run -mindepth 1 ! -name vesprill)
    [ -z "$left" ] || { echo "vesprill $* left: $left" >&2; return 1; }
}

expect() {
    local what="$1" want="$2" got
    got=$(cat "$work/$what")
    [ "$got" = "$want" ] || { printf '%s was:\n%s\nexpected:\n%s\n' "$what" "$got" "$want" >&2; exit 1; }
}

echo "--version"
run_without_display --version
expect status 0
expect out "VESPRILL 1.0"
expect err ""

echo "--help"
run_without_display --help
expect status 0
expect err ""
head -1 "$work/out" | grep -qx 'Usage: vesprill \[OPTION\]\.\.\.' || { cat "$work/out" >&2; exit 1; }
grep -q SDL_AUDIODRIVER "$work/out" || { echo "no SDL_AUDIODRIVER in the help" >&2; exit 1; }

echo "an unknown option"
run_without_display -platform xcb --frobnicate
expect status 2
expect out ""
expect err "vesprill: unknown option '--frobnicate'
Try 'vesprill --help' for more information."

echo "Qt's own -display, with DISPLAY unset"
start_x_session
display="$DISPLAY"
(cd "$2/sounds" && env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
    "$work/bin/vesprill" -display "$display" -name vesprill) &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || { echo "exit status $exit_status" >&2; exit 1; }
