// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "compare_reports.h"
#include "file_stamp.h"
#include "load_failure.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// What F5 comes to, decided apart from any window: which list `Users` holds after reading the
// report again, which user to show, what changed and what to tell.
struct ReloadResult {
    // The read gave no report, so the list on show before is back, whole, and the view stays as
    // it was: a report gone, cut or replaced by something else at the moment of F5 leaves it
    // so. A report with its header and no user is a report, of no one.
    bool previousKept = false;
    // The user to show: the one on show before, found again by its name and, among users named
    // alike, by occurrence; else user 1.
    std::int16_t user = 1;
    // What to tell: why the read failed, or, after a good read of no users, that it lists none.
    std::optional<LoadFailure> failure;
    // The name of the user on show before (cut as CopyCut cuts it), when the new list has no
    // user of that name and occurrence.
    std::optional<std::string> lost;
    // Whether the report was read, and `Users` is what it lists (perhaps no one).
    bool read = false;
    // Whether there was a list with users to compare the new one with, and how the new list
    // differs from it.
    bool compared = false;
    ReportChanges changes;
};

// Reads the report at `report` again while user `current` is on show; `quiet` is the stamp the
// caller found quiet, which the read checks (ReadReportBytes). The list on show is set aside
// meanwhile, and the user on show is found again through it, so the name is not copied. With
// no users before, nothing is on show to keep, and the reload is a load as at start, of which
// a failure keeps nothing: no part of a report that failed is left to step into. A read that
// found the file changing (Kind::Changing) always puts the list before back: the caller waits
// and reads again.
ReloadResult ReloadReport(const std::filesystem::path& report, std::int16_t current,
                          const std::optional<FileStamp>& quiet = {});

// How many users from the first to `user` bear the name of `user`: 2 for the second of two
// users named alike. 0 when there is no such user.
std::int16_t OccurrenceOf(std::int16_t user);

// The user named `name` exactly, the `occurrence`-th so named in list order, or the last so
// named when fewer are: a reload finds the user it showed by its name and occurrence.
std::optional<std::int16_t> UserNamed(std::string_view name, std::int16_t occurrence = 1);
