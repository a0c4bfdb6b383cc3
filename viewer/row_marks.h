// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "user_grid.h"

#include <QString>
#include <cstdint>
#include <vector>

// The marks on the rows of the user on show, as a screen reader is told them: each mark says
// why a row bears it in words given by the code that makes the mark ("matches the search",
// "rights changed from Read Files to …"), and a row's cells tell the words of all its marks.
// Showing the user puts them in the cells' descriptions.
using RowMarkKind = UserGrid::RowMark::Kind;

// Marks the rows of `entries` with `words`, as a mark of `kind`; entries past the rows shown
// have no row to mark.
void MarkRows(UserGrid& grid, RowMarkKind kind, const QString& words,
              const std::vector<std::int16_t>& entries);

// Takes every mark of `kind` off every row.
void UnmarkRows(UserGrid& grid, RowMarkKind kind);

// Why `row` is marked: its marks' words in the order they were made, joined by "; ", or
// nothing for a row without marks.
QString RowMarkWords(const UserGrid& grid, int row);
