#pragma once

#include "load_failure.h"

#include <expected>

class FormMain;
class QLabel;
class QString;

// Sets a cell's text. A text too wide for its cell is clipped at its end rather than on both
// sides, and shows whole as the cell's tooltip.
void SetCellText(QLabel* cell, const QString& text);

// Shows user `CurrentUser` of the user list: its name, and one row for each of its entries.
// Fails when there is no such user, or when it has more entries than the grid has rows, after
// filling every row.
std::expected<void, LoadFailure> ShowUser(FormMain& form);

// Loads the report and shows the first user; any failure is reported once.
void HandleLoad(FormMain& form);

// Steps to the next user, after the last one back to the first.
void HandleClick(FormMain& form);
