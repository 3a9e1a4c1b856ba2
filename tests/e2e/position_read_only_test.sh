#!/usr/bin/env bash
# A folder the program may not write to: closing the window shows the error box captioned
# "VESPRILL", and once it is dismissed the window still closes with status 0, leaving the
# folder exactly as it was. Where set.ini itself may be written, it is written in place.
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
cp "$(dirname "$0")/accessible_session.sh" "$(dirname "$0")/alert_text.py" "$here/"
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
# bus so that the error box's text can be read; moves its window when given a corner, and asks
# the window to close.
start_and_close() {
    rm -f "$out/box.txt"
    "${as_user[@]}" env HOME="$out" dbus-run-session -- \
        bash "$here/accessible_session.sh" "$place/vesprill" VESPRILL "$out/box.txt" &
    pid=$!
    window=$(wait_for_window "VESPRILL Ver1.0")
    if [ $# = 2 ]; then
        xdotool windowmove "$window" "$1" "$2"
        wait_for_frame_corner "$window" "$1" "$2"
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
    expected="$(realpath "$place")/set.ini に書き込めません."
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

echo "read-only folder and read-only set.ini"
printf '[xy]\nx=100\ny=80\n' >"$place/set.ini"
chmod 0444 "$place/set.ini"
chmod 0555 "$place"
before=$(snapshot)
start_and_close
expect_error_box_then_exit
[ "$(snapshot)" = "$before" ] || { echo "the folder changed" >&2; exit 1; }

echo "read-only folder and no set.ini"
chmod 0755 "$place"
rm "$place/set.ini"
chmod 0555 "$place"
before=$(snapshot)
start_and_close
expect_error_box_then_exit
[ "$(snapshot)" = "$before" ] || { echo "the folder changed" >&2; exit 1; }

echo "read-only folder and a set.ini that may be written: written in place"
chmod 0755 "$place"
printf '[xy]\nx=100\ny=80\n; mine\n' >"$place/set.ini"
chmod 0666 "$place/set.ini"
chmod 0555 "$place"
start_and_close 250 150
wait_for_exit "$pid" 30
[ "$exit_status" = 0 ] || { echo "exit status $exit_status" >&2; exit 1; }
printf '[xy]\nx=250\ny=150\n; mine\n' >"$work/expected.ini"
same_bytes "$work/expected.ini" "$place/set.ini"
[ "$(cd "$place" && ls -A)" = "$(printf 'set.ini\nvesprill')" ] ||
    { echo "something was left in the folder" >&2; exit 1; }
