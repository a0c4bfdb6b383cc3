// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "reload.h"

#include "load_report.h"
#include "user_list.h"

#include <string>
#include <utility>

ReloadResult ReloadReport(const std::filesystem::path& report, std::int16_t current) {
    // The user on show, to find again: a copy of its name, as the read replaces the list.
    std::string name;
    std::int16_t occurrence = 0;
    if (const auto user = FindUser(current)) {
        name = (*user)->Name;
        occurrence = OccurrenceOf(current);
    }
    if (UserCount() == 0) {
        auto loaded = LoadReportFrom(report);
        ReloadResult result;
        result.user = UserNamed(name, occurrence).value_or(1);
        if (!loaded)
            result.failure = std::move(loaded.error());
        return result;
    }

    // The list on show stays aside, whole, while the report is read again.
    SavedUsers previous = SetUsersAside();
    auto loaded = LoadReportFrom(report);
    if (loaded && UserCount() == 0)
        loaded = std::unexpected(FindUser(1).error()); // a report that lists no one
    if (!loaded) {
        PutUsersBack(std::move(previous));
        return {.previousKept = true, .user = current, .failure = std::move(loaded.error())};
    }
    ReloadResult result;
    result.user = UserNamed(name, occurrence).value_or(1);
    return result;
}

std::int16_t OccurrenceOf(std::int16_t user) {
    if (user < 1 || user > UserCount())
        return 0;
    const std::string_view name = Users[static_cast<std::size_t>(user)].Name;
    std::int16_t occurrence = 0;
    for (std::int16_t other = 1; other <= user; ++other)
        if (Users[static_cast<std::size_t>(other)].Name == name)
            ++occurrence;
    return occurrence;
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
