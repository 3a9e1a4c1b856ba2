#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# "このソフトの終了" in the middle of a game ends the program with status 0 after the close
# request has written the window's position.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
start_x_session

start_program "$program" "$2"
sleep 0.5

choose_menu_item "$window" 22 1  # 開始 > 標準単語
sleep 1.5
# タイピングの終了 is enabled now, so this is the second item.
choose_menu_item "$window" 136 2  # 終了 > このソフトの終了
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || { echo "exit status $exit_status" >&2; exit 1; }
grep -qx 'x=[-0-9]*' "$workdir/set.ini" || { echo "no position written" >&2; exit 1; }
