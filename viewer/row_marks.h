// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "user_grid.h"

#include <QString>
#include <cstdint>
#include <vector>

// The marks on the rows of the user on show, as a screen reader is told them: each mark is
// named by the words that say why a row bears it ("matches the search"), given by the code
// that makes the mark, and a row's cells tell the words of all its marks.

// Marks the rows of `entries` with `words`; entries past the rows shown have no row to mark.
void MarkRows(UserGrid& grid, const QString& words, const std::vector<std::int16_t>& entries);

// Takes the mark named `words` off every row.
void UnmarkRows(UserGrid& grid, const QString& words);

// Why `row` is marked: its marks' words in the order they were made, joined by "; ", or
// nothing for a row without marks.
QString RowMarkWords(const UserGrid& grid, int row);
