# SPDX-License-Identifier: GPL-3.0-or-later
"""Works Numbrio through the AT-SPI tree, as a screen reader and its user would, and checks
that every control has a sensible name and that each change a child must hear of is announced:
the new question, the clock, and every message."""

import re
import sys
import time

import pyatspi
from gi.repository import GLib

events = []
failures = []
checks = 0


def on_event(event):
    try:
        events.append((event.type, event.source.getRoleName(), event.source.name))
    except Exception:  # the source may be gone already
        pass


KINDS = ("object:property-change:accessible-name", "window:activate", "object:state-changed:showing",
         "object:state-changed:checked")


def listen():
    for kind in KINDS:
        pyatspi.Registry.registerEventListener(on_event, kind)


def stop_listening():
    for kind in KINDS:
        pyatspi.Registry.deregisterEventListener(on_event, kind)


listen()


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


def find(root, matches):
    if root is None:
        return None
    if matches(root):
        return root
    for child in root:
        found = find(child, matches)
        if found is not None:
            return found
    return None


def walk(root):
    yield root
    for child in root:
        if child is not None:
            yield from walk(child)


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Numbrio":
                return app
        pump(0.1)
    sys.exit("Numbrio never appeared on the accessibility bus")


def named(app, name, roles=("push button", "radio button")):
    control = find(app, lambda a: a.name == name and a.getRoleName() in roles)
    if control is None:
        sys.exit(f"no control named {name!r}")
    return control


def press(app, name):
    named(app, name).queryAction().doAction(0)
    pump(0.4)


def answer(app, text):
    named(app, "Your answer", ("text",)).queryEditableText().setTextContents(text)
    press(app, "Enter Answer")


def heard(matches, within=5.0):
    end = time.time() + within
    while time.time() < end:
        if any(matches(*event) for event in events):
            return True
        pump(0.05)
    return False


def alert_saying(app, text):
    """The message box that says `text`, once it has been announced as an alert (shown or
    activated: without a window manager the activation may come late or not at all)."""
    announced = heard(lambda kind, role, name: kind in ("window:activate", "object:state-changed:showing")
                      and role == "alert")
    box = find(app, lambda a: a.getRoleName() == "alert" and find(a, lambda b: b.name == text) is not None)
    return box if announced else None


def until_heard(app):
    """Qt sends only the events that readers listen for, and learns of a listener registered while
    its own bridge starts only by chance; so the reader registers again until a choice it makes is
    heard, as a reader started after the program would."""
    for choice in ("Addition", "Subtraction") * 3:
        stop_listening()
        listen()
        events.clear()
        press(app, choice)
        if heard(lambda kind, role, name: kind == "object:state-changed:checked" and name == choice, within=2):
            return
    sys.exit("the program's events never reached the reader")


def expect_every_control_named(app, screen):
    for node in walk(app):
        role = node.getRoleName()
        if role in ("push button", "radio button", "text", "label", "panel"):
            check(node.name.strip() != "", f"{screen}: a {role} has no name")


def dismiss(box):
    named(box, "OK").queryAction().doAction(0)
    pump(0.4)


app = application()
until_heard(app)
expect_every_control_named(app, "choice")

press(app, "Multiplication")
press(app, "Next")
expect_every_control_named(app, "setup")
press(app, "Numbers 1 - 5")
press(app, "In Order")
press(app, "Start")
expect_every_control_named(app, "drill")

question = find(app, lambda a: a.getRoleName() == "panel" and a.name == "2 times 1")
check(question is not None, "the question is named in words: 2 times 1")
numbers = [a.name for a in walk(app) if a.getRoleName() == "label" and a.name in ("2", "X", "1")]
check(numbers == ["2", "X", "1"], f"the number labels read their own text, not {numbers}")
box = named(app, "Your answer", ("text",))
check(box.description == "2 times 1", "the answer box carries the question")

events.clear()
answer(app, "2")
check(heard(lambda kind, role, name: role == "panel" and name == "2 times 2"), "the next question is announced")

check(heard(lambda kind, role, name: role == "label" and re.fullmatch(r"\d+ minutes? \d+ seconds?", name)),
      "the clock reads as a time")

events.clear()
answer(app, "9")
message = alert_saying(app, "Try Again!")
check(message is not None, "a wrong answer is announced: Try Again!")
if message is not None:
    dismiss(message)

events.clear()
answer(app, "")
message = alert_saying(app, "You need to enter a number!")
check(message is not None, "an empty answer is announced: You need to enter a number!")
if message is not None:
    dismiss(message)

press(app, "Exit")
result = find(app, lambda a: a.getRoleName() == "label" and a.name.startswith("It took you"))
check(result is not None and "1 extra try" in result.name, "the results are read out")
missed = find(app, lambda a: a.getRoleName() == "label" and a.name == "2 times 2 is 4")
check(missed is not None, "the fact missed is read in words: 2 times 2 is 4")

events.clear()
press(app, "Practise These")
check(heard(lambda kind, role, name: role == "panel" and name == "2 times 2"), "the practice round asks it again")
answer(app, "4")
result = find(app, lambda a: a.getRoleName() == "label" and a.name.startswith("It took you"))
check(result is not None and "0 extra tries" in result.name, "the clean practice round is read out")

print(f"{checks - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
