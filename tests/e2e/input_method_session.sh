# Sourced by end-to-end tests that type through a real input method, after x_session.sh:
#
#   start_anthy DIR   starts ibus with the Anthy engine, keeping its state in DIR; stopped
#                     when the test's shell exits
#   score_box ID FILE writes the window's score box as PNG
#   differs A B       succeeds when the two pictures differ in any pixel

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

score_box() {
    local height top
    height=$(xwininfo -id "$1" | sed -n 's/^ *Height: //p')
    top=$((height - 312))
    import -window "$1" -crop "54x55+144+$((top + 168))" "$2"
}

differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]; }
