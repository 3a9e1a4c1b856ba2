#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The records window as a player and a screen reader find it: 記録 > 記録を見る opens a window
# of its own, a frame titled VESPRILL の記録, whose set and range choosers, summary, chart,
# tables and button are on the accessibility bus; Tab goes through them to the weakest
# phrases; Esc closes it and leaves the game open, and closing the game ends the program.
# VESPRILL_E2E_SHOTS=DIR keeps the screenshot to look at.
set -euo pipefail
if [ -z "${VESPRILL_TEST_SESSION_BUS:-}" ]; then
    VESPRILL_TEST_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"

start_x_session
start_accessibility_bus

scratch_dir workdir
cp "$program" "$(dirname "$program")"/vesprill-records*.so "$workdir/"
# Twelve rounds of 標準単語 (category 0), kept by the store itself.
"$(dirname "$program")/tests/records/records_fixture" "$workdir/records.sqlite" 0 12

cd "$2/sounds"
SDL_AUDIODRIVER=dummy "$workdir/vesprill" &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
sleep 0.5

choose_menu_item "$window" 98 1  # 記録 > 記録を見る
records=$(wait_for_window "VESPRILL の記録")
sleep 1
/usr/bin/python3 "$here/accessible_tree.py" "VESPRILL の記録" 20 descriptions >"$workdir/tree.txt"
echo "--- the records window's tree"
cat "$workdir/tree.txt"
# A combo box is named by the set it shows; its label names what it chooses.
for expected in "label: 問題内容" "combo box: 標準単語" "label: 期間" "combo box: すべて" \
    "label: グラフ" "combo box: 語数" \
    "push button: CSV に書き出す…" "table: 回の一覧" "table: 苦手な単語" \
    "label: 12 回　最高 16 語　平均 12.0 語　最近 10 回の平均 12.1 語" \
    ": 語数の推移 — 12 回　最高 16 語　平均 12.0 語　最近 10 回の平均 12.1 語"; do
    grep -qF "$expected" "$workdir/tree.txt" || fail "no '$expected' in the records window's tree"
done
# A window a screen reader lists among the program's windows, not a filler.
[ "$(head -n 1 "$workdir/tree.txt")" = "frame: VESPRILL の記録" ] ||
    fail "the records window is '$(head -n 1 "$workdir/tree.txt")', not a frame"
if [ -n "${VESPRILL_E2E_SHOTS:-}" ]; then
    mkdir -p "$VESPRILL_E2E_SHOTS"
    import -window "$records" "$VESPRILL_E2E_SHOTS/records_window.png"
fi

# Tab from part to part, each table once, to the weakest phrases. A table's current cell
# goes on saying it has the focus once the table has lost it: the part is the one of them
# that is not a cell.
focused=()
for _ in $(seq 7); do
    focused+=("$(/usr/bin/python3 "$here/focused_object.py" "VESPRILL の記録" |
        grep -v '^table cell: ' | sed -n 1p)")
    [ "${focused[-1]}" = "table: 苦手な単語" ] && break
    xdotool key Tab
    sleep 0.3
done
printf 'focus: %s\n' "${focused[@]}"
[ "${focused[-1]}" = "table: 苦手な単語" ] || fail "Tab never reached the weakest phrases"
[ "${focused[*]}" = "combo box: 標準単語 combo box: すべて combo box: 語数 push button: CSV に書き出す… table: 回の一覧 table: 苦手な単語" ] ||
    fail "Tab did not go through each part once, in order"

# Esc closes the records window and leaves the game as it was.
xdotool key Escape
for _ in $(seq 30); do
    xdotool search --onlyvisible --name "^VESPRILL の記録$" >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name "^VESPRILL の記録$" >/dev/null 2>&1 &&
    fail "Esc did not close the records window"
kill -0 "$pid" 2>/dev/null || fail "closing the records window ended the program"
xdotool search --name "^VESPRILL Ver1.0$" >/dev/null || fail "the game's window went too"
# A second choice shows it again.
choose_menu_item "$window" 98 1
wait_for_window "VESPRILL の記録" >/dev/null
close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
