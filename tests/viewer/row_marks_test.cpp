// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The words that tell a screen reader why a row is marked: each mark's own, a row's joined, and
// each kind of mark taken off on its own.

#include "row_marks.h"

#include <gtest/gtest.h>

namespace {

TEST(RowMarks, ARowTellsTheWordsOfEachOfItsMarks) {
    UserGrid grid;
    const QString found = QStringLiteral("matches the search");
    MarkRows(grid, RowMarkKind::Frame, found, {1, 3, 40});
    MarkRows(grid, RowMarkKind::Change, QStringLiteral("level changed"), {3, 4});
    MarkRows(grid, RowMarkKind::Change, QStringLiteral("rights changed"), {4});
    MarkRows(grid, RowMarkKind::Frame, found, {3}); // once is enough
    EXPECT_EQ(RowMarkWords(grid, 1), found);
    EXPECT_EQ(RowMarkWords(grid, 2), QString());
    EXPECT_EQ(RowMarkWords(grid, 3), QStringLiteral("matches the search; level changed"));
    EXPECT_EQ(RowMarkWords(grid, 4), QStringLiteral("level changed; rights changed"));
    EXPECT_EQ(RowMarkWords(grid, 0), QString());
    EXPECT_EQ(RowMarkWords(grid, 29), QString());
    // Past the rows shown there is no row to mark.
    for (const auto& marks : grid.RowMarks)
        EXPECT_LE(marks.size(), 2U);

    // A search's end takes its frame off and leaves a reload's marks, whatever their words.
    UnmarkRows(grid, RowMarkKind::Frame);
    EXPECT_EQ(RowMarkWords(grid, 1), QString());
    EXPECT_EQ(RowMarkWords(grid, 3), QStringLiteral("level changed"));
    UnmarkRows(grid, RowMarkKind::Change);
    EXPECT_EQ(RowMarkWords(grid, 4), QString());
}

} // namespace
