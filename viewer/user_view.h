// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"
#include "navigation.h"

#include <cstdint>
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

// Shows user `user` as the current one; every way of moving comes here. Does nothing while
// there is no user.
void ShowUserNumber(FormMain& form, std::int16_t user);

// Steps to the next user, after the last one back to the first.
void HandleClick(FormMain& form);

// Moves as a key asks (see MoveForKey), round the ends of the list.
void HandleMove(FormMain& form, Move move);

// Goes to the next user whose name starts with what has been typed; without one, stays.
void HandleTyped(FormMain& form, const QString& typed);

// Loads the report again, as at start; the user on show stays on show if the new list still
// names it, else the view starts at user 1. Any failure is reported once.
void HandleReload(FormMain& form);
