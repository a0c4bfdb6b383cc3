// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <span>
#include <vector>

// A title label's text and the width inside its border, in pixels.
struct TitleRoom {
    QString text;
    int width;
};

// Where a title's text starts in its room, in whole pixels from the room's left, as near the
// middle as the letters allow while their ink keeps a pixel of the label's ground clear on
// either side; none where it cannot. On a whole pixel, because Wine's DirectWrite draws a letter
// asked for at a fraction of a pixel on the whole pixel left of it, which would take the first
// letter's clear pixel; the letters after it only move away from the right side.
std::optional<int> TitleIndent(const QFont& font, const TitleRoom& title);

// The bold face the titles are set in, at the largest size from 8.25 points down to 6.5 at
// which every title has its indent: the first of `faces` that the system has and that fits,
// else the desktop's own face. Where nothing fits, the last of `faces` the system has drawn at
// any size, the narrowest, at its smallest size. The titles are measured with the hinting the
// platform draws all text with (ChooseFontRendering in platform.h).
struct TitleFit {
    QFont font;
    std::vector<std::optional<int>> indents; // TitleIndent of each title, in their order
};
TitleFit FitTitleFont(std::span<const TitleRoom> titles, const QStringList& faces);

// The faces the program tries: "MS Sans Serif" where it exists and fits, else the narrow
// "Liberation Sans Narrow", which the Windows program brings along.
TitleFit FitTitleFont(std::span<const TitleRoom> titles);

// The sizes, largest first, at which a face is tried. Fonts are drawn at whole pixel sizes:
// of the steps of 0.25 points from 8.25 to 6.5, only the largest of those that round to one
// pixel size at the screen's resolution, for a face drawn at any size; for a bitmap face only
// the sizes it has.
QList<double> TitleSizesOf(const QString& face);
