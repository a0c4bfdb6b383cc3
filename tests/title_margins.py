# SPDX-FileCopyrightText: 2026 The Permora developers
# SPDX-License-Identifier: MIT
"""Measures, from a picture of the window's client area, how far each title's letters stand
from the borders of its label: the columns of the label's grey ground between a border and the
first and the last column holding ink. Every title must keep at least one on each side.

Usage: title_margins.py PICTURE.ppm SCALE, where SCALE is the display's scale (1, 1.5, 2).
Prints one line a title; exits 1 when a title keeps less than a pixel, 2 when the picture does
not show the grid's titles.

Inside a label, between rows a little inside its top and bottom borders, a column is a border
when it is one colour from top to bottom and not the ground, ground when it is all ground, and
ink otherwise: no letter fills the whole height of the band, so a column of text always holds
some ground too. That holds at any scale, whatever the borders' widths and smoothing.
"""

import sys

GROUND = (128, 128, 128)
# The rows of the titles, in the window's own pixels: "User:" at the top, then the title row.
USER_ROW = (4, 21)
TITLE_ROW = (24, 41)
TITLES = 12


def read_ppm(path):
    with open(path, "rb") as file:
        data = file.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at : at + 1].isspace():
            at += 1
        if data[at : at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit binary PPM picture")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1 :]


def columns(picture, scale, row):
    width, height, pixels = picture
    top, bottom = (round((edge + offset) * scale) for edge, offset in zip(row, (2, -2)))
    if bottom > height or top >= bottom:
        return []
    kinds = []
    for x in range(width):
        colours = {tuple(pixels[3 * (y * width + x) : 3 * (y * width + x) + 3]) for y in range(top, bottom)}
        if colours == {GROUND}:
            kinds.append("ground")
        elif len(colours) == 1:
            kinds.append("border")
        else:
            kinds.append("ink")
    return kinds


def cells(kinds):
    """Runs of columns between borders that hold the label's ground: (left, ground, ink...)."""
    found = []
    x = 0
    while x < len(kinds):
        if kinds[x] == "border":
            x += 1
            continue
        start = x
        while x < len(kinds) and kinds[x] != "border":
            x += 1
        run = kinds[start:x]
        if "ground" in run or "ink" in run:
            found.append((start, run))
    return found


def margins(run):
    inked = [i for i, kind in enumerate(run) if kind == "ink"]
    if not inked:
        return None
    return inked[0], len(run) - 1 - inked[-1]


def main():
    picture = read_ppm(sys.argv[1])
    scale = float(sys.argv[2])
    titles = cells(columns(picture, scale, TITLE_ROW))
    user = cells(columns(picture, scale, USER_ROW))[:1]
    if len(titles) != TITLES or not user:
        print(f"found {len(titles)} title cells and {len(user)} 'User:' cells, not {TITLES} and 1")
        return 2
    status = 0
    for left, run in user + titles:
        found = margins(run)
        if found is None:
            print(f"the label at x {left} holds no text")
            status = 1
            continue
        clear_left, clear_right = found
        verdict = "ok" if min(found) >= 1 else "TOO CLOSE"
        print(f"label at x {left:4}, {len(run):3} px inside: {clear_left} px clear left, "
              f"{clear_right} right: {verdict}")
        if min(found) < 1:
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
