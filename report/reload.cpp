// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "reload.h"

#include "item_cutter.h"
#include "load_report.h"
#include "report_header.h"
#include "user_list.h"

#include <span>
#include <utility>

namespace {

// Whether the report just read begins with its header, so that no users is what it says.
bool ReadAReport() {
    ItemCutter cutter{.text = KeptReportText()};
    return CutItem(cutter) == kReportHeader;
}

// Of the users in `users`, how many from the first to `user` bear its name.
std::int16_t OccurrenceIn(std::span<const UserRecord> users, std::size_t user) {
    std::int16_t occurrence = 0;
    for (std::size_t other = 1; other <= user; ++other)
        if (users[other].Name == users[user].Name)
            ++occurrence;
    return occurrence;
}

} // namespace

ReloadResult ReloadReport(const std::filesystem::path& report, std::int16_t current,
                          const std::optional<FileStamp>& quiet) {
    // The list on show stays aside, whole, while the report is read again; the user on show
    // is found again through it.
    SavedUsers previous = SetUsersAside();
    const std::span<const UserRecord> before = previous.users;
    const bool hadUsers = before.size() > 1;
    const bool wasOnShow = current >= 1 && static_cast<std::size_t>(current) < before.size();

    auto loaded = LoadReportFrom(report, quiet);
    const bool changing = !loaded && loaded.error().kind == LoadFailure::Kind::Changing;
    if (loaded && UserCount() == 0 && hadUsers && !ReadAReport())
        loaded = std::unexpected(FindUser(1).error()); // no report at all: an empty file, …
    if (!loaded && (hadUsers || changing)) {
        PutUsersBack(std::move(previous));
        ReloadResult kept;
        kept.previousKept = hadUsers;
        kept.user = current;
        kept.failure = std::move(loaded.error());
        return kept;
    }
    ReloadResult result;
    if (!loaded) {
        ResetUsers(); // a report that failed part way is no list to step into
        result.failure = std::move(loaded.error());
        return result;
    }
    if (wasOnShow) {
        const auto on = static_cast<std::size_t>(current);
        const std::optional<std::int16_t> found =
            UserNamed(before[on].Name, OccurrenceIn(before, on));
        result.user = found.value_or(1);
        if (!found)
            result.lost = CopyCut(before[on].Name);
    }
    result.read = true;
    result.compared = hadUsers;
    if (hadUsers)
        result.changes = CompareReports(before, Users);
    if (UserCount() == 0)
        result.failure = FindUser(1).error(); // why there is none to show
    return result;
}

std::int16_t OccurrenceOf(std::int16_t user) {
    if (user < 1 || user > UserCount())
        return 0;
    return OccurrenceIn(Users, static_cast<std::size_t>(user));
}

std::optional<std::int16_t> UserNamed(std::string_view name, std::int16_t occurrence) {
    std::optional<std::int16_t> found;
    std::int16_t seen = 0;
    for (std::int16_t user = 1; user <= UserCount() && seen < occurrence; ++user)
        if (Users[static_cast<std::size_t>(user)].Name == name) {
            found = user;
            ++seen;
        }
    return found;
}
