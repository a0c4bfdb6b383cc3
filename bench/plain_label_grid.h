// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "grid_columns.h"
#include "user_grid.h"

#include <QLabel>
#include <QWidget>
#include <vector>

// The floor the window is measured against: Permora's window size holding the toolkit's own
// labels at the grid's 362 places, with the titles and "alice" set. With `framed`, each label
// also gets a box frame and a filled ground, the look Qt's labels would give the grid alone.
// Returns the 336 labels of rows 1 to 28, column by column.
inline std::vector<QLabel*> PlacePlainLabelGrid(QWidget& window, bool framed = false) {
    window.setFixedSize(Pixels(kClientWidth), Pixels(kClientHeight));
    auto place = [&](int left, int top, int width, const QString& text) {
        auto* label = new QLabel(text, &window);
        if (framed) {
            label->setFrameShape(QFrame::Box);
            label->setAutoFillBackground(true);
        }
        label->setGeometry(Pixels(left), Pixels(top), Pixels(width), Pixels(kLabelHeight));
        return label;
    };
    place(60, 60, 915, "User:");
    place(960, 60, 2115, "alice");
    std::vector<QLabel*> rows;
    for (const GridColumn& column : kGridColumns) {
        place(column.left, kTitleTop, column.width, column.title);
        for (int row = 0; row < UserGrid::kRows; ++row) {
            QLabel* label = place(column.left, RowTop(row), column.width, {});
            if (row > 0)
                rows.push_back(label);
        }
    }
    return rows;
}
