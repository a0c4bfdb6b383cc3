// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "find_session.h"

#include "find_text.h"

// Searches on from `current` with the last query and turns a miss into words to show; lastFind is
// dereferenced unchecked, so it must be set.
std::expected<FindMatch, NoMatch> FindAgain(const FindSession& session, std::int16_t current,
                                            int step) {
    std::optional<FindMatch> match = NextMatch(*session.lastFind, current, step);
    if (!match)
        return std::unexpected(
            NoMatch{NothingFound(*session.lastFind),
                    IsCutWhenShown(session.lastFind->typed) ? session.lastFind->typed : QString()});
    return std::move(*match);
}
