// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "file_stamp.h"
#include "load_failure.h"
#include "report_header.h"

#include <cstddef>
#include <expected>
#include <filesystem>
#include <optional>

/// The report holds at most this many items, its header included.
inline constexpr std::size_t kMaxReportItems = 10001;

/// Rebuilds `Users` from the report at its fixed location (see ReportLocation).
std::expected<void, LoadFailure> LoadReport();

/// Rebuilds `Users` from the report at `path`. A report whose first item is not the header
/// loads no user and is no failure. On a failure `Users` keeps what was added before it.
/// `quiet` is the stamp the caller found the file quiet at, which the read checks
/// (ReadReportBytes).
std::expected<void, LoadFailure> LoadReportFrom(const std::filesystem::path& path,
                                                const std::optional<FileStamp>& quiet = {});
