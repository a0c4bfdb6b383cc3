// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"
#include "path_entry.h"

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

/// One user of the report with the paths assigned to it. `Entries` and `Paths` run in parallel
/// and always have the same size; slot 0 of each is a placeholder, so entry k is in slot k.
struct UserRecord {
    std::string Name;
    std::vector<PathEntry> Entries;
    std::vector<std::string> Paths;
};

/// The program's one user list, filled once by the loader. Slot 0 is a placeholder record that
/// is never shown; users 1 to N follow in report order.
extern std::vector<UserRecord> Users;

/// Leaves `Users` holding its placeholder slot 0 alone.
void ResetUsers();

/// What asking for a user says while the list holds none: the loader tells why the report
/// gave none (an empty file, no header, no user item). ResetUsers restores the plain words.
void SetNoUsersReason(std::string reason);

/// Appends a user without entries and returns its number, the old count plus 1. A loader that
/// knows how many entries will follow says so in `entryCapacity`, sparing the lists' regrowth.
/// The name is taken over, so a huge one is never held twice.
std::int16_t AddUser(std::string name, std::size_t entryCapacity = 0);

/// Appends a blank entry and an empty path to user `user` and has `ParsePathItem` fill them.
/// A parse failure is passed on, and the new slots stay with whatever was filled (the level).
std::expected<void, LoadFailure> AddPathEntry(std::int16_t user, std::string_view item);

/// The number of users, N; 0 when none was loaded.
std::int16_t UserCount();

/// User `user` (1 to N), or IndexOutOfRange.
std::expected<const UserRecord*, LoadFailure> FindUser(std::int16_t user);

/// The number of entries of a user: its highest entry slot.
std::int16_t EntryCount(const UserRecord& user);
