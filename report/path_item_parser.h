// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"
#include "path_entry.h"

#include <cstdint>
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

/// Reads a path item as ParsePathItem does, but keeps where its level and its path stand in the
/// entry itself (LevelAt, LevelSize and PathSize), counted from `at` bytes in front of the
/// item, as the user list keeps them: with no views on the way. An item without "]" leaves the
/// entry blank but for LevelAt, which is `at`; a failure keeps where the level stands, as
/// ParsePathItem keeps the level. The item must end within 4 GiB of where the count begins.
std::expected<void, LoadFailure> ParsePathItemAt(std::string_view item, std::uint32_t at,
                                                 PathEntry& entry);
