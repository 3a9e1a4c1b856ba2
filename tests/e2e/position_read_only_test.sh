#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# A program folder the user may not write to, as in a system-wide install: set.ini is then the
# user's own, under $XDG_CONFIG_HOME or ~/.config, the window closes with no error box and
# opens there next time, and the program's folder is left exactly as it was, whatever set.ini
# it holds. A writable folder whose set.ini is read-only still shows the error box captioned
# "VESPRILL" naming that file, and once it is dismissed the window closes with status 0.
# Root may write anything, so as root the program runs as the unprivileged user "nobody".
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/position_helpers.sh"

as_user=()
if [ "$(id -u)" = 0 ]; then
    if ! command -v setpriv >/dev/null || ! getent passwd nobody >/dev/null; then
        echo "running as root with no unprivileged user to run as" >&2
        exit 77
    fi
    as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi

start_x_session
scratch_dir work
place="$work/place"
mkdir "$place"
cp "$program" "$place/vesprill"
chmod 0755 "$work" "$place/vesprill"
# The unprivileged user may not be able to reach the source tree, wherever it was cloned:
# the sounds and the accessibility helpers it needs are copied where it can read them.
here="$work/helpers"
mkdir "$here" "$work/sounds"
cp "$(dirname "$0")/accessible_session.sh" "$(dirname "$0")/alert_text.py" \
    "$(dirname "$0")/atspi_nodes.py" "$here/"
cp "$(sounds_folder "$2")"/* "$work/sounds/"
chmod -R a+rX "$here" "$work/sounds"
out="$work/out"
mkdir "$out"
chmod 0777 "$out"
cd "$work/sounds"
export SDL_AUDIODRIVER=dummy

snapshot() {
    (cd "$place" && find . -printf '%M %u %g %s %T@ %p\n' | sort && sha256sum ./*)
}

# Starts the program as the unprivileged user, in a session of its own with the accessibility
# bus so that the error box's text can be read, with a home of its own ($out) and any further
# environment given as NAME=VALUE; waits for the window, checks that it opened at X Y when they
# follow, then moves it to the second X Y when those follow too, and asks the window to close.
start_and_close() {
    local environment=()
    while [ $# -gt 0 ] && [[ "$1" == *=* ]]; do
        environment+=("$1")
        shift
    done
    rm -f "$out/box.txt"
    "${as_user[@]}" env HOME="$out" "${environment[@]}" dbus-run-session -- \
        bash "$here/accessible_session.sh" "$place/vesprill" VESPRILL "$out/box.txt" &
    pid=$!
    window=$(wait_for_window "VESPRILL Ver1.0")
    if [ $# -ge 2 ]; then
        wait_for_frame_corner "$window" "$1" "$2"
    fi
    if [ $# = 4 ]; then
        xdotool windowmove "$window" "$3" "$4"
        wait_for_frame_corner "$window" "$3" "$4"
    fi
    close_window "$window"
}

expect_error_box_then_exit() {
    local box expected
    box=$(wait_for_window "VESPRILL")
    for _ in $(seq 100); do
        [ -e "$out/box.txt" ] && break
        sleep 0.1
    done
    expected="$(realpath "$place")/set.ini に書き込めません: 許可がありません。"
    if [ "$(cat "$out/box.txt")" != "$expected" ]; then
        echo "the error box reads:" >&2
        cat "$out/box.txt" >&2
        echo "expected: $expected" >&2
        return 1
    fi
    close_window "$box"
    wait_for_exit "$pid" 30
    [ "$exit_status" = 0 ] || { echo "exit status $exit_status" >&2; return 1; }
}

# An error box would hold the program up until dismissed, and its text would have been read.
expect_exit_without_error_box() {
    wait_for_exit "$pid" 30
    [ "$exit_status" = 0 ] || { echo "exit status $exit_status" >&2; return 1; }
    if [ -e "$out/box.txt" ]; then
        echo "an error box showed:" >&2
        cat "$out/box.txt" >&2
        return 1
    fi
}

expect_folder_unchanged() {
    [ "$(snapshot)" = "$before" ] || { echo "the program's folder changed" >&2; return 1; }
}

# Leaves a clean home for the next case; the home itself is not the user's to remove.
clear_home() {
    "${as_user[@]}" rm -rf "$out/.config" "$out/config"
}

echo "read-only folder and no set.ini: ~/.config/vesprill/set.ini is made, and read next time"
chmod 0555 "$place"
before=$(snapshot)
start_and_close 0 0 250 150
expect_exit_without_error_box
expect_folder_unchanged
printf '[xy]\nx=250\ny=150\n' >"$work/expected.ini"
same_bytes "$work/expected.ini" "$out/.config/vesprill/set.ini"
start_and_close 250 150
expect_exit_without_error_box
same_bytes "$work/expected.ini" "$out/.config/vesprill/set.ini"
expect_folder_unchanged
clear_home

echo "read-only folder with a read-only set.ini in it: the per-user file, the folder's ignored"
chmod 0755 "$place"
printf '[xy]\nx=100\ny=80\n' >"$place/set.ini"
chmod 0444 "$place/set.ini"
chmod 0555 "$place"
before=$(snapshot)
start_and_close 0 0 300 200
expect_exit_without_error_box
expect_folder_unchanged
printf '[xy]\nx=300\ny=200\n' >"$work/expected.ini"
same_bytes "$work/expected.ini" "$out/.config/vesprill/set.ini"
clear_home

echo "read-only folder with a writable set.ini in it: still the per-user file"
chmod 0755 "$place"
chmod 0666 "$place/set.ini"
chmod 0555 "$place"
before=$(snapshot)
start_and_close 0 0 320 210
expect_exit_without_error_box
expect_folder_unchanged
printf '[xy]\nx=320\ny=210\n' >"$work/expected.ini"
same_bytes "$work/expected.ini" "$out/.config/vesprill/set.ini"
clear_home

echo "read-only folder and XDG_CONFIG_HOME set: the file is made under it"
before=$(snapshot)
start_and_close XDG_CONFIG_HOME="$out/config" 0 0 260 170
expect_exit_without_error_box
expect_folder_unchanged
printf '[xy]\nx=260\ny=170\n' >"$work/expected.ini"
same_bytes "$work/expected.ini" "$out/config/vesprill/set.ini"
[ ! -e "$out/.config" ] || { echo "~/.config was used too" >&2; exit 1; }
clear_home

echo "writable folder with a read-only set.ini: the error box names it, and the window closes"
chmod 0777 "$place"
rm -f "$place/set.ini"
"${as_user[@]}" sh -c 'printf "[xy]\nx=100\ny=80\n" >"$1/set.ini" && chmod 0444 "$1/set.ini"' - "$place"
before=$(snapshot)
start_and_close
expect_error_box_then_exit
expect_folder_unchanged
[ ! -e "$out/.config" ] || { echo "a per-user file was made as well" >&2; exit 1; }
