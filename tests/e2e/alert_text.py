#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Waits for an alert box with the given caption in any program on the accessibility bus and
prints the text of its labels, one a line. Exits 1 when none shows up in time."""
import sys
import time

import gi

from atspi_nodes import Atspi, nodes, programs


def find_alert(caption):
    for program in programs():
        for node in nodes(program):
            if node.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG) and node.get_name() == caption:
                return node
    return None


def main():
    caption, seconds = sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 10
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            alert = find_alert(caption)
        except gi.repository.GLib.Error:
            alert = None
        if alert is not None:
            for node in nodes(alert):
                if node.get_role() == Atspi.Role.LABEL and node.get_name():
                    print(node.get_name())
            return 0
        time.sleep(0.1)
    print(f"no alert captioned {caption!r} within {seconds}s", file=sys.stderr)
    return 1


sys.exit(main())
