// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "row_marks.h"

#include <QStringList>
#include <algorithm>

// Keeps the reasons a grid row is marked as a list per row, which grows in call order, is cleared
// by kind and is read back as one text.
void MarkRows(UserGrid& grid, RowMarkKind kind, const QString& words,
              const std::vector<std::int16_t>& entries) {
    for (const std::int16_t entry : entries)
        if (entry > 0 && entry < UserGrid::kRows) {
            auto& marks = grid.RowMarks[static_cast<std::size_t>(entry)];
            // Kind and words must both match, so an entry listed twice is told once.
            const bool told = std::ranges::any_of(marks, [&](const UserGrid::RowMark& mark) {
                return mark.kind == kind && mark.words == words;
            });
            if (!told)
                marks.push_back({kind, words});
        }
}

void UnmarkRows(UserGrid& grid, RowMarkKind kind) {
    for (auto& marks : grid.RowMarks)
        std::erase_if(marks, [kind](const UserGrid::RowMark& mark) { return mark.kind == kind; });
}

// `row` counts as the grid does: the table's row 0 is asked for as 1.
QString RowMarkWords(const UserGrid& grid, int row) {
    if (row <= 0 || row >= UserGrid::kRows)
        return {};
    QStringList words;
    for (const UserGrid::RowMark& mark : grid.RowMarks[static_cast<std::size_t>(row)])
        words << mark.words;
    return words.join(QStringLiteral("; "));
}
