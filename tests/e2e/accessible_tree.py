#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints the accessible tree of the window titled TITLE as the accessibility bus gives it to a
screen reader: one "role: name" line per object, indented two blanks a level, and with a third
argument "descriptions" the object's description after " — " where it has one. Waits up to
SECONDS for the window; exits 1 when it does not show up."""
import sys
import time

import gi

from atspi_nodes import windows_titled


def find_window(title):
    return next(windows_titled(title), None)


def lines(node, descriptions, depth=0):
    line = "  " * depth + f"{node.get_role_name()}: {node.get_name()}"
    if descriptions and node.get_description():
        line += f" — {node.get_description()}"
    yield line
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from lines(child, descriptions, depth + 1)


def main():
    title, seconds = sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 10
    descriptions = len(sys.argv) > 3 and sys.argv[3] == "descriptions"
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            window = find_window(title)
            if window is not None:
                print("\n".join(lines(window, descriptions)))
                return 0
        except gi.repository.GLib.Error:
            pass
        time.sleep(0.1)
    print(f"no window titled {title!r} within {seconds}s", file=sys.stderr)
    return 1


sys.exit(main())
