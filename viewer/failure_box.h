// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "find_session.h"
#include "load_failure.h"

class QWidget;

// The program's report of a failure: a modal message box with an OK button and the failure's
// description, never read as markup, with its paths each on a line of its own.
void ShowFailureBox(QWidget* window, const LoadFailure& failure);

// A search that no user matches says so in the same box, which is the program's one box of
// messages: the user reads it alike, and closes it alike. A search the message cuts stands
// whole in the box's details.
void ShowNoMatchBox(QWidget* window, const NoMatch& none);
