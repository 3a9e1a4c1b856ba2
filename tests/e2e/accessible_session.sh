# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Run as: dbus-run-session -- bash accessible_session.sh PROGRAM CAPTION TEXT_FILE
# Starts the accessibility bus, then the program with Qt's accessibility bridge on, and writes
# the labels of the first alert box captioned CAPTION to TEXT_FILE while the program runs.
# Ends with the program's exit status as soon as the program ends.
set -uo pipefail
program="$1" caption="$2" text_file="$3"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
# The bridge looks for the bus once, at start-up.
for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
(
    /usr/bin/python3 "$(dirname "$0")/alert_text.py" "$caption" 20 >"$text_file.part" 2>&1 &&
        mv "$text_file.part" "$text_file"
) &
reader=$!
status=0
wait "$pid" || status=$?
# A program that ended without the box leaves the reader nothing to wait for.
kill "$reader" "$launcher" 2>/dev/null
wait 2>/dev/null
exit "$status"
