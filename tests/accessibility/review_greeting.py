# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the greeting of today's review through the AT-SPI tree, as a screen reader would: the
program has just started on a record whose facts are due, and says how many wait, with its two
buttons; Review Them asks a due fact, read in words."""

import re
import time

from reader_support import application, check, find, finish, pump


def appears(app, matches, within=10.0):
    """The record opens after the first window shows, and the greeting once it is open."""
    end = time.time() + within
    while time.time() < end:
        found = find(app, matches)
        if found is not None:
            return found
        pump(0.2)
    return None


def button(app, name):
    return find(app, lambda a: a.getRoleName() == "push button" and a.name == name)


app = application()
# The drills before: 2 X 1 right at once, 2 X 2 wrong then practised, and the twenty facts of
# Division, Numbers 1 - 5, each right at once: each due two days on. The review asks ten of the
# twenty-two, the operations taking turns, the one with most facts in it first.
greeting = appears(app, lambda a: a.getRoleName() == "label" and a.name.startswith("Welcome back!"))
check(greeting is not None and greeting.name == "Welcome back! Today's review: 10 facts.",
      f"the greeting is read: {greeting.name if greeting else None!r}")
check(button(app, "Review Them") is not None, "the button Review Them is read")
check(button(app, "Not Now") is not None, "the button Not Now is read")

review = button(app, "Review Them")
if review is not None:
    review.queryAction().doAction(0)
    question = appears(app, lambda a: a.getRoleName() == "panel" and re.fullmatch(r"\d+ divided by [1-5]", a.name))
    check(question is not None, "Review Them asks a due fact, read in words")

finish()
