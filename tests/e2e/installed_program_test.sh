#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs into a scratch prefix, starts the program the way a desktop does from its entry
# (its command line in its working directory), closes it, and finds set.ini beside the
# installed executable.
set -euo pipefail
program="$1"
build_dir="$(dirname "$program")"
source "$(dirname "$0")/x_session.sh"

scratch_dir prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

entry="$prefix/share/applications/io.vesprill.Vesprill.desktop"
desktop-file-validate "$entry"
appstreamcli validate --no-net "$prefix/share/metainfo/io.vesprill.Vesprill.metainfo.xml" >/dev/null
[ -f "$prefix/share/man/man6/vesprill.6" ] || { echo "no manual page" >&2; exit 1; }
for size in 32x32 128x128; do
    [ -f "$prefix/share/icons/hicolor/$size/apps/io.vesprill.Vesprill.png" ] ||
        { echo "no $size icon" >&2; exit 1; }
done

field() { sed -n "s/^$1=//p" "$entry"; }
exec_line=$(field Exec)
workdir=$(field Path)
wm_class=$(field StartupWMClass)
[ "$workdir" = "$prefix/lib/vesprill" ] || { echo "Path=$workdir" >&2; exit 1; }
[ "$exec_line" = "\"$prefix/bin/vesprill\"" ] || { echo "Exec=$exec_line" >&2; exit 1; }

start_x_session
# The entry's command is the launcher's quoted path, with no field codes.
command=$(eval "printf '%s' $exec_line")
(cd "$workdir" && SDL_AUDIODRIVER=dummy exec "$command") &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\"" ||
    { echo "WM_CLASS does not name $wm_class: $(xprop -id "$window" WM_CLASS)" >&2; exit 1; }
close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || { echo "exit status $exit_status" >&2; exit 1; }

grep -qx '\[xy\]' "$workdir/set.ini" || { echo "no set.ini beside the program" >&2; exit 1; }

# The launcher in bin/ reaches the same folder from anywhere.
(cd / && SDL_AUDIODRIVER=dummy exec "$prefix/bin/vesprill") &
pid=$!
window=$(wait_for_window "VESPRILL Ver1.0")
close_window "$window"
wait_for_exit "$pid"
[ "$exit_status" = 0 ] || { echo "launcher: exit status $exit_status" >&2; exit 1; }
