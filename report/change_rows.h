// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "compare_reports.h"

#include <optional>
#include <string>
#include <vector>

/// One line of the list of changes: whose, which path (empty for a user that came or went),
/// what it was and what it is. The name and the path are the report's own Windows-1252 text,
/// the rest plain ASCII.
struct ChangeRow {
    std::string user, path, was, is;

    bool operator==(const ChangeRow&) const = default;
};

/// A path's level and rights in words, as the grid's titles name the rights: "level 2: Home,
/// Read Files, List"; "not assigned" for none.
std::string PathStateText(const std::optional<PathState>& state);

/// Every change, one row each: a user added or removed on one row, and each path of a user
/// changed on one of its own, in the order CompareReports gives them.
std::vector<ChangeRow> ChangeRowsOf(const ReportChanges& changes);

/// The counts at a glance: "2 users added, 1 removed, rights of 3 users changed"; empty for no
/// change.
std::string ChangeCounts(const ReportChanges& changes);

/// What changed of one path, for a screen reader on its row: "path added: level 1: Read Files"
/// or "changed from level 1: Read Files to level 2: Read Files, List".
std::string PathChangeText(const PathChange& change);
