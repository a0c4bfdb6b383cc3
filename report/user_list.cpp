// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "user_list.h"

#include "path_item_parser.h"

#include <cstdint>

std::vector<UserRecord> Users;

KeptTexts user_list_detail::kept;

namespace {

using user_list_detail::kept;

const char* const kNoUsers = "The report lists no users, so there is none to show.";
std::string noUsersReason = kNoUsers;

std::string_view Copy(std::string_view text) {
    return kept.copies.emplace_back(text);
}

// `text` as a view into what the list keeps: into the report where it is part of it, else
// into a copy of its own.
inline std::string_view Keep(std::string_view text) { // inline: every item passes here
    const std::string_view report = kept.report.text();
    const auto offset = reinterpret_cast<std::uintptr_t>(text.data()) -
                        reinterpret_cast<std::uintptr_t>(report.data());
    if (text.empty() || (offset <= report.size() && text.size() <= report.size() - offset))
        return text;
    return Copy(text);
}

// Where `text` begins in the report, if it and everything in front of it lies within the
// first 4 GiB of it, which 32-bit offsets reach.
inline bool Reached(std::string_view text, std::uint32_t& at) { // inline: every item passes here
    const std::string_view report = kept.report.text();
    const auto offset = reinterpret_cast<std::uintptr_t>(text.data()) -
                        reinterpret_cast<std::uintptr_t>(report.data());
    if (offset > report.size() || text.size() > report.size() - offset ||
        offset + text.size() > UINT32_MAX)
        return false;
    at = static_cast<std::uint32_t>(offset);
    return true;
}

// Has `ParsePathItem` fill `entry` from `item`, which offsets into the report cannot reach,
// and keeps its level and path as views in the aside table, into the report or into a copy of
// the item. Apart from Fill, as only a caller's text or a report past 4 GiB comes here.
[[gnu::noinline]] std::expected<void, LoadFailure> FillAside(std::string_view item,
                                                             PathEntry& entry) {
    std::string_view level;
    std::string_view path;
    auto parsed = ParsePathItem(Keep(item), entry, level, path);
    entry.Aside = true;
    entry.LevelAt = static_cast<std::uint32_t>(kept.aside.size());
    kept.aside.push_back({level, path});
    return parsed;
}

// Has the parser fill `entry` from `item`, and keeps where the level and the path stand: as
// offsets into the report where they reach it, else as FillAside does.
inline std::expected<void, LoadFailure> Fill(std::string_view item, PathEntry& entry) {
    std::uint32_t at = 0;
    if (!Reached(item, at)) [[unlikely]]
        return FillAside(item, entry);
    return ParsePathItemAt(item, at, entry);
}

// Points every user's list at its slots again, once the table has moved or grown in the
// middle. As the slots lie in user order, the sizes alone tell where each user's begin.
void Repoint() {
    std::size_t first = 0;
    for (UserRecord& user : Users) {
        const std::size_t size = user.Entries.size();
        user.Entries = std::span<const PathEntry>(kept.entries).subspan(first, size);
        first += size;
    }
}

bool TableFull() {
    return kept.entries.size() == kept.entries.capacity();
}

} // namespace

void ResetUsers() {
    Users.clear(); // keeps its room, for the next load to fill again
    kept = {};
    kept.entries.emplace_back();
    Users.push_back({{}, kept.entries});
    noUsersReason = kNoUsers;
}

SavedUsers SetUsersAside() {
    SavedUsers saved{std::move(Users), std::move(kept), std::move(noUsersReason)};
    ResetUsers();
    return saved;
}

void PutUsersBack(SavedUsers saved) {
    if (saved.users.empty()) {
        ResetUsers();
        return;
    }
    // Moving the vectors, the block and the deque hands over their storage as it is, so every
    // record still views the same bytes and slots.
    Users = std::move(saved.users);
    kept = std::move(saved.kept);
    noUsersReason = std::move(saved.noUsersReason);
}

void KeepReportBytes(ReportBytes bytes, std::size_t items) {
    kept.report = std::move(bytes);
    kept.entries.reserve(kept.entries.size() + items);
    Repoint();
}

std::string_view KeptReportText() {
    return kept.report.text();
}

void SetNoUsersReason(std::string reason) {
    noUsersReason = std::move(reason);
}

// The loader keeps at most 10001 items, so user and entry numbers always fit 16 bits.
std::int16_t AddUser(std::string_view name) {
    const bool moves = TableFull();
    kept.entries.emplace_back();
    Users.push_back({Keep(name), std::span<const PathEntry>(kept.entries).last(1)});
    if (moves)
        Repoint();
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

namespace {

// AddPathEntry for any user but the newest, or once the table is full: apart, so that the
// loader's way stays short.
[[gnu::noinline]] std::expected<void, LoadFailure> AddPathEntryElsewhere(std::int16_t user,
                                                                         std::string_view item) {
    if (user < 1 || user > UserCount())
        return std::unexpected(FindUser(user).error());
    UserRecord& record = Users[static_cast<std::size_t>(user)];
    const std::size_t size = record.Entries.size() + 1;
    const auto at =
        static_cast<std::size_t>(record.Entries.data() - kept.entries.data()) + size - 1;
    kept.entries.emplace(kept.entries.begin() + static_cast<std::ptrdiff_t>(at));
    record.Entries = std::span<const PathEntry>(kept.entries).subspan(at + 1 - size, size);
    Repoint();
    return Fill(item, kept.entries[at]);
}

} // namespace

std::expected<void, LoadFailure> AddPathEntry(std::int16_t user, std::string_view item) {
    // Append first, then parse: an item the parser cannot read still gives the user a row. The
    // loader only ever appends to the newest user, whose slots end the table, in room made
    // beforehand, and so touches no other user; anything else points all users at their slots
    // again.
    if (user >= 1 && static_cast<std::size_t>(user) == Users.size() - 1 && !TableFull())
        [[likely]] {
        UserRecord& record = Users.back();
        PathEntry& entry = kept.entries.emplace_back();
        record.Entries = {record.Entries.data(), record.Entries.size() + 1};
        return Fill(item, entry);
    }
    return AddPathEntryElsewhere(user, item);
}

std::int16_t EntryCount(const UserRecord& user) {
    return static_cast<std::int16_t>(user.Entries.size() - 1);
}
