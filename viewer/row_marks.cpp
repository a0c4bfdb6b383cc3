// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "row_marks.h"

void MarkRows(UserGrid& grid, const QString& words, const std::vector<std::int16_t>& entries) {
    for (const std::int16_t entry : entries)
        if (entry > 0 && entry < UserGrid::kRows) {
            QStringList& marks = grid.RowMarks[static_cast<std::size_t>(entry)];
            if (!marks.contains(words))
                marks.append(words);
        }
}

void UnmarkRows(UserGrid& grid, const QString& words) {
    for (QStringList& marks : grid.RowMarks)
        marks.removeAll(words);
}

QString RowMarkWords(const UserGrid& grid, int row) {
    if (row <= 0 || row >= UserGrid::kRows)
        return {};
    return grid.RowMarks[static_cast<std::size_t>(row)].join(QStringLiteral("; "));
}
