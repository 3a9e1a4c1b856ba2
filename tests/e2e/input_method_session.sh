# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by end-to-end tests that type through a real input method, after x_session.sh:
#
#   start_anthy DIR   starts ibus with the Anthy engine, keeping its state in DIR; stopped
#                     when the test's shell exits
#   wait_for_phrase ID waits until the window's phrase line shows a phrase of a few
#                     characters after the count-in
#   score_box ID FILE writes the window's score box as PNG
#   differs A B       succeeds when the two pictures differ in any pixel
#   at_midnight_utc CMD... runs CMD with the wall clock frozen at 2020-01-01 00:00 UTC
#                     (libfaketime), so that the phrases' seed is 0; monotonic time, which
#                     the timers use, stays real

_im_fail() {
    echo "$*" >&2
    exit 1
}

start_anthy() {
    command -v ibus-daemon >/dev/null || _im_fail "ibus is not installed (scripts/setup.sh)"
    [ -x /usr/libexec/ibus-engine-anthy ] ||
        _im_fail "ibus-anthy is not installed (scripts/setup.sh)"
    trap 'ibus exit >/dev/null 2>&1 || true; _x_cleanup' EXIT
    # ibus keeps its bus address and registry under the home folder; Anthy's engine is a
    # Python program that needs Debian's python3, not whichever one comes first on PATH.
    export HOME="$1/home" XDG_CONFIG_HOME="$1/home/.config"
    export XDG_CACHE_HOME="$1/home/.cache" PATH="/usr/bin:/bin:$PATH"
    mkdir -p "$HOME"
    ibus-daemon --daemonize --cache=refresh --xim --panel=disable --config=disable \
        --emoji-extension=disable
    local _
    for _ in $(seq 150); do
        # "ibus engine NAME" reports failure even when it succeeds; ask what is set instead.
        ibus engine anthy >/dev/null 2>&1 || true
        if [ "$(ibus engine 2>/dev/null)" = anthy ]; then
            return 0
        fi
        sleep 0.2
    done
    _im_fail "ibus did not start the Anthy engine"
}

# A copy of the program, with the records' module, on the own phrases given (phrases.txt's
# text), started from the sounds of SOURCE_ROOT and typed into through ibus with Anthy; sets
# workdir, pid and window.
start_own_words_program() {  # PROGRAM SOURCE_ROOT PHRASES_TEXT
    scratch_dir workdir
    cp "$1" "$(dirname "$1")"/vesprill-records*.so "$workdir/"
    printf '%s' "$3" >"$workdir/phrases.txt"
    start_anthy "$workdir"
    cd "$2/sounds"
    QT_IM_MODULE=ibus SDL_AUDIODRIVER=dummy "$workdir/vesprill" &
    pid=$!
    window=$(wait_for_window "VESPRILL Ver1.0")
    sleep 0.5
}

# 開始 > 自分の単語 chosen and its first phrase on the line, Anthy in hiragana; sets started
# (the game's start in $SECONDS) and top (the client area's top in the window).
start_own_words_game() {
    choose_menu_item "$window" 22 4
    started=$SECONDS
    wait_for_phrase "$window"
    top=$(_im_client_top "$window")
    # Anthy starts in Latin input; two steps round its modes bring hiragana.
    xdotool key ctrl+comma ctrl+comma
    sleep 0.3
}

# The client area's top inside the window, below the menu bar.
_im_client_top() {
    local height
    height=$(xwininfo -id "$1" | sed -n 's/^ *Height: //p')
    echo $((height - 312))
}

# How wide the phrase line's lime text is: the prompt fills the line, a count-in digit is a
# few pixels wide, and a phrase of a few characters lies between.
_im_text_width() {
    import -window "$1" -crop "400x25+0+$(($(_im_client_top "$1") + 240))" png:- |
        convert - -fuzz 20% -fill black +opaque '#00ff00' -trim -format '%w' info:
}

wait_for_phrase() {
    local width=0 _
    for _ in $(seq 100); do
        width=$(_im_text_width "$1")
        [ "$width" -gt 40 ] && [ "$width" -lt 300 ] && return 0
        sleep 0.1
    done
    _im_fail "no phrase after the count-in (the text is $width pixels wide)"
}

score_box() {
    import -window "$1" -crop "54x55+144+$(($(_im_client_top "$1") + 168))" "$2"
}

at_midnight_utc() {
    local lib=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
    [ -r "$lib" ] || _im_fail "libfaketime is not installed (scripts/setup.sh)"
    # The sanitizer build insists on coming first among the preloaded libraries.
    TZ=UTC FAKETIME="2020-01-01 00:00:00" DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$lib" \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" exec "$@"
}

differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]; }
