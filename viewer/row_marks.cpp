// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "row_marks.h"

#include "grid_columns.h"

#include <QLabel>

void DescribeRowMarks(UserGrid& grid, int row, const QStringList& words) {
    const QString description = words.join(QStringLiteral("; "));
    for (const GridColumn& column : kGridColumns) {
        QLabel* cell = (grid.*column.labels)[static_cast<std::size_t>(row)];
        // Qt tells a reader of every description set, changed or not.
        if (cell->accessibleDescription() != description)
            cell->setAccessibleDescription(description);
    }
}
