// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "path_entry.h"
#include "user_list.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A text of a list that is about to go, copied for what outlives it: at most this many bytes,
/// and then the Windows-1252 ellipsis (0x85), which is all a window shows of it anyway. A name
/// of megabytes costs no copy of its own.
inline constexpr std::size_t kLongestCopied = 1000;
std::string CopyCut(std::string_view text);

/// A path's level and rights as they were or are, kept apart from the list that held them.
struct PathState {
    PathEntry flags; // its Level left empty
    std::string level;

    bool operator==(const PathState&) const = default;
};

/// One path of a user that was added, removed, or whose level or rights changed.
struct PathChange {
    std::string path;
    std::optional<PathState> was; // none: not assigned before
    std::optional<PathState> is;  // none: no longer assigned
    std::int16_t entry = 0;       // its entry in the new list, 0 for a path removed

    bool operator==(const PathChange&) const = default;
};

/// A user that came, went, or whose paths changed. Users are told apart by name and, of users
/// named alike, by occurrence: the second "ftp" of the old list is the second of the new.
struct UserChange {
    enum class Kind { Added, Removed, Changed };
    Kind kind = Kind::Changed;
    std::string name;
    std::int16_t user = 0;  // its number in the new list, 0 for a user removed
    std::int16_t paths = 0; // how many paths it has (a user added) or had (removed)
    std::vector<PathChange>
        changes; // of a user changed, in the new list's order, then those removed

    bool operator==(const UserChange&) const = default;
};

/// Everything a reload changed, in the new list's order, the users removed after the others.
struct ReportChanges {
    std::vector<UserChange> users;
    int added = 0, removed = 0, changed = 0;

    bool empty() const { return users.empty(); }
};

/// How the user list `after` differs from `before`, both as `Users` holds them (slot 0 is
/// the placeholder and is passed over). Paths are told apart by their text and, of paths held
/// alike, by occurrence.
ReportChanges CompareReports(std::span<const UserRecord> before, std::span<const UserRecord> after);
