// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "find_user.h"

#include <QString>

// What the window says of a search, decided apart from any widget.

// Which match the user on show is, and where its matching paths stand, for the name's tooltip
// and description: "Match 3 of 14 users for "pub write": 2 paths match. …".
QString MatchNote(const FindQuery& query, const FindMatch& match);

// Why a matching row is marked, as a screen reader hears it on the row's cells.
QString MatchedRowWords();

// The message when no user matches: what was typed, and what that was taken to ask for.
QString NothingFound(const FindQuery& query);
