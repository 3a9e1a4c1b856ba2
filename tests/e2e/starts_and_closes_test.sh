#!/usr/bin/env bash
# The built program opens its window under a real window manager and a close request from the
# window manager ends it with status 0.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
start_x_session

workdir=$(mktemp -d)
trap '_x_cleanup; rm -rf "$workdir"' EXIT
cp "$program" "$workdir/vesprill"
cd "$2/sounds" 2>/dev/null || cd "$workdir"
SDL_AUDIODRIVER=dummy "$workdir/vesprill" &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || { echo "exit status $exit_status" >&2; exit 1; }
