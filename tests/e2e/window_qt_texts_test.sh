#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Qt's own texts in Japanese under a locale that is not, as a player meets them: the records
# window's CSV save dialog and its question before a file is replaced, found on the
# accessibility bus by their Japanese names, and the answer box's right-click menu.
# VESPRILL_E2E_SHOTS=DIR keeps a screenshot of each to look at.
set -euo pipefail
if [ -z "${VESPRILL_TEST_SESSION_BUS:-}" ]; then
    VESPRILL_TEST_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"
[ -e /usr/share/qt6/translations/qtbase_ja.qm ] ||
    fail "qtbase_ja.qm missing: qt6-translations-l10n (scripts/setup.sh)"

start_x_session
start_accessibility_bus

scratch_dir workdir
cp "$program" "$(dirname "$program")"/vesprill-records*.so "$workdir/"
"$(dirname "$program")/tests/records/records_fixture" "$workdir/records.sqlite" 0 12
# The save dialog offers vesprill-records.csv in the home folder; one is there already.
export HOME="$workdir/home"
mkdir -p "$HOME"
echo "kept" >"$HOME/vesprill-records.csv"

shot() {
    if [ -n "${VESPRILL_E2E_SHOTS:-}" ]; then
        mkdir -p "$VESPRILL_E2E_SHOTS"
        screenshot "$VESPRILL_E2E_SHOTS/$1"
    fi
}
find_object() {
    /usr/bin/python3 "$here/accessible_find.py" "$1" "$2" "${3:-10}" ||
        fail "no $1 '$2' on the screen"
}

cd "$2/sounds"
LANG=C.UTF-8 LC_ALL=C.UTF-8 SDL_AUDIODRIVER=dummy "$workdir/vesprill" &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
sleep 0.5

# The answer box's own menu, opened with the right button. A click as quick as xdotool's own
# can be lost under load; a player's button stays down a while.
xdotool mousemove --window "$window" 200 300 mousedown 3
sleep 0.3
xdotool mouseup 3
sleep 1
# Qt puts no line edit's menu on the accessibility bus: its captions are read from the widget
# in the offscreen tests, and here seen in the screenshot.
shot answer_box_menu.png
xdotool key Escape

choose_menu_item "$window" 98 1  # 記録 > 記録を見る
wait_for_window "VESPRILL の記録" 60 >/dev/null
read -r x y < <(find_object "push button" "CSV に書き出す…")
xdotool mousemove "$x" "$y" click 1
dialog=$(wait_for_window "CSV に書き出す" 60)
sleep 1
shot csv_save_dialog.png
find_object "push button" "キャンセル" >/dev/null
find_object "label" "ファイル名(N):" >/dev/null

# The name offered is the file already there: Enter asks before replacing it.
xdotool key --window "$dialog" Return
read -r x y < <(find_object "push button" "いいえ(N)")
sleep 0.5
shot csv_overwrite_question.png
find_object "push button" "はい(Y)" >/dev/null
xdotool mousemove "$x" "$y" click 1
sleep 0.5
[ "$(cat "$HOME/vesprill-records.csv")" = kept ] || fail "the file was replaced after いいえ"
xdotool key --window "$dialog" Escape
for _ in $(seq 100); do
    xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable || break
    sleep 0.1
done
xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable && fail "the save dialog stayed open"

close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
