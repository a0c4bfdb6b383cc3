// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "find_user.h"

#include <QString>
#include <cstdint>
#include <expected>
#include <optional>

// The answer of a search that no user matches: what to say. It is no failure: the report and
// the view are as good as before, and stay as they were.
struct NoMatch {
    QString message;
    // The search whole, when the message shows it cut; else empty.
    QString wholeSearch;
};

// A search as the window keeps it while the program runs: the last query, which F3 searches
// again and Ctrl+F offers, and the match on show, whose rows are marked.
struct FindSession {
    std::optional<FindQuery> lastFind;
    std::optional<FindMatch> match;
};

// The next user after `current` (step +1) or before it (step -1) that matches the session's
// last search, or what to say when none does. The session holds a search.
std::expected<FindMatch, NoMatch> FindAgain(const FindSession& session, std::int16_t current,
                                            int step);
