// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "user_grid.h"

#include <QStringList>

// Tells a screen reader what marks row `row` carries, as every cell's description: the words
// of each mark, joined by "; " ("changed from level 1: Read Files to …; matches the search");
// none clears them. Each mark's words are made where the mark is.
void DescribeRowMarks(UserGrid& grid, int row, const QStringList& words);
