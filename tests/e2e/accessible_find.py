#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Waits up to SECONDS for an object with the given role and name (as "role: name" in
accessible_tree.py) in any program on the accessibility bus, popups and dialogs included, and
prints the centre of it on the screen as "X Y". Exits 1, printing every "role: name" there is,
when none shows up in time."""
import sys
import time

import gi

from atspi_nodes import Atspi, nodes, programs


def every_node():
    for program in programs():
        yield from nodes(program)


def main():
    role, name = sys.argv[1], sys.argv[2]
    seconds = float(sys.argv[3]) if len(sys.argv) > 3 else 10
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            for node in every_node():
                if node.get_role_name() == role and node.get_name() == name:
                    box = node.get_extents(Atspi.CoordType.SCREEN)
                    print(box.x + box.width // 2, box.y + box.height // 2)
                    return 0
        except gi.repository.GLib.Error:
            pass
        time.sleep(0.2)
    print(f"no {role}: {name!r} within {seconds}s; there are:", file=sys.stderr)
    try:
        for node in every_node():
            print(f"  {node.get_role_name()}: {node.get_name()}", file=sys.stderr)
    except gi.repository.GLib.Error:
        pass
    return 1


sys.exit(main())
