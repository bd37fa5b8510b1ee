#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds in the running game, through AT-SPI: every
# control named in Polish, the syllables as their own text, no word given away
# by the picture, and the syllable the keyboard highlights holding the focus.
# Usage: read_the_screen.py PID WORD SYLLABLE...
import subprocess
import sys
import time

import pyatspi
from screen_reader import fail, find_application, showing

pid = int(sys.argv[1])
word = sys.argv[2]
syllables = set(sys.argv[3:])

application = find_application(pid, "the game")
objects = showing(application)
if not objects:
    fail("nothing of the game is shown to the accessibility bus")

buttons = [o for o in objects if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
if not buttons:
    fail("no button reached the accessibility bus")
for button in buttons:
    if not button.name.strip():
        fail("a button has no name")
    if not button.description.endswith(")") or "(klawisz: " not in button.description:
        fail(f"the button {button.name!r} does not say its key: {button.description!r}")
    print(f"ok: button {button.name!r}, {button.description!r}")

labels = {o.name for o in objects if o.getRole() == pyatspi.ROLE_LABEL}
if not syllables <= labels:
    fail(f"the syllables {sorted(syllables - labels)} are not read as labels")
print(f"ok: the syllables read as {sorted(syllables)}")

images = [o for o in objects if o.getRole() == pyatspi.ROLE_IMAGE]
if [image.name for image in images] != ["Obrazek"]:
    fail(f"the picture reads as {[image.name for image in images]}, not 'Obrazek'")
for o in objects:
    if word in o.name.lower() or word in o.description.lower():
        fail(f"{o.getRoleName()} {o.name!r} gives the word away")
print("ok: the picture reads as 'Obrazek', and nothing says the word")

subprocess.run(["xdotool", "key", "Right"], check=True)
for _ in range(50):
    focused = [o for o in showing(application) if o.getState().contains(pyatspi.STATE_FOCUSED)]
    if focused and focused[-1].getRole() == pyatspi.ROLE_LABEL and focused[-1].name in syllables:
        print(f"ok: after the arrow key the syllable {focused[-1].name!r} holds the focus")
        sys.exit(0)
    time.sleep(0.1)
fail(f"after the arrow key the focus is on {[(o.getRoleName(), o.name) for o in focused]}")
