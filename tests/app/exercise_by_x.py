#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One of the exercises "Policz sylaby", "Pierwsza sylaba" and "Co słyszysz?"
# played on the running game to three solved words, by the keys or by the
# mouse, as a child who does not know the answers plays: a wrong answer is
# learnt from (the pictures greyed, the syllables lit in the frame) and the
# next one tried. What the game shows is read as a screen reader reads it;
# a picture to choose must be named by its place, never by its word.
# Usage: exercise_by_x.py PID count|first|blend keys|mouse
import re
import subprocess
import sys
import time

import pyatspi
from screen_reader import fail, find_application, showing

pid = int(sys.argv[1])
exercise, way = sys.argv[2], sys.argv[3]
NUMBER_NAMES = ["Jedna sylaba", "Dwie sylaby", "Trzy sylaby", "Cztery sylaby", "Pięć sylab", "Sześć sylab"]
application = find_application(pid, "the game")


def objects(role):
    return [o for o in showing(application) if o.getRole() == role]


def enabled(o):
    return o.getState().contains(pyatspi.STATE_ENABLED)


def next_button():
    buttons = [o for o in objects(pyatspi.ROLE_PUSH_BUTTON) if o.name == "Następny wyraz"]
    return buttons[0] if buttons else None


def solved():
    button = next_button()
    return button is not None and enabled(button)


def centre(o):
    e = o.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2, e


def click(o):
    x, y, _ = centre(o)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def wait_for(condition, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def pictures():
    """The pictures to choose among, by their place: only their places name them."""
    found = {}
    for o in showing(application):
        m = re.fullmatch(r"Obrazek (\d) z (\d)", o.name or "")
        if m:
            found[int(m.group(1))] = (o, int(m.group(2)))
    return found


def choose_picture():
    for _ in range(50):
        shown = pictures()
        if len(shown) >= 3:
            break
        time.sleep(0.1)
    else:
        fail(f"no three pictures to choose among: {[o.name for o in showing(application)]}")
    count = next(iter(shown.values()))[1]
    if count not in (3, 4) or sorted(shown) != list(range(1, count + 1)):
        fail(f"the pictures are named {sorted(shown)} of {count}")
    tries = 0
    while not solved():
        tries += 1
        if tries > count:
            fail(f"{count} pictures tried and the word is not found")
        if way == "keys":
            key("space")  # the first press rings a picture, each next chooses
            if tries == 1:
                key("space")
        else:
            untried = [o for n, (o, _) in sorted(pictures().items()) if enabled(o)]
            click(untried[0])
        if wait_for(solved, 1.5):
            break
        time.sleep(1.0)  # the wrong sound, then what to choose by again


def syllables_in_frame(frame_top):
    # The split view's dashes and the spacing label are no syllables.
    return [o for o in objects(pyatspi.ROLE_LABEL)
            if centre(o)[1] > frame_top and (o.name or "").strip(" -") and "●" not in o.name]


def count_syllables():
    numbers = {o.name: o for o in objects(pyatspi.ROLE_PUSH_BUTTON) if o.name in NUMBER_NAMES}
    if len(numbers) != 6:
        fail(f"the number buttons are {sorted(numbers)}")
    picture = [o for o in showing(application) if o.name == "Obrazek"][0]
    frame_top = centre(numbers[NUMBER_NAMES[5]])[2].y + centre(numbers[NUMBER_NAMES[5]])[2].height
    answer = 1
    for _ in range(3):
        if way == "keys":
            key(str(answer))
        else:
            for _ in range(answer):
                click(picture)
            # The taps are marked in the frame: a touch there gives them.
            if not wait_for(lambda: any("●" in (o.name or "") for o in objects(pyatspi.ROLE_LABEL)), 3):
                fail("the taps on the picture are not marked in the frame")
            click([o for o in objects(pyatspi.ROLE_LABEL) if "●" in (o.name or "")][0])
        # Each syllable said as it is shown, then the word done or answered again.
        if wait_for(solved, 8):
            return
        shown = syllables_in_frame(frame_top)
        if not shown:
            fail("a wrong count showed no syllables in the frame")
        answer = len(shown)
    fail("three answers and the word is not counted")


for word in range(3):
    if not wait_for(lambda: next_button() is not None and not solved(), 10):
        fail(f"word {word + 1} never started")
    time.sleep(1.2)  # what the word starts with is said
    if exercise == "count":
        count_syllables()
    else:
        choose_picture()
    print(f"ok: word {word + 1} of {exercise} solved by the {way}")
    if way == "keys":
        key("Return")
    else:
        click(next_button())
    time.sleep(0.5)
