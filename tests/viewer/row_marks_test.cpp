// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The words that tell a screen reader why a row is marked: each mark's own, a row's joined.

#include "row_marks.h"

#include <gtest/gtest.h>

namespace {

TEST(RowMarks, ARowTellsTheWordsOfEachOfItsMarks) {
    UserGrid grid;
    MarkRows(grid, QStringLiteral("matches the search"), {1, 3, 40});
    MarkRows(grid, QStringLiteral("changed"), {3, 4});
    MarkRows(grid, QStringLiteral("matches the search"), {3}); // once is enough
    EXPECT_EQ(RowMarkWords(grid, 1), QStringLiteral("matches the search"));
    EXPECT_EQ(RowMarkWords(grid, 2), QString());
    EXPECT_EQ(RowMarkWords(grid, 3), QStringLiteral("matches the search; changed"));
    EXPECT_EQ(RowMarkWords(grid, 4), QStringLiteral("changed"));
    EXPECT_EQ(RowMarkWords(grid, 0), QString());
    EXPECT_EQ(RowMarkWords(grid, 29), QString());
    // Past the rows shown there is no row to mark.
    for (const QStringList& marks : grid.RowMarks)
        EXPECT_LE(marks.size(), 2);
    UnmarkRows(grid, QStringLiteral("matches the search"));
    EXPECT_EQ(RowMarkWords(grid, 1), QString());
    EXPECT_EQ(RowMarkWords(grid, 3), QStringLiteral("changed"));
}

} // namespace
