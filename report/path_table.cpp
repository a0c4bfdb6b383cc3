// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "path_table.h"

#include "path_reach.h"
#include "user_list.h"

#include <algorithm>
#include <cstddef>

namespace {

// Cuts the asked path once and holds it against the entries in the shared `Users` list. For each
// user the entries that reach the folder are gathered with their depth and sorted; the front one
// decides whether there is a row, and the rest become its others. A path that names no folder
// skips all this and gives one row per granting entry.
struct Reaching {
    std::int16_t entry;
    std::size_t depth;
};

} // namespace

std::vector<PathRow> BuildPathTable(std::string_view asked, std::span<const EntryFlag> rights) {
    std::vector<PathRow> rows;
    PathParts askedParts;
    CutPath(asked, askedParts);
    const int users = UserCount();
    if (!NamesFolder(askedParts)) {
        // Users and entries are numbered from 1, so both loops include the count itself.
        for (int u = 1; u <= users; ++u) {
            const UserRecord& user = Users[static_cast<std::size_t>(u)];
            for (int k = 1; k <= EntryCount(user); ++k)
                if (Grants(user.Entries[static_cast<std::size_t>(k)], rights))
                    rows.push_back(
                        {static_cast<std::int16_t>(u), static_cast<std::int16_t>(k), {}});
        }
        return rows;
    }
    // One list of a user's reaching entries, reused from user to user.
    std::vector<Reaching> reaching;
    for (int u = 1; u <= users; ++u) {
        const UserRecord& user = Users[static_cast<std::size_t>(u)];
        reaching.clear();
        for (int k = 1; k <= EntryCount(user); ++k) {
            const auto slot = static_cast<std::size_t>(k);
            std::size_t depth = 0;
            const PathReach reach = ReachOf(user.Paths[slot], askedParts, depth);
            if (reach == PathReach::Same ||
                (reach == PathReach::Above && user.Entries[slot].Recurse))
                reaching.push_back({static_cast<std::int16_t>(k), depth});
        }
        if (reaching.empty())
            continue;
        // Deepest first, and in report order among entries of one folder.
        std::ranges::sort(reaching, [](const Reaching& a, const Reaching& b) {
            // Equal depths mean the same folder, as each path here leads down to the asked one.
            // For `C:\ftp\pub`, a recursive `C:\ftp` has depth 2 and `C:\ftp\pub` depth 3, so the
            // latter comes first.
            return a.depth != b.depth ? a.depth > b.depth : a.entry < b.entry;
        });
        // Only the front entry is tested: a granting entry further up does not bring the user
        // back.
        if (!Grants(user.Entries[static_cast<std::size_t>(reaching.front().entry)], rights))
            continue;
        PathRow& row = rows.emplace_back();
        row.user = static_cast<std::int16_t>(u);
        row.entry = reaching.front().entry;
        for (std::size_t i = 1; i < reaching.size(); ++i)
            row.others.push_back(reaching[i].entry);
    }
    return rows;
}
