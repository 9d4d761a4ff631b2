# SPDX-License-Identifier: GPL-3.0-or-later
"""Works Numbrio through the AT-SPI tree, as a screen reader and its user would, and checks
that every control has a sensible name and that each change a child must hear of is announced:
the new question, the clock, and every message."""

import re
import sys
import time

import pyatspi

from reader_support import application, check, find, finish, pump

events = []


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


def walk(root):
    yield root
    for child in root:
        if child is not None:
            yield from walk(child)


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


# --- The Progress window, read after a whole drill that its chart can show ---

focus_heard = []
FOCUS_KINDS = ("focus:", "object:state-changed:focused")
KEYS = {"p": 0x70, "Tab": 0xff09, "Left": 0xff51, "Right": 0xff53, "Down": 0xff54, "Escape": 0xff1b}
SHIFT, ALT = 1, 8  # X modifier masks


def on_focus(event):
    try:
        if event.type == "focus:" or event.detail1 == 1:
            focus_heard.append((event.source.getRoleName(), event.source.name, event.source))
    except Exception:  # the source may be gone already
        pass


def key(name, modifiers=0):
    """Types a key as the user would, through the X server, with modifiers held."""
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_LOCKMODIFIERS)
    pyatspi.Registry.generateKeyboardEvent(KEYS[name], None, pyatspi.KEY_SYM)
    if modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifiers, None, pyatspi.KEY_UNLOCKMODIFIERS)
    pump(0.3)


def focus_moves_to(name, role=None, within=3.0):
    """The object whose focus was announced with that name (a text, or a pattern the whole name
    matches) and role, as a reader speaks it."""
    end = time.time() + within
    while time.time() < end:
        for heard_role, heard_name, source in focus_heard:
            named = name.fullmatch(heard_name) if isinstance(name, re.Pattern) else heard_name == name
            if named and role in (None, heard_role):
                return source
        pump(0.05)
    print("  focus heard:", [(r, n) for r, n, _ in focus_heard])
    return None


def press_key_to(name, role, key_name, modifiers=0, times=1):
    focus_heard.clear()
    for _ in range(times):
        key(key_name, modifiers)
    return focus_moves_to(name, role)


def play_whole_division(app):
    """Division, numbers 1 - 5, every answer right: a finished drill for the chart, of facts the
    drill above never asked."""
    press(app, "Start Over")
    press(app, "Division")
    press(app, "Next")
    press(app, "Numbers 1 - 5")
    press(app, "Start")
    for _ in range(40):
        question = find(app, lambda a: a.getRoleName() == "panel" and re.fullmatch(r"\d+ divided by \d+", a.name))
        if question is None:
            break
        dividend, divisor = (int(n) for n in question.name.split(" divided by "))
        answer(app, str(dividend // divisor))
    result = find(app, lambda a: a.getRoleName() == "label" and a.name.startswith("It took you"))
    check(result is not None and "0 extra tries" in result.name, "a whole division drill is played and read out")
    press(app, "Start Over")


def progress_window(app):
    return find(app, lambda a: a.name == "Progress" and a.getRoleName() in ("filler", "frame", "dialog")
                and a.getState().contains(pyatspi.STATE_SHOWING))


def check_progress(app):
    for kind in FOCUS_KINDS:
        pyatspi.Registry.registerEventListener(on_focus, kind)
    focus_heard.clear()
    key("p", ALT)
    progress = None
    for _ in range(30):
        progress = progress_window(app)
        if progress is not None:
            break
        pump(0.1)
    if progress is None:
        check(False, "Alt+P opens the Progress window")
        return
    tabs = [a.name for a in walk(progress) if a.getRoleName() == "page tab"]
    check(tabs == ["Addition", "Subtraction", "Multiplication", "Division", "Drills"], f"the tabs are named: {tabs}")

    # Tab past the player's buttons to the tabs, open on the latest drill's, Division; then the
    # arrows to Multiplication.
    focus_heard.clear()
    for _ in range(6):
        key("Tab")
        if any(role == "page tab list" for role, _, _ in focus_heard):
            break
    heard_tabs = [name for role, name, _ in focus_heard if role == "page tab list"]
    check(heard_tabs[:1] == ["Division"], f"Tab reaches the tabs, open on the latest drill's: {heard_tabs}")
    check(press_key_to("Multiplication", "page tab", "Left") is not None,
          "the arrow keys move to the Multiplication tab, and it is read")
    counts = [a.name for a in walk(progress) if a.getRoleName() == "label" and a.getState().contains(
        pyatspi.STATE_SHOWING) and re.fullmatch(r"\d+ fluent, \d+ slow, \d+ missed, \d+ not yet asked; \d+ due today", a.name)]
    # The multiplication drill asked 2 times 1 once and 2 times 2 twice; one right try is not
    # yet fluent, and the practice put the miss right. Both come back for review on a later day.
    expected = "0 fluent, 2 slow, 0 missed, 88 not yet asked; 0 due today"
    check(counts == [expected], f"the counts line reads {expected!r}, not {counts}")

    grid = press_key_to("Multiplication facts", "table", "Tab")
    check(grid is not None, "Tab enters the grid, and its name is read")
    check(grid is not None and grid.description == expected, "the grid itself says the counts")
    # A fact asked tells the day it comes back, in the desktop's long date.
    comes_back = r", comes back on .*\d{4}.*"
    check(focus_moves_to(re.compile("2 times 1: slow" + comes_back), "table cell") is not None,
          "the cell the grid starts at is read, with the day it comes back")
    for key_name, cell in (("Right", re.compile("2 times 2: slow" + comes_back)), ("Right", "2 times 3: not yet asked"),
                           ("Down", "3 times 3: not yet asked")):
        check(press_key_to(cell, "table cell", key_name) is not None, f"{key_name} moves to {cell!r}, and it is read")

    # Back to the tabs, over to Drills, and into its list and chart.
    check(press_key_to("Multiplication", "page tab list", "Tab", SHIFT) is not None, "Shift+Tab goes back to the tabs")
    check(press_key_to("Drills", "page tab", "Right", times=2) is not None, "the Drills tab is read")
    check(press_key_to("Drills", "tree", "Tab") is not None, "Tab enters the drills list, and its name is read")
    row, cell = [], None
    for _ in range(20):
        cell = next((source for role, _, source in focus_heard if role == "table cell"), None)
        if cell is not None:
            break
        pump(0.05)
    if cell is not None:
        table = cell.parent.queryTable()
        index = table.getRowAtIndex(cell.getIndexInParent())
        row = [table.getAccessibleAt(index, column).name for column in range(table.nColumns)]
    check(row[1:3] == ["Division", "up to 5"] and row[5:6] == ["0"],
          f"the list's current row, the drill just played, is read: {row}")

    chart = press_key_to("Drill times", None, "Tab")
    check(chart is not None and re.fullmatch(r"First time \d+:\d\d, best \d+:\d\d, latest \d+:\d\d\.",
                                             chart.description), "the chart's first, best and latest times are read")

    key("Escape")
    pump(0.5)
    check(progress_window(app) is None, "Esc closes the Progress window")
    check(find(app, lambda a: a.name == "Progress" and a.getRoleName() == "push button") is not None,
          "Esc goes back to the choice screen")
    for kind in FOCUS_KINDS:
        pyatspi.Registry.deregisterEventListener(on_focus, kind)


play_whole_division(app)
check_progress(app)

finish()
