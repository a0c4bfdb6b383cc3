// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "find_user.h"

#include <QString>

// What the window says of a search, decided apart from any widget.

// What a message shows of a search, or of the path text it asks for: in double quotes, unless
// it holds quotes of its own; each tab as "⇥", which a message would show as a blank; cut after
// kShownSearch characters with an ellipsis, so that a long one leaves the box the size of a
// screen and a tooltip readable.
inline constexpr qsizetype kShownSearch = 60;
QString ShownSearch(const QString& text);
// Whether ShownSearch shows less than the whole of `text`.
bool IsCutWhenShown(const QString& text);

// Which match the user on show is, and where its matching paths stand, for the name's tooltip
// and description: "Match 3 of 14 users for "pub write": 2 paths match. …", "Match 1 of 1 user …".
QString MatchNote(const FindQuery& query, const FindMatch& match);

// Why a matching row is marked, as a screen reader hears it on the row's cells.
QString MatchedRowWords();

// The message when no user matches: what was typed, and what that was taken to ask for.
QString NothingFound(const FindQuery& query);
