// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <vector>

// What the window paints under its labels: grey grounds and one-pixel black borders. Labels
// that touch share their border lines, so the whole grid comes down to a few grounds and a few
// dozen lines, where painting each label on its own would take two fills apiece.
struct GridPaint {
    std::vector<QRect> grounds; // grey
    std::vector<QRect> lines;   // black, one pixel thick
};

GridPaint PlanGridPaint(const std::vector<QRect>& cells);
