#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's sound on a real PulseAudio server of its own, with a null sink as a session
# without a sound card has, whose monitor is recorded: once the device rests the audio
# threads make no wake-ups at all; the count-in voice after a rest is heard whole, as long as
# the file; a second one after another rest likewise, and nothing else is heard, so no cue is
# cut or repeated across a rest. The null sink renders on its own clock and does not
# rewind, so it may drop the first milliseconds a stream writes after an underrun: less than
# one of the device's buffers is allowed for.
set -euo pipefail
program="$1"
source_tree="$2"
command -v pulseaudio >/dev/null && command -v parec >/dev/null || {
    echo "pulseaudio and parec (pulseaudio-utils) are needed: skipped" >&2
    exit 77
}
source "$(dirname "$0")/x_session.sh"
start_x_session

scratch_dir server
export XDG_RUNTIME_DIR="$server/runtime" HOME="$server/home"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
cat >"$server/server.pa" <<'PA'
load-module module-null-sink sink_name=vesprill rate=44100 channels=2 format=s16le
load-module module-native-protocol-unix
set-default-sink vesprill
PA
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disable-shm=yes \
    --log-target=stderr --log-level=error -F "$server/server.pa" &
_x_pids+=($!)
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl info >/dev/null 2>&1 || fail "the PulseAudio server did not come up"

recording="$server/monitor.raw"
parec --device=vesprill.monitor --format=s16le --rate=44100 --channels=2 --latency-msec=10 \
    >"$recording" &
_x_pids+=($!)

scratch_dir workdir
cp "$program" "$workdir/vesprill"
_copy_records_module "$program" "$workdir"
(cd "$source_tree/sounds" && SDL_AUDIODRIVER=pulseaudio exec "$workdir/vesprill") &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
choose_menu_item "$window" 60 2  # 設定 > the music, off: the voice alone is heard
sleep 2.5

# Context switches of the threads that carry the sound: SDL's audio thread and libpulse's
# mainloop thread.
audio_switches() {
    local total=0 task name count
    for task in /proc/"$pid"/task/*; do
        name=$(cat "$task/comm" 2>/dev/null) || continue
        case "$name" in
            SDLAudio* | threaded-ml) ;;
            *) continue ;;
        esac
        count=$(awk '/^(non)?voluntary_ctxt_switches/ { sum += $2 } END { print sum + 0 }' \
            "$task/status" 2>/dev/null) || continue
        total=$((total + count))
    done
    echo "$total"
}
all_switches() {
    cat /proc/"$pid"/task/*/status 2>/dev/null |
        awk '/^(non)?voluntary_ctxt_switches/ { sum += $2 } END { print sum + 0 }'
}
threads=$(cat /proc/"$pid"/task/*/comm | tr '\n' ' ')
case "$threads" in
    *SDLAudio*) ;;
    *) fail "no SDL audio thread among: $threads" ;;
esac
before=$(audio_switches)
before_all=$(all_switches)
sleep 5
idle=$(($(audio_switches) - before))
idle_all=$(($(all_switches) - before_all))
echo "resting 5 s: audio threads $idle context switches, the whole process $idle_all"
[ "$idle" = 0 ] || fail "the audio threads woke $idle times in 5 s of rest"

bytes_at_start=$(stat -c %s "$recording")
choose_menu_item "$window" 22 2  # 開始 > 会話文: the count-in voice
sleep 6  # the voice, then a rest
choose_menu_item "$window" 22 2  # the count-in voice again, after the rest
sleep 5
close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
sleep 0.3

sox "$source_tree/sounds/321go.wav" -r 44100 -c 2 -b 16 -e signed -t raw "$server/voice.raw"
python3 - "$recording" "$server/voice.raw" "$bytes_at_start" <<'PY'
import array
import sys

recorded = array.array("h", open(sys.argv[1], "rb").read()[int(sys.argv[3]) // 4 * 4:])
voice = array.array("h", open(sys.argv[2], "rb").read())
rate = 44100
left = recorded[0::2]
cue = voice[0::2]
threshold = 100  # of 32767

def spells(samples, gap):
    """Stretches of sound, split where it stays below the threshold for gap frames."""
    found, start, quiet = [], None, 0
    for i, value in enumerate(samples):
        if abs(value) > threshold:
            if start is None:
                start = i
            quiet = 0
            end = i
        elif start is not None:
            quiet += 1
            if quiet > gap:
                found.append((start, end))
                start = None
    if start is not None:
        found.append((start, end))
    return found

cue_start, cue_end = spells(cue, rate)[0]
heard = spells(left, rate)
print("the voice: %.3f s; heard: %s" % ((cue_end - cue_start) / rate,
      ", ".join("%.3f s at %.3f s" % ((e - s) / rate, s / rate) for s, e in heard)))
if len(heard) != 2:
    sys.exit("heard %d sounds, not the voice twice" % len(heard))
for number, (start, end) in enumerate(heard, 1):
    length = (end - start) - (cue_end - cue_start)
    if abs(length) > rate // 50:
        sys.exit("voice %d lasted %+d frames against the file" % (number, length))
    # From its first samples: the recording against the file, aligned where they match best
    # from 10 ms before the file's onset to one device buffer (512 frames) after it. The
    # null sink cannot rewind to play what comes after a rest at once, and drops the part
    # of the first buffer whose time has passed (1 to 3 ms measured); a real sink rewinds.
    span = rate // 20
    a = left[start:start + span]
    power = sum(value * value for value in a)
    best = None
    for shift in range(-rate // 100, 512 + rate // 100):
        at = cue_start + shift
        if at < 0:
            continue
        diff = sum((x - y) ** 2 for x, y in zip(a, cue[at:at + span]))
        ratio = (diff / power) ** 0.5
        if best is None or ratio < best[0]:
            best = (ratio, shift)
    print("voice %d: first 50 ms off the file by %.4f (rms ratio), from %+d frames of it" %
          (number, best[0], best[1]))
    # SDL and sox resample the 22 kHz file each their own way: some 0.05 apart.
    if best[0] > 0.1:
        sys.exit("voice %d does not begin as the file does" % number)
    if best[1] >= 512:
        sys.exit("voice %d lost a buffer or more at its start" % number)
PY
