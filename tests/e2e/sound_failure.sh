# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the sound start-up tests: starts the program in a folder of sound files that
# cannot all be played, and checks that it refuses to start as it should.
#
#   sound_folder DIR SOURCE     fills DIR with copies of the default sounds
#   expect_start_failure DIR DRIVER TEXT...
#       runs the program from DIR with SDL's audio driver DRIVER, waits for the fatal-error
#       box, closes it, and expects exit status 1, every TEXT on standard error and no
#       main window

sound_folder() {
    mkdir -p "$1"
    cp "$2/sounds/321go.wav" "$2/sounds/next word.wav" "$2/sounds/リズム.mid" "$1/"
}

expect_start_failure() {
    local dir="$1" driver="$2" box status=0
    shift 2
    # The system's reasons are checked in English.
    (cd "$dir" && LC_ALL=C.UTF-8 SDL_AUDIODRIVER="$driver" exec "$program" 2>"$dir/stderr.txt") &
    local pid=$!
    box=$(wait_for_window "VESPRILL") || { kill "$pid" 2>/dev/null; return 1; }
    if xdotool search --name "^VESPRILL Ver1\.0$" >/dev/null 2>&1; then
        echo "the main window was created" >&2
        kill "$pid" 2>/dev/null
        return 1
    fi
    close_window "$box"
    wait_for_exit "$pid" || return 1
    status=$exit_status
    if [ "$status" != 1 ]; then
        echo "exit status $status, not 1" >&2
        return 1
    fi
    local text
    for text in "$@"; do
        if ! grep -qF -- "$text" "$dir/stderr.txt"; then
            echo "standard error lacks '$text':" >&2
            cat "$dir/stderr.txt" >&2
            return 1
        fi
    done
}
