// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"
#include "path_entry.h"

#include <expected>
#include <string_view>

/// Reads one path item such as `RH[1] C:\ftp\pub: Read List + Applies for subdirs` into a
/// blank `entry` (its flags) and an empty `level` and `path`, which become views into `item`;
/// a path always begins two bytes behind its level's end.
///
/// An item without "]" leaves all three blank and is no failure. An item whose path would have
/// a negative length (no ":" after the level) fails with InvalidArgument; `level` then holds
/// its level, and `entry` and `path` stay blank.
std::expected<void, LoadFailure> ParsePathItem(std::string_view item, PathEntry& entry,
                                               std::string_view& level, std::string_view& path);
