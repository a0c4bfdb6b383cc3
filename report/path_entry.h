// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <span>
#include <string_view>

/// The access level and rights of one path assigned to a user. A new entry is all false, with
/// an empty level. The level is a view into the text the user list keeps.
struct PathEntry {
    bool Create = false;
    bool Delete = false;
    bool Execute = false;
    bool List = false;
    bool Read = false;
    bool Remove = false;
    bool Write = false;
    bool Recurse = false; ///< the rights apply to subdirectories too
    bool Root = false;
    bool Home = false;
    std::string_view Level = {};

    bool operator==(const PathEntry&) const = default;
};

/// One flag of an entry, as the window names a column or a right to search for.
using EntryFlag = bool PathEntry::*;

/// Whether `entry` grants every one of `rights`: what a search and the path view ask of an
/// entry.
inline bool Grants(const PathEntry& entry, std::span<const EntryFlag> rights) {
    return std::ranges::all_of(rights, [&](EntryFlag right) { return entry.*right; });
}
