#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program opens its window under a real window manager and a close request from the
# window manager ends it with status 0.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
start_x_session

start_program "$program" "$2"
close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || { echo "exit status $exit_status" >&2; exit 1; }
