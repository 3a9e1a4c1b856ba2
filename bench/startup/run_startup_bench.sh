#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up time, memory and idle wake-ups of the built program, side by side with a bare Qt
# Widgets window (bench/startup/bare_window.cpp) and with TIPP10, Debian's Qt typing tutor,
# all in one X session (Xvfb, openbox, a session bus with the accessibility bus on):
#   - the time from starting each program to its window being mapped, the programs taking
#     turns run by run, and its peak resident memory (VmHWM) two seconds after;
#   - VESPRILL's peak resident memory through one whole game chosen from the menu;
#   - the wake-ups (context switches per second, all threads) over ten seconds of each idle
#     state of VESPRILL, of a game in progress, and of the two other programs left open.
# TIPP10 is installed when missing and the benchmark may install packages (it is run as root
# or sudo needs no password); VESPRILL_BENCH_NO_INSTALL=1 leaves it out instead.
# VESPRILL_BENCH_EARLIER=PROGRAM also measures an earlier build of the game, taking its turn
# with the others and playing its own whole game, so that a change is seen before and after
# in one run, on the same machine load.
#
#   bench/startup/run_startup_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
runs="${2:-7}"

# A desktop session has a session bus with the accessibility bus on it, and Qt's
# accessibility bridge costs start-up time; each program meets the same.
if [ -z "${VESPRILL_BENCH_IN_BUS:-}" ]; then
    exec env VESPRILL_BENCH_IN_BUS=1 dbus-run-session -- bash "$0" "$build" "$runs"
fi

install_tipp10() {
    command -v tipp10 >/dev/null && return 0
    [ "${VESPRILL_BENCH_NO_INSTALL:-}" != 1 ] || return 1
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo -n"
    echo "installing tipp10 for the comparison..."
    # The package does not pull in the SQLite driver it cannot start without.
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends tipp10 libqt6sql6-sqlite >/dev/null 2>&1
}
with_tipp10=1
install_tipp10 || { with_tipp10=0; echo "TIPP10 is not installed: left out"; }

source "$top/tests/e2e/x_session.sh"
start_x_session
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
_x_pids+=("$!")
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

scratch_dir scratch
cp "$build/vesprill" "$scratch/vesprill"
# Its records' modules, which it loads from beside itself when a round ends.
cp "$build"/vesprill-records*.so "$scratch/"
cd "$top/sounds"
# No sound card here: the dummy driver mixes as a real one would and discards the result.
export SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR="$scratch"
# TIPP10 keeps its settings and lesson database in the home folder; it gets one of its own,
# set up as a returning user's, without the introduction it shows at a first start.
export HOME="$scratch/home"
mkdir -p "$HOME/.config/TIPP10"
printf '[main]\nlanguage_layout=us_qwerty_win\nlanguage_lesson=en_us_qwerty\ncheck_illustration=false\n' \
    >"$HOME/.config/TIPP10/TIPP10.conf"

echo "machine load at the start: $(uptime | sed 's/.*load average/load average/')"

names=(vesprill bare)
titles=("VESPRILL Ver1.0" "bare Qt window")
commands=("$scratch/vesprill" "$build/bench/startup/bare_window")
labels=("VESPRILL" "bare Qt window")
if [ "$with_tipp10" = 1 ]; then
    names+=(tipp10)
    titles+=("TIPP10")
    commands+=("$(command -v tipp10)")
    labels+=("TIPP10")
fi
# The bare window again, with the game's sound libraries opening a device and a synthesizer
# beside it: what no start-up of the game can go below.
names+=(floor)
titles+=("bare Qt window with sound")
commands+=("$build/bench/startup/bare_window_with_sound")
labels+=("bare + sound libs")
floor=$((${#names[@]} - 1))
# The floor again, loading the libraries on its thread rather than before main.
names+=(loading)
titles+=("bare Qt window loading sound")
commands+=("$build/bench/startup/bare_window_loading_sound")
labels+=("bare + dlopen")
loading=$((${#names[@]} - 1))
earlier=""
if [ -n "${VESPRILL_BENCH_EARLIER:-}" ]; then
    # In a folder of its own, so that what it keeps beside itself is its own.
    mkdir -p "$scratch/earlier"
    cp "$VESPRILL_BENCH_EARLIER" "$scratch/earlier/vesprill"
    for module in "$(dirname "$VESPRILL_BENCH_EARLIER")"/vesprill-records*.so; do
        [ ! -e "$module" ] || cp "$module" "$scratch/earlier/"
    done
    names+=(earlier)
    titles+=("VESPRILL Ver1.0")
    commands+=("$scratch/earlier/vesprill")
    labels+=("VESPRILL before")
    earlier=$((${#names[@]} - 1))
fi
count=${#names[@]}

peak_kib() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

stop_program() {
    local pid="$1" window
    window=$(xdotool search --pid "$pid" --onlyvisible 2>/dev/null | head -n1) || true
    [ -z "$window" ] || close_window "$window"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.05; done
    kill "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
}

# Starts program i, leaves "ms pid" in $shown. Not through $(...): that would wait for the
# program, which keeps the output open, to end.
launch() {
    read -r shown < <("$build/bench/startup/launch_timer" "${titles[$1]}" "${commands[$1]}")
}

# One start of each, not counted: the files they read are then in the page cache for all
# alike, and TIPP10 makes its database.
for i in $(seq 0 $((count - 1))); do
    launch "$i"
    sleep 1
    stop_program "${shown#* }"
done

declare -A times peaks
for run in $(seq "$runs"); do
    # Each run starts with the next program, so none is always first after a quiet spell.
    for k in $(seq 0 $((count - 1))); do
        i=$(((run + k) % count))
        launch "$i"
        read -r ms pid <<<"$shown"
        sleep 2
        times[$i]+="$ms "
        peaks[$i]+="$(peak_kib "$pid") "
        stop_program "$pid"
    done
done

# median min max of the numbers given
stats() {
    printf '%s\n' "$@" | sort -g | awk '{a[NR] = $1}
        END {m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
             printf "%.1f %.1f %.1f\n", m, a[1], a[NR]}'
}

echo
echo "start-up to window shown, $runs runs each, interleaved; peak RSS (VmHWM) 2 s after start"
printf '%-16s %12s %16s %14s %12s\n' program "median ms" "min-max ms" "peak MiB" "min-max MiB"
declare -A median_ms median_kib
for i in $(seq 0 $((count - 1))); do
    # shellcheck disable=SC2086
    read -r med lo hi <<<"$(stats ${times[$i]})"
    # shellcheck disable=SC2086
    read -r pmed plo phi <<<"$(stats ${peaks[$i]})"
    median_ms[$i]=$med
    median_kib[$i]=$pmed
    printf '%-16s %12s %16s %14s %12s\n' "${labels[$i]}" "$med" "$lo-$hi" "$(mib "$pmed")" \
        "$(mib "$plo")-$(mib "$phi")"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "VESPRILL / bare Qt window, start-up: $(ratio "${median_ms[0]}" "${median_ms[1]}")x" \
    "(aim: at most 1.30x)"
if [ "$with_tipp10" = 1 ]; then
    echo "VESPRILL / TIPP10, start-up: $(ratio "${median_ms[0]}" "${median_ms[2]}")x" \
        "(aim: at most 1.00x)"
fi
echo "bare Qt window with the sound libraries / bare Qt window, start-up:" \
    "$(ratio "${median_ms[$floor]}" "${median_ms[1]}")x; VESPRILL / it:" \
    "$(ratio "${median_ms[0]}" "${median_ms[$floor]}")x"
echo "the same, loading the sound libraries on its thread with dlopen / linking them:" \
    "$(ratio "${median_ms[$loading]}" "${median_ms[$floor]}")x"
echo "VESPRILL - bare Qt window, peak after start-up: +$(mib $((${median_kib[0]%.*} - ${median_kib[1]%.*}))) MiB" \
    "(aim: at most +15 MiB)"
if [ -n "$earlier" ]; then
    echo "VESPRILL / VESPRILL before, start-up: $(ratio "${median_ms[0]}" "${median_ms[$earlier]}")x;" \
        "peak after start-up: $(mib $((${median_kib[0]%.*} - ${median_kib[$earlier]%.*}))) MiB more"
fi

# Context switches so far of each thread of the process, as "id name count" lines.
thread_switches() {
    local task
    for task in /proc/"$1"/task/*; do
        awk -v name="$(tr ' ' _ <"$task/comm" 2>/dev/null)" -v tid="${task##*/}" \
            '/^(voluntary|nonvoluntary)_ctxt_switches:/ {n += $2} END {print tid, name, n}' \
            "$task/status" 2>/dev/null || true
    done
}
# Prints the wake-ups per second of process $1 over ten seconds, and which threads made them:
# the switches of each thread alive at the end since the start, or since it began; a thread
# that ended in between is not counted.
wakeups() {
    local -A start
    local tid name n
    while read -r tid name n; do start[$tid]=$n; done < <(thread_switches "$1")
    sleep 10
    thread_switches "$1" | while read -r tid name n; do
        echo "$((n - ${start[$tid]:-0})) $name"
    done | sort -rn | awk -v label="$2" '
        {total += $1; if ($1 > 0) {list = list sep $2 " " $1 / 10; sep = ", "}}
        END {printf "%8.1f /s  %s (%s)\n", total / 10, label, list ? list : "no thread woke"}'
}

echo
echo "wake-ups: context switches per second of the whole process, over 10 s"
for i in $(seq 1 $((count - 1))); do
    [ "$i" != "$floor" ] && [ "$i" != "$loading" ] && [ "$i" != "$earlier" ] || continue
    launch "$i"
    read -r ms pid <<<"$shown"
    sleep 3
    wakeups "$pid" "${labels[$i]}, left open"
    stop_program "$pid"
done

audio_switches() {
    thread_switches "$1" | awk '$2 ~ /^SDLAudio/ {n += $3} END {print n + 0}'
}
# The idle states and a whole game of program $1 (the game, or its earlier build), named $2;
# leaves its peak memory through the game in game_peak.
play_one_game() {
    launch "$1"
    read -r ms pid <<<"$shown"
    window=$(wait_for_window "VESPRILL Ver1.0")
    # The answer box's caret blinks until ten seconds after the last input, here the window's
    # focus; the idle state is what follows.
    sleep 12
    wakeups "$pid" "$2, before the first game"
    started=$SECONDS
    choose_menu_item "$window" 22 1  # 開始 > 標準単語
    sleep 8
    wakeups "$pid" "$2, during a game"
    # 終了です。 comes 63 s after the choice; the music, started at the end of the count-in, plays
    # its 70 s to the end and has died away some 80 s after the choice, later on a loaded machine,
    # whose dummy audio driver falls behind the clock. The idle figure is taken once SDL's audio
    # thread has been still for a second, or at 150 s.
    sleep $((80 - (SECONDS - started)))
    previous=$(audio_switches "$pid")
    while [ $((SECONDS - started)) -lt 150 ]; do
        sleep 1
        now=$(audio_switches "$pid")
        [ "$now" != "$previous" ] || break
        previous=$now
    done
    echo "  (the idle spell after the game measured from $((SECONDS - started)) s after the choice)"
    game_peak=$(peak_kib "$pid")
    wakeups "$pid" "$2, after 終了です。 and the music"
    choose_menu_item "$window" 22 1  # 開始 > 標準単語
    sleep 6
    choose_menu_item "$window" 136 1  # 終了 > タイピングの終了
    sleep 11  # the caret's rest, as above, from the menu giving the focus back
    wakeups "$pid" "$2, after タイピングの終了"
    stop_program "$pid"
}

play_one_game 0 VESPRILL
vesprill_game_peak=$game_peak
if [ -n "$earlier" ]; then
    play_one_game "$earlier" "VESPRILL before"
    earlier_game_peak=$game_peak
fi

echo
echo "VESPRILL peak resident memory through a whole game: $(mib "$vesprill_game_peak") MiB" \
    "(bare Qt window + $(mib $((vesprill_game_peak - ${median_kib[1]%.*}))) MiB; aim: at most +15 MiB)"
if [ -n "$earlier" ]; then
    echo "VESPRILL before, through a whole game: $(mib "$earlier_game_peak") MiB" \
        "(VESPRILL $(mib $((vesprill_game_peak - earlier_game_peak))) MiB more)"
fi
echo "machine load at the end: $(uptime | sed 's/.*load average/load average/')"
