# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by end-to-end tests: a real X server (Xvfb) with a real window manager (openbox),
# both torn down when the test's shell exits.
#
#   fail MESSAGE...            says why on standard error and ends the test as failed
#   start_x_session            exports DISPLAY
#   wait_for_window NAME [S]   prints the id of a window whose title is exactly NAME; when none
#                              comes, shows the windows there are and the program's threads
#   wait_for_exit PID [S]      waits for the process (call it directly, not in $(...)) and
#                              leaves its status in exit_status
#   close_window ID            asks the window manager to close it, as the close button does
#   screenshot FILE            writes the whole screen as PNG
#   window_pixel ID X Y        prints the colour at X, Y inside the window as RRGGBB
#   scratch_dir NAME           makes a folder that goes with the session (even one a test has
#                              made read-only) and sets the variable NAME to its path
#   start_program PROGRAM SRC  starts a copy of the program in a scratch folder (so its set.ini
#                              lands there) from the default sounds, with no sound card
#                              needed; sets workdir, pid and window
#   choose_menu_item ID X N    clicks the menu title at X on the menu bar, then takes the
#                              N-th enabled item with the keyboard (no access keys needed)
#   start_accessibility_bus    starts the accessibility bus on the session's D-Bus (run the
#                              test in a dbus-run-session of its own) and turns Qt's bridge on
#                              for the programs started after it

_x_pids=()

fail() {
    echo "$*" >&2
    exit 1
}

# Under X, Qt's D-Bus thread leaves libdbus buffers allocated at exit (a plain QMainWindow
# does it too); on PulseAudio, SDL's device-watching thread leaves a sink query of libpulse's
# pending when the device closes. The sanitizer build would otherwise fail every run on the
# system libraries.
_suppress_system_leaks() {
    [ -z "$_x_lsan_file" ] || return 0
    _x_lsan_file=$(mktemp --suffix=.lsan)
    printf 'leak:libdbus-1.so\nleak:libpulse.so\n' >"$_x_lsan_file"
    chmod 644 "$_x_lsan_file"  # some tests run the program as another user
    export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$_x_lsan_file"
}
_x_lsan_file=""
_x_scratch=()
_x_cleanup() {
    [ -z "$_x_lsan_file" ] || rm -f "$_x_lsan_file"
    local child
    for child in "${_x_pids[@]}"; do kill "$child" 2>/dev/null || true; done
    wait 2>/dev/null || true
    for child in "${_x_scratch[@]}"; do
        chmod -R u+w "$child" 2>/dev/null || true
        rm -rf "$child"
    done
}
trap _x_cleanup EXIT

# Xvfb's own choice of a free display (-displayfd alone) is not safe with servers starting
# and stopping beside it: under parallel tests a server came up on a number whose lock file
# another server had removed, and could not be reached. A server given its number takes the
# lock before anything else and gives up at once when the number is in use, so we choose the
# number and move on to another when it is taken. Should a session still fail to come up,
# it is torn down and started afresh.
# -noreset: a server resets when its last client leaves and refuses connections meanwhile;
# the readiness probe below is such a client, and openbox would connect in that gap.
_start_x_server() {
    local display_file number
    display_file=$(mktemp)
    _x_scratch+=("$display_file")
    for _ in $(seq 20); do
        number=$((RANDOM % 900 + 100))
        [ -e "/tmp/.X$number-lock" ] && continue
        : >"$display_file"
        Xvfb ":$number" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
            3>"$display_file" 2>/dev/null &
        _x_server_pid=$!
        _x_pids+=("$_x_server_pid")
        # A loaded machine (the sanitizer build beside other tests) can take seconds here.
        for _ in $(seq 300); do
            [ -s "$display_file" ] && break
            kill -0 "$_x_server_pid" 2>/dev/null || break
            sleep 0.1
        done
        if [ -s "$display_file" ]; then
            export DISPLAY=":$number"
            xprop -root >/dev/null 2>&1 && return 0
            echo "Xvfb reported $DISPLAY ready but it does not answer" >&2
            return 1
        fi
        _stop_pid "$_x_server_pid"
    done
    echo "Xvfb did not start" >&2
    return 1
}

_start_window_manager() {
    local wm_log
    wm_log=$(mktemp)
    _x_scratch+=("$wm_log")
    openbox --sm-disable >"$wm_log" 2>&1 &
    _x_wm_pid=$!
    _x_pids+=("$_x_wm_pid")
    # openbox announces itself on the root window as it begins to start; a window mapped
    # before it has finished could be left unmapped, never managed (seen on loaded machines:
    # the program ran on, its window never shown). It is ready once it has shown a window of
    # its own choosing, here xev's, which is mapped again until it is.
    local announced="" probe="" probe_since=0
    for _ in $(seq 300); do
        kill -0 "$_x_wm_pid" 2>/dev/null || break
        if [ -z "$announced" ]; then
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
                announced=1
        elif [ -z "$probe" ]; then
            xev -geometry 1x1+0+0 -name vesprill-wm-probe >/dev/null 2>&1 &
            probe=$!
            probe_since=$SECONDS
        elif [ -n "$(xdotool search --onlyvisible --name '^vesprill-wm-probe$' 2>/dev/null)" ]; then
            _stop_probe "$probe"
            return 0
        elif [ $((SECONDS - probe_since)) -ge 2 ]; then
            _stop_probe "$probe"
            probe=""
        fi
        sleep 0.1
    done
    _stop_probe "$probe"
    echo "openbox did not start on $DISPLAY:" >&2
    cat "$wm_log" >&2
    return 1
}

_stop_probe() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Also forgets the process, so that the clean-up at exit cannot signal whatever process
# has been given its number since.
_stop_pid() {
    [ -n "$1" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    local kept=() child
    for child in "${_x_pids[@]}"; do [ "$child" = "$1" ] || kept+=("$child"); done
    _x_pids=("${kept[@]}")
}

start_x_session() {
    local attempt
    _suppress_system_leaks
    for attempt in 1 2 3; do
        _x_server_pid="" _x_wm_pid=""
        _start_x_server && _start_window_manager && return 0
        echo "X session attempt $attempt failed; starting afresh" >&2
        _stop_pid "$_x_wm_pid"
        _stop_pid "$_x_server_pid"
    done
    return 1
}

wait_for_window() {
    local name="$1" seconds="${2:-30}" id
    for _ in $(seq $((seconds * 10))); do
        for id in $(xdotool search --onlyvisible --name "$name" 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id")" = "$name" ]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    echo "no window titled '$name' within ${seconds}s" >&2
    _report_missing_window
    return 1
}

# What was on the screen, and where each copy of the program on this display was, so that
# a window that never came can be explained from the test's log alone.
_report_missing_window() {
    echo "windows on $DISPLAY:" >&2
    xwininfo -root -tree 2>&1 | grep -E '^ +0x' | grep -v 'has no name' | head -n 20 >&2 || true
    local id program
    for id in $(xdotool search --name 'VESPRILL' 2>/dev/null); do
        echo "$id $(xdotool getwindowname "$id"): $(xwininfo -id "$id" | grep 'Map State')" >&2
    done
    if kill -0 "$_x_wm_pid" 2>/dev/null; then
        echo "the window manager's threads:" >&2
        _print_stacks "$_x_wm_pid"
    else
        echo "the window manager has ended" >&2
    fi
    for program in $(pgrep -x vesprill); do
        tr '\0' '\n' <"/proc/$program/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" ||
            continue
        echo "threads of process $program:" >&2
        _print_stacks "$program"
    done
}

_print_stacks() {
    gdb -p "$1" -batch -ex 'thread apply all bt' 2>&1 | grep -E '^(Thread|#)' |
        cut -c1-160 >&2 || true
}

wait_for_exit() {
    local pid="$1" seconds="${2:-30}"
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            exit_status=0
            wait "$pid" || exit_status=$?
            return 0
        fi
        sleep 0.1
    done
    echo "process $pid still running after ${seconds}s" >&2
    kill "$pid" 2>/dev/null
    return 1
}

scratch_dir() {
    local _x_dir  # a name no caller passes, so that the caller's variable is the one set
    _x_dir=$(mktemp -d)
    _x_scratch+=("$_x_dir")
    printf -v "$1" '%s' "$_x_dir"
}

# The records' modules go with a copy of the program, which loads them from beside itself.
_copy_records_module() {
    local module
    for module in "$(dirname "$1")"/vesprill-records*.so; do
        [ ! -e "$module" ] || cp "$module" "$2/"
    done
}

start_program() {
    scratch_dir workdir
    cp "$1" "$workdir/vesprill"
    _copy_records_module "$1" "$workdir"
    (cd "$2/sounds" && SDL_AUDIODRIVER=dummy exec "$workdir/vesprill") &
    pid=$!
    window=$(wait_for_window "VESPRILL Ver1.0")
}

close_window() {
    wmctrl -i -c "$1"
}

screenshot() {
    import -window root "$1"
}

window_pixel() {
    local shot
    shot=$(mktemp --suffix=.png)
    import -window "$1" "$shot"
    convert "$shot" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
    rm -f "$shot"
}

choose_menu_item() {
    local id="$1" x="$2" n="$3"
    xdotool mousemove --window "$id" "$x" 8 click 1
    sleep 0.6  # the popup must be open before the keys arrive
    for _ in $(seq "$n"); do xdotool key Down; done
    xdotool key Return
}

start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    _x_pids+=($!)
    # Qt's bridge looks for the bus once, at start-up.
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
