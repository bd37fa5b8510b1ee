#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# "Znajdź sylabę" played with the mouse on the running game, in a folder
# without recordings: the syllables are found where a screen reader says they
# lie, clicked with the X server's pointer, and the null sink is listened to.
# The first syllable is heard at the word's start, a wrong one when clicked,
# and the word is solved by clicking its syllables in order.
# Usage: find_by_mouse.py PID WORD SYLLABLE...
import array
import subprocess
import sys
import time

import pyatspi
from screen_reader import fail, find_application, showing

pid = int(sys.argv[1])
word = sys.argv[2]
syllables = sys.argv[3:]
RATE = 22050


def labels():
    return {o.name: o for o in showing(application) if o.getRole() == pyatspi.ROLE_LABEL}


def loud_ms(action, seconds):
    """How long the null sink was loud while the action ran and after it,
    in 10 ms blocks: the voice's syllable lasts a few hundred, a beep less."""
    recorder = subprocess.Popen(
        ["parec", "-d", "nullspk.monitor", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1"],
        stdout=subprocess.PIPE)
    time.sleep(0.5)  # the recorder connects before anything is played
    action()
    time.sleep(seconds)
    recorder.terminate()
    raw = recorder.communicate()[0]
    samples = array.array("h", raw[: len(raw) // 2 * 2])
    block = RATE // 100
    return 10 * sum(1 for at in range(0, len(samples) - block, block)
                    if max(abs(s) for s in samples[at:at + block]) > 3000)


def click(name):
    extents = labels()[name].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


application = find_application(pid, "the game")
for _ in range(50):
    if set(syllables) <= set(labels()):
        break
    time.sleep(0.1)
else:
    fail(f"the syllables {syllables} are not on the board: {sorted(labels())}")

wrong = next(s for s in syllables if s != syllables[0])
ms = loud_ms(lambda: click(wrong), 1.5)
if ms < 150:
    fail(f"the wrong syllable {wrong!r} clicked was heard for {ms} ms, not said in the voice")
print(f"ok: {wrong!r} clicked first is said in the voice ({ms} ms)")


def find_all():
    for syllable in syllables:
        click(syllable)
        time.sleep(1.2)  # the next syllable is said after the delay


ms = loud_ms(find_all, 2.5)
for _ in range(50):
    if word in labels():
        break
    time.sleep(0.1)
else:
    fail(f"the syllables clicked in order did not make {word!r}: {sorted(labels())}")
if ms < 300:
    fail(f"while the word was found only {ms} ms were heard")
print(f"ok: {word!r} found by clicking {syllables} in order, heard for {ms} ms")
