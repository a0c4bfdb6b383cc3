// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"
#include "user_grid.h"

#include <expected>
#include <string_view>

class QLabel;
class QString;

// Report text as a cell shows it: a text of more than a thousand characters is cut there and
// ends in an ellipsis, as no cell shows that many and laying them out takes time.
QString ShownReportText(std::string_view bytes);

// Sets a cell's text. A text too wide for its cell is clipped at its end rather than on both
// sides, and shows whole as the cell's tooltip.
void SetCellText(QLabel* cell, const QString& text);

// Shows user `CurrentUser` of the user list: its name, and one row for each of its entries.
// Fails when there is no such user, or when it has more entries than the grid has rows, after
// filling every row.
std::expected<void, LoadFailure> ShowUser(UserGrid& grid);

// Empties the name and rows 1 to 28, as when no user is on show.
void ShowNoUser(UserGrid& grid);
