#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints "role: name" of each object that says it has the keyboard's focus in the window titled
TITLE, outermost first, as a screen reader would find them: a table and its current cell, for
example; nothing when none has it. Exits 1 when the window is not on the accessibility bus."""
import sys

from atspi_nodes import Atspi, nodes, windows_titled


def main():
    title = sys.argv[1]
    for window in windows_titled(title):
        # States asked afresh, not as the library last heard them.
        window.clear_cache()
        for node in nodes(window):
            if node.get_state_set().contains(Atspi.StateType.FOCUSED):
                print(f"{node.get_role_name()}: {node.get_name()}")
        return 0
    print(f"no window titled {title!r}", file=sys.stderr)
    return 1


sys.exit(main())
