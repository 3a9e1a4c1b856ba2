#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints "role: name" of each object that says it has the keyboard's focus in the window titled
TITLE, outermost first, as a screen reader would find them: a table and its current cell, for
example; nothing when none has it. Exits 1 when the window is not on the accessibility bus."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def nodes(node):
    yield node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from nodes(child)


def main():
    title = sys.argv[1]
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        program = desktop.get_child_at_index(index)
        if program is None:
            continue
        for child in range(program.get_child_count()):
            window = program.get_child_at_index(child)
            if window is None or window.get_name() != title:
                continue
            # States asked afresh, not as the library last heard them.
            window.clear_cache()
            for node in nodes(window):
                if node.get_state_set().contains(Atspi.StateType.FOCUSED):
                    print(f"{node.get_role_name()}: {node.get_name()}")
            return 0
    print(f"no window titled {title!r}", file=sys.stderr)
    return 1


sys.exit(main())
