// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"
#include "path_entry.h"
#include "report_bytes.h"

#include <cstdint>
#include <deque>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One user of the report with the paths assigned to it. Slot 0 of `Entries` is a placeholder,
/// so entry k is in slot k. All of it views what the list keeps: the name is a view into the
/// report's bytes, the entries this user's part of the list's table of all entries, and each
/// entry tells where its level and path stand (LevelOf, PathOf).
struct UserRecord {
    std::string_view Name;
    std::span<const PathEntry> Entries;
};

/// The level and the path of an entry that offsets into the report cannot reach.
struct AsideTexts {
    std::string_view level;
    std::string_view path;
};

/// What a user list's records view: the report's bytes, the table of all users' entries, the
/// views of the entries whose texts lie elsewhere, and the copies of texts that came from
/// outside the report. The slots of all users lie in the table one user after another, in user
/// order, each user's starting with its placeholder.
struct KeptTexts {
    ReportBytes report;
    std::vector<PathEntry> entries;
    std::vector<AsideTexts> aside;
    std::deque<std::string> copies; // a deque never moves its texts, so views into them hold
};

/// A whole user list taken out of `Users`: its records with everything they view, and what
/// asking for a user says while it holds none. Moving it moves no text and no table, so the
/// records' views stay good; only PutUsersBack reads it.
struct SavedUsers {
    std::vector<UserRecord> users;
    KeptTexts kept;
    std::string noUsersReason;
};

/// The program's one user list, filled once by the loader. Slot 0 is a placeholder record that
/// is never shown; users 1 to N follow in report order.
extern std::vector<UserRecord> Users;

/// Leaves `Users` holding its placeholder slot 0 alone, and lets go of the report and the tables
/// that it kept.
void ResetUsers();

/// Takes the whole list out, for a reload that may fail, and leaves `Users` reset.
SavedUsers SetUsersAside();

/// Makes `saved` the list again, exactly as it was set aside, and lets go of the list it
/// replaces. A list that holds nothing (a default SavedUsers) leaves `Users` reset.
void PutUsersBack(SavedUsers saved);

/// Has the list keep the report's bytes, so that names and path items cut from them are views
/// into them rather than copies, and makes room for `items` users and path entries at once.
void KeepReportBytes(ReportBytes bytes, std::size_t items);

/// The report's bytes the list keeps; empty before KeepReportBytes.
std::string_view KeptReportText();

/// What asking for a user says while the list holds none: the loader tells why the report
/// gave none (an empty file, no header, no user item). ResetUsers restores the plain words.
void SetNoUsersReason(std::string reason);

/// Appends a user without entries and returns its number, the old count plus 1. A name that is
/// not part of the kept report's bytes is copied, so that the list never views a caller's text.
std::int16_t AddUser(std::string_view name);

/// Appends a blank entry to user `user` and has the path item parser fill it with its flags,
/// level and path. A parse failure is passed on, and the new slot stays with whatever was
/// filled (the level).
/// An item that is not part of the kept report's bytes is copied first, as a name is.
std::expected<void, LoadFailure> AddPathEntry(std::int16_t user, std::string_view item);

/// The number of users, N; 0 when none was loaded.
std::int16_t UserCount();

/// User `user` (1 to N), or IndexOutOfRange.
std::expected<const UserRecord*, LoadFailure> FindUser(std::int16_t user);

/// The number of entries of a user: its highest entry slot.
std::int16_t EntryCount(const UserRecord& user);

namespace user_list_detail {
/// What `Users` views. Only user_list.cpp changes it; it is here so that LevelOf and PathOf,
/// which the window calls for every entry it searches or shows, are inline.
extern KeptTexts kept;
} // namespace user_list_detail

/// The level of an entry of the list `Users` holds.
inline std::string_view LevelOf(const PathEntry& entry) {
    using user_list_detail::kept;
    if (entry.Aside)
        return kept.aside[entry.LevelAt].level;
    return {kept.report.data.get() + entry.LevelAt, entry.LevelSize};
}

/// The path of an entry of the list `Users` holds.
inline std::string_view PathOf(const PathEntry& entry) {
    using user_list_detail::kept;
    if (entry.Aside)
        return kept.aside[entry.LevelAt].path;
    if (entry.PathSize == 0)
        return {}; // an entry without a path may end where the report does
    return {kept.report.data.get() + entry.LevelAt + entry.LevelSize + 2, entry.PathSize};
}

/// The path of entry k (0 to EntryCount) of a user of the list `Users` holds.
inline std::string_view PathOf(const UserRecord& user, std::size_t k) {
    return PathOf(user.Entries[k]);
}
