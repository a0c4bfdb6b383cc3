// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "user_list.h"

#include "path_item_parser.h"

std::vector<UserRecord> Users;

namespace {

const char* const kNoUsers = "The report lists no users, so there is none to show.";
std::string noUsersReason = kNoUsers;

// Slot 0 of every list is reserved, so a fresh record starts with one placeholder in each.
UserRecord NewRecord(std::string name, std::size_t entryCapacity = 0) {
    UserRecord record{std::move(name), {}, {}};
    record.Entries.reserve(entryCapacity + 1);
    record.Paths.reserve(entryCapacity + 1);
    record.Entries.emplace_back();
    record.Paths.emplace_back();
    return record;
}

} // namespace

void ResetUsers() {
    Users.clear();
    Users.push_back(NewRecord({}));
    noUsersReason = kNoUsers;
}

void SetNoUsersReason(std::string reason) {
    noUsersReason = std::move(reason);
}

// The loader keeps at most 10001 items, so user and entry numbers always fit 16 bits.
std::int16_t AddUser(std::string name, std::size_t entryCapacity) {
    Users.push_back(NewRecord(std::move(name), entryCapacity));
    return static_cast<std::int16_t>(Users.size() - 1);
}

std::int16_t UserCount() {
    return Users.empty() ? 0 : static_cast<std::int16_t>(Users.size() - 1);
}

std::expected<const UserRecord*, LoadFailure> FindUser(std::int16_t user) {
    const std::int16_t count = UserCount();
    if (user >= 1 && user <= count)
        return &Users[static_cast<std::size_t>(user)];
    if (count == 0)
        return std::unexpected(LoadFailure{LoadFailure::Kind::IndexOutOfRange, noUsersReason});
    return std::unexpected(LoadFailure{LoadFailure::Kind::IndexOutOfRange,
                                       "There is no user " + std::to_string(user) +
                                           ": the report lists " + std::to_string(count) +
                                           (count == 1 ? " user." : " users.")});
}

std::expected<void, LoadFailure> AddPathEntry(std::int16_t user, std::string_view item) {
    auto found = FindUser(user);
    if (!found)
        return std::unexpected(std::move(found.error()));
    UserRecord& record = Users[static_cast<std::size_t>(user)];
    // Append first, then parse: an item the parser cannot read still gives the user a row.
    PathEntry& entry = record.Entries.emplace_back();
    std::string& path = record.Paths.emplace_back();
    return ParsePathItem(item, entry, path);
}

std::int16_t EntryCount(const UserRecord& user) {
    return static_cast<std::int16_t>(user.Entries.size() - 1);
}
