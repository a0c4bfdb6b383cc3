// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "path_entry.h"
#include "user_list.h"

#include <ostream>
#include <string_view>

// An entry as the window shows it: its flags and its level's text, whichever way the list
// keeps where the level stands.
struct EntryRow {
    PathEntry flags;
    std::string_view level;

    bool operator==(const EntryRow&) const = default;
};

inline EntryRow RowOf(const PathEntry& entry) {
    PathEntry flags = entry;
    flags.Aside = false;
    flags.LevelAt = flags.LevelSize = flags.PathSize = 0;
    return {flags, LevelOf(entry)};
}

inline void PrintTo(const EntryRow& row, std::ostream* os) {
    const PathEntry& f = row.flags;
    *os << "level \"" << row.level << "\" flags " << f.Create << f.Delete << f.Execute << f.List
        << f.Read << f.Remove << f.Write << f.Recurse << f.Root << f.Home;
}
