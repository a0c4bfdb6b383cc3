// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

// What F5 comes to, decided apart from any window: which list `Users` holds after reading the
// report again, which user to show, and what to tell.
struct ReloadResult {
    // The read gave no users, so the list on show before is back, whole, and the view stays as
    // it was: a report being rewritten, gone or replaced at the moment of F5 leaves it so.
    bool previousKept = false;
    // The user to show: the one on show before, found again by its name and, among users named
    // alike, by occurrence; else user 1.
    std::int16_t user = 1;
    // What to tell: why the read failed, or nothing after a good read.
    std::optional<LoadFailure> failure;
};

// Reads the report at `report` again while user `current` is on show. With no users before,
// nothing is on show to keep, and the reload is a load as at start: its failure is told as it
// is, and `Users` keeps what the read added before it.
ReloadResult ReloadReport(const std::filesystem::path& report, std::int16_t current);

// How many users from the first to `user` bear the name of `user`: 2 for the second of two
// users named alike. 0 when there is no such user.
std::int16_t OccurrenceOf(std::int16_t user);

// The user named `name` exactly, the `occurrence`-th so named in list order, or the last so
// named when fewer are: a reload finds the user it showed by its name and occurrence.
std::optional<std::int16_t> UserNamed(std::string_view name, std::int16_t occurrence = 1);
