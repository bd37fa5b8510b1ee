# SPDX-FileCopyrightText: 2026 Brelonka developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the scripts that read a running program as a screen reader does share:
# finding the program on the accessibility bus and what it shows there.
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find_application(pid, what):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for application in desktop:
            try:
                if application is not None and application.get_process_id() == pid:
                    return application
            except Exception:
                pass
        time.sleep(0.1)
    fail(f"{what} never appeared on the accessibility bus")


def showing(node):
    """Every object a screen reader can reach: shown, with its parents."""
    found = []
    for child in node:
        if child is not None and child.getState().contains(pyatspi.STATE_SHOWING):
            found.append(child)
            found.extend(showing(child))
    return found
