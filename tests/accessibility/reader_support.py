# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen-reader tests share: the accessibility bus's events pumped, the checks counted,
and the program's tree searched."""

import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
checks = 0


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        context.iteration(False)
        time.sleep(0.01)


def check(condition, what):
    global checks
    checks += 1
    if not condition:
        failures.append(what)
        print("FAILED:", what)


def finish():
    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


def find(root, matches):
    """The first object under `root` that `matches`, or None. A window may close while its tree is
    read (the choice screen goes as the greeting comes): what vanished meanwhile matches nothing,
    and a caller that waits for something reads the tree again."""
    if root is None:
        return None
    try:
        if matches(root):
            return root
        children = list(root)
    except GLib.GError:
        return None
    for child in children:
        found = find(child, matches)
        if found is not None:
            return found
    return None


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Numbrio":
                return app
        pump(0.1)
    sys.exit("Numbrio never appeared on the accessibility bus")
