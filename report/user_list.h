// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"
#include "path_entry.h"
#include "report_bytes.h"

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One user of the report with the paths assigned to it. `Entries` and `Paths` are parallel:
/// slot k of both describes the user's k-th path item, and slot 0 of each is a placeholder. All
/// of it views what the list keeps, the name and the paths the report's bytes (or the list's
/// copies of a caller's texts), the two lists this user's part of the list's tables.
struct UserRecord {
    std::string_view Name;
    std::span<const PathEntry> Entries;
    std::span<const std::string_view> Paths;
};

/// What the records of a user list view; only user_list.cpp knows what it holds.
struct UserListTexts;

/// A whole user list taken out of `Users`: its records with what they view, and what asking
/// for a user says while it holds none. Moving it moves no text and no table, so the records'
/// views stay good; only PutUsersBack reads it.
struct SavedUsers {
    std::vector<UserRecord> users;
    std::shared_ptr<UserListTexts> texts;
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
/// into them rather than copies, and makes room for `entries` path entries at once.
void KeepReportBytes(ReportBytes bytes, std::size_t entries);

/// The report's bytes the list keeps; empty before KeepReportBytes.
std::string_view KeptReportText();

/// What asking for a user says while the list holds none: the loader tells why the report
/// gave none (an empty file, no header, no user item). ResetUsers restores the plain words.
void SetNoUsersReason(std::string reason);

/// Appends a user without entries and returns its number, the old count plus 1. A name that is
/// not part of the kept report's bytes is copied, so that the list never views a caller's text.
std::int16_t AddUser(std::string_view name);

/// Appends a blank entry and an empty path to user `user` and has the path item parser fill
/// them. A parse failure is passed on, and the new slots stay with whatever was filled (the
/// level). An item that is not part of the kept report's bytes is copied first, as a name is.
std::expected<void, LoadFailure> AddPathEntry(std::int16_t user, std::string_view item);

/// The number of users, N; 0 when none was loaded.
std::int16_t UserCount();

/// User `user` (1 to N), or IndexOutOfRange.
std::expected<const UserRecord*, LoadFailure> FindUser(std::int16_t user);

/// The number of entries of a user: its highest entry slot.
std::int16_t EntryCount(const UserRecord& user);
