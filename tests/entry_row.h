// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "path_entry.h"

#include <ostream>
#include <string_view>

// An entry as the window shows it: its flags, and its level apart, so that a table of cases
// can give the level as text.
struct EntryRow {
    PathEntry flags;
    std::string_view level;

    bool operator==(const EntryRow&) const = default;
};

inline EntryRow RowOf(const PathEntry& entry) {
    PathEntry flags = entry;
    flags.Level = {};
    return {flags, entry.Level};
}

inline void PrintTo(const EntryRow& row, std::ostream* os) {
    const PathEntry& f = row.flags;
    *os << "level \"" << row.level << "\" flags " << f.Create << f.Delete << f.Execute << f.List
        << f.Read << f.Remove << f.Write << f.Recurse << f.Root << f.Home;
}
