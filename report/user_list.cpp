// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "user_list.h"

#include "path_item_parser.h"

#include <forward_list>
#include <functional>

std::vector<UserRecord> Users;

/// The report's bytes, the tables of all users' entries and paths, and the copies of texts that
/// came from outside the report. The slots of all users lie in the tables one user after
/// another, in user order, each user's starting with its placeholder.
struct UserListTexts {
    ReportBytes report;
    std::vector<PathEntry> entries;
    std::vector<std::string_view> paths;
    // A list never moves its texts, so views into them hold, and allocates nothing while empty,
    // as it is for every load from a file.
    std::forward_list<std::string> copies;
};

namespace {

UserListTexts texts;

const char* const kNoUsers = "The report lists no users, so there is none to show.";
std::string noUsersReason = kNoUsers;

// Whether `text` lies within the report's bytes; an empty text needs no keeping. Inline, as
// every item passes here.
inline bool FromReport(std::string_view text) {
    const std::string_view report = texts.report.text();
    const std::less_equal<const char*> notAfter;
    return text.empty() || (notAfter(report.data(), text.data()) &&
                            notAfter(text.data() + text.size(), report.data() + report.size()));
}

// `text` as a view into what the list keeps: into the report where it is part of it, else
// into a copy of its own. Apart from the loader's way, as only a caller's text is copied.
[[gnu::noinline]] std::string_view Copy(std::string_view text) {
    return texts.copies.emplace_front(text);
}

inline std::string_view Keep(std::string_view text) {
    return FromReport(text) ? text : Copy(text);
}

// Points every user's lists at their slots again, once the tables have moved or grown in the
// middle. As the slots lie in user order, the sizes alone tell where each user's begin.
void Repoint() {
    std::size_t first = 0;
    for (UserRecord& user : Users) {
        const std::size_t size = user.Entries.size();
        user.Entries = std::span<const PathEntry>(texts.entries).subspan(first, size);
        user.Paths = std::span<const std::string_view>(texts.paths).subspan(first, size);
        first += size;
    }
}

bool TablesFull() {
    return texts.entries.size() == texts.entries.capacity() ||
           texts.paths.size() == texts.paths.capacity();
}

} // namespace

void ResetUsers() {
    Users.clear(); // keeps its room, for the next load to fill again
    texts = {};
    texts.entries.emplace_back();
    texts.paths.emplace_back();
    Users.push_back({{}, texts.entries, texts.paths});
    noUsersReason = kNoUsers;
}

SavedUsers SetUsersAside() {
    SavedUsers saved{std::move(Users), std::make_shared<UserListTexts>(std::move(texts)),
                     std::move(noUsersReason)};
    ResetUsers();
    return saved;
}

void PutUsersBack(SavedUsers saved) {
    if (saved.users.empty() || saved.texts == nullptr) {
        ResetUsers();
        return;
    }
    // Moving the vectors, the block and the list hands over their storage as it is, so every
    // record still views the same bytes and slots.
    Users = std::move(saved.users);
    texts = std::move(*saved.texts);
    noUsersReason = std::move(saved.noUsersReason);
}

void KeepReportBytes(ReportBytes bytes, std::size_t entries) {
    texts.report = std::move(bytes);
    texts.entries.reserve(texts.entries.size() + entries);
    texts.paths.reserve(texts.paths.size() + entries);
    Repoint();
}

std::string_view KeptReportText() {
    return texts.report.text();
}

void SetNoUsersReason(std::string reason) {
    noUsersReason = std::move(reason);
}

// The loader keeps at most 10001 items, so user and entry numbers always fit 16 bits.
std::int16_t AddUser(std::string_view name) {
    const bool moves = TablesFull();
    texts.entries.emplace_back();
    texts.paths.emplace_back();
    Users.push_back({Keep(name), std::span<const PathEntry>(texts.entries).last(1),
                     std::span<const std::string_view>(texts.paths).last(1)});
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

// Where the slots of user `user` end in the tables: the sum of the sizes up to it.
std::size_t SlotsEnd(std::size_t user) {
    std::size_t end = 0;
    for (std::size_t u = 0; u <= user; ++u)
        end += Users[u].Entries.size();
    return end;
}

// AddPathEntry for any user but the newest, or once the tables are full: apart, so that the
// loader's way stays short.
[[gnu::noinline]] std::expected<void, LoadFailure> AddPathEntryElsewhere(std::int16_t user,
                                                                         std::string_view item) {
    if (user < 1 || user > UserCount())
        return std::unexpected(FindUser(user).error());
    const std::size_t slot = static_cast<std::size_t>(user);
    const std::size_t at = SlotsEnd(slot);
    const auto offset = static_cast<std::ptrdiff_t>(at);
    texts.entries.emplace(texts.entries.begin() + offset);
    texts.paths.emplace(texts.paths.begin() + offset);
    // The user's lists grow by one slot; Repoint finds everyone's place from the sizes.
    UserRecord& record = Users[slot];
    record.Entries = {texts.entries.data(), record.Entries.size() + 1};
    record.Paths = {texts.paths.data(), record.Paths.size() + 1};
    Repoint();
    return ParsePathItem(Keep(item), texts.entries[at], texts.paths[at]);
}

} // namespace

std::expected<void, LoadFailure> AddPathEntry(std::int16_t user, std::string_view item) {
    // Append first, then parse: an item the parser cannot read still gives the user a row. The
    // loader only ever appends to the newest user, whose slots end the tables, in room made
    // beforehand, and so touches no other user; anything else points all users at their slots
    // again.
    if (user >= 1 && static_cast<std::size_t>(user) == Users.size() - 1 && !TablesFull())
        [[likely]] {
        UserRecord& record = Users.back();
        PathEntry& entry = texts.entries.emplace_back();
        std::string_view& path = texts.paths.emplace_back();
        record.Entries = {record.Entries.data(), record.Entries.size() + 1};
        record.Paths = {record.Paths.data(), record.Paths.size() + 1};
        return ParsePathItem(Keep(item), entry, path);
    }
    return AddPathEntryElsewhere(user, item);
}

std::int16_t EntryCount(const UserRecord& user) {
    return static_cast<std::int16_t>(user.Entries.size() - 1);
}
