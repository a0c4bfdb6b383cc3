# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
"""The window as a screen reader walks it through AT-SPI, on the example report: alice has two
paths, bob one. Run by screen_reader_test.sh, which starts the program."""

import os
import sys
import time

import pyatspi
from gi.repository import GLib

CAPTION = "Permora for WAR-FTP"
TITLES = ["Level", "Path", "Root?", "Home?", "Create Dirs?", "Remove Dirs?", "Read Files?",
          "Write Files?", "Del Files?", "List?", "Execute?", "Recursive?"]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def find_window():
    # The program registers with AT-SPI as it starts; this waits for it, up to a deadline.
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "permora":
                for window in app:
                    if window is not None and window.name == CAPTION:
                        return window
        time.sleep(0.05)
    sys.exit("FAIL: no window captioned '%s' on the accessibility bus" % CAPTION)


def walked(window):
    return [window[i] for i in range(window.childCount)]


def expected_walk(name, rows):
    """What a reader walks: "User:", the name, the titles, then each path's row, a cell at a time
    and each named with its column."""
    walk = ["User:", name] + TITLES
    for level, path, marks in rows:
        walk += ["Level: " + level, "Path: " + path]
        walk += [title + (" granted" if mark == "x" else " not granted")
                 for title, mark in zip(TITLES[2:], marks)]
    return walk


def drain():
    # Every event the program sent before answering a call has arrived with its answer.
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


window = find_window()
alice = expected_walk("alice", [("1", "/home/alice", "xx..xx.x.x"),
                                ("2", "/pub", "....x..x..")])
bob = expected_walk("bob", [("3", "/home/bob", ".x..x.....")])

# Each cell names its column, row by row; row 0 and the rows past the last path are not walked.
before = walked(window)
check([c.name for c in before] == alice, "alice's walk: %s" % [c.name for c in before])

# "User:" labels the name.
title, name = before[0], before[1]
labelled_by = [(r.getRelationType(), r.getTarget(0)) for r in name.getRelationSet()]
check((pyatspi.RELATION_LABELLED_BY, title) in labelled_by, "the name is labelled by 'User:'")
label_for = [(r.getRelationType(), r.getTarget(0)) for r in title.getRelationSet()]
check((pyatspi.RELATION_LABEL_FOR, name) in label_for, "'User:' is the name's label")

# Pressing the name steps to the next user, and tells a reader of what changed alone.
action = name.queryAction()
actions = [action.getName(i).lower() for i in range(action.nActions)]
check("press" in actions, "the name has a press action: %s" % actions)
told = []
listen = lambda event: told.append(event)
kinds = ["object:property-change", "object:state-changed", "object:children-changed",
         "object:text-changed", "object:visible-data-changed", "object:bounds-changed"]
for kind in kinds:
    pyatspi.Registry.registerEventListener(listen, kind)
drain()
told.clear()
names_before = {c.path: c.name for c in before}
if "press" in actions:
    action.doAction(actions.index("press"))
drain()
after = walked(window)
check([c.name for c in after] == bob, "bob's walk after a press: %s" % [c.name for c in after])
walked_after = {c.path for c in after}
for event in told:
    source = event.source
    what = "%s from %r" % (event.type, source.name)
    check(source.path in names_before, "an event from a label not on show before: " + what)
    if event.type == "object:property-change:accessible-name":
        check(names_before.get(source.path) != source.name, "an unchanged name is told: " + what)
    elif event.type == "object:property-change:accessible-description":
        check(source.path == name.path, "a description other than the name's: " + what)
    elif event.type == "object:state-changed:showing":
        check(source.path not in walked_after, "a label still on show is told hidden: " + what)
    else:
        check(False, "an event of an unexpected kind: " + what)
# The name and its description, the changed cells of row 1, and row 2 leaving: a few dozen
# events, where writing every cell would tell hundreds.
check(len(told) <= 2 + 12 + 2 * 12, "%d events for one step" % len(told))

if "press" in actions:
    action.doAction(actions.index("press"))
check([c.name for c in walked(window)] == alice, "a second press comes back to alice")

# The report written again with one more right on alice's /pub: the window reads it by itself,
# and a reader hears the change summed up on the name and told on each cell of the row marked.
report = os.environ["PERMORA_REPORT"]
with open(report, "rb") as f:
    text = f.read()
with open(report, "wb") as f:
    f.write(text.replace(b"/pub: Read List", b"/pub: Read Write List"))
deadline = time.monotonic() + 30
while time.monotonic() < deadline and "Changed at" not in name.description:
    time.sleep(0.1)
check("rights of 1 user changed" in name.description,
      "the name's description does not sum up the change: %r" % name.description)
row = [c for c in walked(window) if c.name == "Path: /pub"]
check(len(row) == 1 and row[0].description ==
      "changed from level 2: Read Files, List to level 2: Read Files, Write Files, List",
      "the changed row does not tell its change: %r" % [c.description for c in row])

sys.exit(1 if failures else 0)
