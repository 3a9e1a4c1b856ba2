#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The window as a screen reader finds it on the accessibility bus (AT-SPI): before the first
# game there is no banner at all; once a set is chosen the banner is an image named after the
# set, and the frames, counters, phrase line and answer box keep their roles and names.
set -euo pipefail
# The bus lives in a D-Bus session of the test's own.
if [ -z "${VESPRILL_TEST_SESSION_BUS:-}" ]; then
    VESPRILL_TEST_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
program="$1"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/x_session.sh"

start_x_session
start_accessibility_bus
start_program "$program" "$2"
tree() { /usr/bin/python3 "$here/accessible_tree.py" "VESPRILL Ver1.0" 20 >"$1"; }

# The client area's part of the tree, which follows the menu bar's.
client_part() { sed -n '/^  filler: $/,$p' "$1"; }

tree "$workdir/before.txt"
echo "--- before a set is chosen"
cat "$workdir/before.txt"
grep -q 'image' "$workdir/before.txt" && fail "an image before the first game"
[ "$(client_part "$workdir/before.txt")" = "$(
    cat <<'TREE'
  filler: 
    panel: 入力単語数
      label: 0
    panel: 残り時間
      label: 60
    label: ［開始］から問題内容を選択してください
    text: 
TREE
)" ] || fail "the tree before the first game is not as expected"

choose_menu_item "$window" 22 2  # 開始 > 会話文
sleep 0.5
tree "$workdir/after.txt"
echo "--- after 会話文 is chosen"
cat "$workdir/after.txt"
# Reading the tree takes a while; the phrase line may have counted on meanwhile.
[ "$(client_part "$workdir/after.txt" | sed 's/^    label: [321]$/    label: (3, 2 or 1)/')" = "$(
    cat <<'TREE'
  filler: 
    image: 会話文
    panel: 入力単語数
      label: 0
    panel: 残り時間
      label: 60
    label: (3, 2 or 1)
    text: 
TREE
)" ] || fail "the tree after choosing 会話文 is not as expected"

close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || fail "exit status $exit_status"
