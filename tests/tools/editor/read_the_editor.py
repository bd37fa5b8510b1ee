#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The editor as a screen reader finds it, through AT-SPI: every button says
# what it does, the filter "tylko do uzupełnienia" leaves the words to
# complete, and a problem line chosen chooses its recording in the list.
# Usage: read_the_editor.py PID
import os
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app"))
from screen_reader import fail, find_application, showing  # noqa: E402

pid = int(sys.argv[1])


def one(objects, role, name=None):
    for o in objects:
        if o.getRole() == role and (name is None or o.name == name):
            return o
    fail(f"no {pyatspi.Role(role)} {name!r}")


def words(application):
    tree = one(showing(application), pyatspi.ROLE_TREE, "Obrazki i ich nagrania")
    return [c.name for c in tree if c is not None and c.getRole() == pyatspi.ROLE_TABLE_CELL]


def wait_for(condition, what):
    for _ in range(50):
        if condition():
            return
        time.sleep(0.1)
    fail(what)


application = find_application(pid, "the editor")
objects = showing(application)
buttons = [o for o in objects if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
if len(buttons) < 12:
    fail(f"only {len(buttons)} buttons reached the accessibility bus")
for button in buttons:
    if not button.name.strip() or not button.description.strip():
        fail(f"the button {button.name!r} does not say what it does")
print(f"ok: every one of {len(buttons)} buttons says what it does")

cells = words(application)
if "lody (lo-dy)" not in cells or "banan (ba-nan)" not in cells:
    fail(f"the list reads {cells}")
if cells.index("banan (ba-nan)") > cells.index("lody (lo-dy)"):
    fail(f"the word to complete is not first: {cells}")
box = one(objects, pyatspi.ROLE_CHECK_BOX, "tylko do uzupełnienia")
box.queryAction().doAction(0)
wait_for(lambda: "lody (lo-dy)" not in words(application), f"the filter left {words(application)}")
if "banan (ba-nan)" not in words(application):
    fail("the filter hid the word to complete")
print("ok: the word to complete comes first, and the filter leaves it alone")

# The filter built the list anew: what was read before is gone.
problems = one(showing(application), pyatspi.ROLE_LIST, "Problemy katalogu")
lines = [c.name for c in problems]
broken = [i for i, line in enumerate(lines) if line.endswith("Sylaby/ba.wav: nagranie nie daje się odczytać: "
                                                             "to nie jest poprawny plik WAV")]
if not broken:
    fail(f"the problem lines read {lines}")
# The line clicked where the screen reader says it is.
line = [c for c in problems][broken[0]]
box = line.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 4), str(box.y + box.height // 2), "click", "1"],
               check=True)


def chosen():
    tree = one(showing(application), pyatspi.ROLE_TREE, "Obrazki i ich nagrania")
    return [c.name for c in tree if c is not None and c.getState().contains(pyatspi.STATE_SELECTED)]


wait_for(lambda: "sylaba: Sylaby/ba.wav" in chosen(), f"the problem line chose {chosen()}")
print("ok: the problem line chooses its recording")
