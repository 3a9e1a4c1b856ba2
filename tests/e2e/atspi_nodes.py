# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the end-to-end tests' readers of the accessibility bus share: the programs on it, their
top-level windows, and every object below a node, as a screen reader walks them."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401  (the readers take Atspi from here)


def programs():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        program = desktop.get_child_at_index(index)
        if program is not None:
            yield program


def windows_titled(title):
    for program in programs():
        for index in range(program.get_child_count()):
            window = program.get_child_at_index(index)
            if window is not None and window.get_name() == title:
                yield window


def nodes(node):
    yield node
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from nodes(child)
