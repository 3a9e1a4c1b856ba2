#!/usr/bin/env bash
# A Japanese answer typed through a real input method (ibus with Anthy): the romaji becomes
# hiragana in the preedit, and the one Enter that commits it also answers, because the input
# method takes the press but lets the release through to the answer box.
#
# The phrase must be known in advance, so the program runs with its clock frozen at midnight
# UTC (libfaketime; monotonic time, which the timers use, stays real): the seed is 0 and the
# first two conversation phrases are both "こんにちは".
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"

fail() {
    echo "$*" >&2
    exit 1
}
faketime_lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
command -v ibus-daemon >/dev/null || fail "ibus is not installed (scripts/setup.sh)"
[ -x /usr/libexec/ibus-engine-anthy ] || fail "ibus-anthy is not installed (scripts/setup.sh)"
[ -r "$faketime_lib" ] || fail "libfaketime is not installed (scripts/setup.sh)"

start_x_session
scratch_dir workdir
trap 'ibus exit >/dev/null 2>&1 || true; _x_cleanup' EXIT
cp "$program" "$workdir/vesprill"

# ibus keeps its bus address and registry under the home folder; Anthy's engine is a Python
# program that needs Debian's python3, not whichever one comes first on PATH.
export HOME="$workdir/home" XDG_CONFIG_HOME="$workdir/home/.config"
export XDG_CACHE_HOME="$workdir/home/.cache" PATH="/usr/bin:/bin:$PATH"
mkdir -p "$HOME"
ibus-daemon --daemonize --cache=refresh --xim --panel=disable --config=disable \
    --emoji-extension=disable
ready=0
for _ in $(seq 150); do
    # "ibus engine NAME" reports failure even when it succeeds; ask what is set instead.
    ibus engine anthy >/dev/null 2>&1 || true
    if [ "$(ibus engine 2>/dev/null)" = anthy ]; then
        ready=1
        break
    fi
    sleep 0.2
done
[ "$ready" = 1 ] || fail "ibus did not start the Anthy engine"

cd "$2/sounds" 2>/dev/null || cd "$workdir"
# The sanitizer build insists on coming first among the preloaded libraries.
TZ=UTC FAKETIME="2020-01-01 00:00:00" DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$faketime_lib" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    QT_IM_MODULE=ibus SDL_AUDIODRIVER=dummy "$workdir/vesprill" &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
sleep 0.5

height=$(xwininfo -id "$window" | sed -n 's/^ *Height: //p')
top=$((height - 312))
score_box() { import -window "$window" -crop "54x55+144+$((top + 168))" "$1"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]; }

# How wide the phrase line's lime text is: the prompt fills the line, a count-in digit is a
# few pixels wide, and the first phrase (こんにちは) lies between.
text_width() {
    import -window "$window" -crop "400x25+0+$((top + 240))" png:- |
        convert - -fuzz 20% -fill black +opaque '#00ff00' -trim -format '%w' info:
}
wait_for_phrase() {
    local width=0
    for _ in $(seq 100); do
        width=$(text_width)
        [ "$width" -gt 40 ] && [ "$width" -lt 300 ] && return 0
        sleep 0.1
    done
    fail "no phrase after the count-in (the text is $width pixels wide)"
}

choose_menu_item "$window" 22 2  # 開始 > 会話文
wait_for_phrase
# Anthy starts in Latin input; two steps round its modes bring hiragana.
xdotool key ctrl+comma ctrl+comma
sleep 0.3

score_box "$workdir/score0.png"
for round in 1 2; do
    xdotool type --delay 50 konnnichiha
    sleep 0.5
    score_box "$workdir/before$round.png"
    differs "$workdir/score0.png" "$workdir/before$round.png" && [ "$round" = 1 ] &&
        fail "the preedit alone changed the score"
    xdotool key Return
    sleep 0.5
    score_box "$workdir/after$round.png"
    differs "$workdir/before$round.png" "$workdir/after$round.png" ||
        fail "round $round: one Enter did not commit and score the answer"
done
differs "$workdir/after1.png" "$workdir/after2.png" || fail "the second answer did not score"

close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
