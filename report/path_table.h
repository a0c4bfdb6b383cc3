// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "path_entry.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// One row of the table of who reaches a folder: a user, its entry closest to the folder, and
/// its other entries that reach it as well.
struct PathRow {
    std::int16_t user = 0;
    std::int16_t entry = 0;
    std::vector<std::int16_t> others; ///< closest first
};

/// Who reaches the folder `asked` in `Users`: one row for each user with an entry that reaches
/// it, in user order. An entry reaches a folder when its path is that folder, or a folder above
/// it and the entry is marked "Recursive?" (ReachOf says how paths stand to each other). Of a
/// user's entries that reach it, the closest is the one of the longest path, that is the
/// deepest folder; of two for the same folder, the first in the report. This is how the
/// entries nest, not how any server resolves them.
///
/// Only rows whose closest entry grants every right of `rights` are kept; the others of a row
/// are kept whatever they grant. An empty `asked` (as CutPath reads it) gives every entry of
/// every user a row of its own, in report order, kept by the same rights.
std::vector<PathRow> BuildPathTable(std::string_view asked, std::span<const EntryFlag> rights);
