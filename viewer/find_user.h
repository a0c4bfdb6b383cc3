// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "path_entry.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What Ctrl+F asks for, decided apart from any widget: a text that a path must hold, ignoring
// case, and rights that the same entry must grant. The rights are the words at the end of what
// was typed that name one, as the column titles and the report say them ("incoming write").
struct FindQuery {
    QString typed;                 // as the user typed it, for messages
    std::string path;              // the path text, in folded Windows-1252 bytes
    bool pathUnwritable = false;   // it holds a character no report can hold
    std::vector<EntryFlag> rights; // each must be granted
};

FindQuery ParseFind(const QString& typed);

// Whether `query` asks for anything at all.
bool IsEmpty(const FindQuery& query);

// A user with entries that match, and where it stands among all users that do.
struct FindMatch {
    std::int16_t user = 0;
    std::vector<std::int16_t> entries; // its matching entries, by number
    int ordinal = 0;                   // the match's place among the users that match, from 1
    int total = 0;                     // how many users match
};

// The next user after `current` (step +1) or before it (step -1) that has a matching entry,
// round the ends of the list, `current` itself last; nothing when no user matches.
std::optional<FindMatch> NextMatch(const FindQuery& query, std::int16_t current, int step);
