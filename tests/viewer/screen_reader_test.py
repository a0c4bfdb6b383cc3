# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
"""The window as a screen reader walks it through AT-SPI. Run by screen_reader_test.sh, which
starts the program: on the example report (alice has two paths, bob one) with no argument, or
with "thirty" on a report whose first user has 30 paths."""

import os
import subprocess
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
    """What a reader walks: the window's children, and the table's in their place."""
    walk = []
    for i in range(window.childCount):
        child = window[i]
        walk += [child] + ([child[k] for k in range(child.childCount)]
                           if child.getRole() == pyatspi.ROLE_TABLE else [])
    return walk


def table_of(window):
    tables = [window[i] for i in range(window.childCount)
              if window[i].getRole() == pyatspi.ROLE_TABLE]
    check(len(tables) == 1, "the window holds one table: %s" % tables)
    return tables[0].queryTable() if tables else None


def expected_rows(rows):
    """Each path's row, a cell at a time, each named with its column."""
    walk = []
    for level, path, marks in rows:
        walk += ["Level: " + level, "Path: " + path]
        walk += [title + (" granted" if mark == "x" else " not granted")
                 for title, mark in zip(TITLES[2:], marks)]
    return walk


def expected_walk(name, rows):
    """What a reader walks: "User:", the name, then the table of the paths: the titles and each
    path's row."""
    return ["User:", name, "Paths"] + TITLES + expected_rows(rows)


def check_table(window, rows):
    """The table a reader moves through by row and column: its size, its headers, and each cell
    where its row and column say, named as the walk names it."""
    table = table_of(window)
    if table is None:
        return
    check(table.nRows == len(rows), "%d rows, not %d" % (table.nRows, len(rows)))
    check(table.nColumns == 12, "%d columns" % table.nColumns)
    headers = [table.getColumnHeader(c) for c in range(12)] if rows else []
    check(not rows or [h.name for h in headers] == TITLES,
          "column headers: %s" % [h and h.name for h in headers])
    check(all(h.getRole() == pyatspi.ROLE_TABLE_COLUMN_HEADER for h in headers),
          "the headers' roles: %s" % [h.getRoleName() for h in headers])
    names = expected_rows(rows)
    for r in range(len(rows)):
        for c in range(12):
            cell = table.getAccessibleAt(r, c)
            index = table.getIndexAt(r, c)
            where = "the cell at row %d, column %d" % (r, c)
            check(cell.name == names[12 * r + c], "%s is %r" % (where, cell.name))
            check(cell.getRole() == pyatspi.ROLE_TABLE_CELL, "%s is a %s" % (where,
                                                                       cell.getRoleName()))
            check((table.getRowAtIndex(index), table.getColumnAtIndex(index)) == (r, c),
                  "%s has index %d, which is at %d, %d" % (
                      where, index, table.getRowAtIndex(index), table.getColumnAtIndex(index)))


def drain():
    # Every event the program sent before answering a call has arrived with its answer.
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


window = find_window()
if sys.argv[1:] == ["thirty"]:
    # The first 28 of many's paths are the table's rows, and the box that says so opens over the
    # window, which stays walked as a table.
    rows = [(str(k % 9 + 1), "/dir%02d" % k, "....x..x..") for k in range(1, 29)]
    check_table(window, rows)
    app = window.getApplication()
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline and not [w for w in app if w and w.name == "Permora"]:
        time.sleep(0.05)
    boxes = [w for w in app if w and w.name == "Permora"]
    check(boxes, "no box says that many's paths are cut")
    said = [boxes[0][i].name for i in range(boxes[0].childCount)] if boxes else []
    check(any("30 paths" in text for text in said), "the box says: %s" % said)
    sys.exit(1 if failures else 0)

ALICE = [("1", "/home/alice", "xx..xx.x.x"), ("2", "/pub", "....x..x..")]
alice = expected_walk("alice", ALICE)
bob = expected_walk("bob", [("3", "/home/bob", ".x..x.....")])

# Each cell names its column, row by row; row 0 and the rows past the last path are not walked.
before = walked(window)
check([c.name for c in before] == alice, "alice's walk: %s" % [c.name for c in before])
check_table(window, ALICE)

# "User:" labels the name.
title, name = before[0], before[1]
labelled_by = [(r.getRelationType(), r.getTarget(0)) for r in name.getRelationSet()]
check((pyatspi.RELATION_LABELLED_BY, title) in labelled_by, "the name is labelled by 'User:'")
label_for = [(r.getRelationType(), r.getTarget(0)) for r in title.getRelationSet()]
check((pyatspi.RELATION_LABEL_FOR, name) in label_for, "'User:' is the name's label")
check(name.getRole() == pyatspi.ROLE_PUSH_BUTTON, "the name is a %s" % name.getRoleName())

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



# The path view (Ctrl+L): a table that a reader walks by rows and columns, under the grid's
# column titles. It opens with an empty box, which lists every path of every user.
PATH_VIEW = "Who reaches a path - Permora"
PATH_TITLES = ["User"] + TITLES + ["Also reached through"]


def find_role(accessible, role):
    if accessible is None:
        return None
    if accessible.getRole() == role:
        return accessible
    for i in range(accessible.childCount):
        found = find_role(accessible[i], role)
        if found is not None:
            return found
    return None


def find_path_view():
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "permora":
                for frame in app:
                    if frame is not None and frame.name == PATH_VIEW:
                        return frame
        time.sleep(0.05)
    return None


def check_path_view():
    # With no window manager on the test's display, the window is given the keyboard first.
    subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % CAPTION,
                    "windowfocus", "--sync", "key", "--clearmodifiers", "ctrl+l"], check=True)
    view = find_path_view()
    check(view is not None, "Ctrl+L opened no window captioned '%s'" % PATH_VIEW)
    if view is None:
        return
    table = find_role(view, pyatspi.ROLE_TABLE)
    check(table is not None, "the path view holds no table")
    if table is None:
        return
    cells = table.queryTable()
    check(cells.nColumns == len(PATH_TITLES), "%d columns" % cells.nColumns)
    check(cells.nRows == 3, "%d rows for the example's three paths" % cells.nRows)
    headers = [cells.getColumnHeader(c).name for c in range(cells.nColumns)]
    check(headers == PATH_TITLES, "the column headers: %s" % headers)
    rows = [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            for r in range(cells.nRows)]
    marks = lambda flags: [("granted" if f == "x" else "not granted") for f in flags]
    expected = [["alice", "1", "/home/alice"] + marks("xx..xx.x.x") + [""],
                ["alice", "2", "/pub"] + marks("....x..x..") + [""],
                ["bob", "3", "/home/bob"] + marks(".x..x.....") + [""]]
    check(rows == expected, "the rows as a reader reads them: %s" % rows)


check_path_view()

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
