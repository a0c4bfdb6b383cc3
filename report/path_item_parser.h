// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"
#include "path_entry.h"

#include <expected>
#include <string_view>

/// Reads one path item such as `RH[1] C:\ftp\pub: Read List + Applies for subdirs` into a
/// blank `entry` (its flags and its `Level`) and an empty `path`; the level and the path become
/// views into `item`.
///
/// An item without "]" leaves both blank and is no failure. An item whose path would have a
/// negative length (no ":" after the level) fails with InvalidArgument; `entry` then holds its
/// level alone, and `path` stays empty.
std::expected<void, LoadFailure> ParsePathItem(std::string_view item, PathEntry& entry,
                                               std::string_view& path);
