// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "file_stamp.h"
#include "load_failure.h"
#include "report_bytes.h"

#include <cstddef>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>

/// How much of a report is read first, to see whether it begins with its header.
inline constexpr std::size_t kFirstReadSize = 64 * 1024;

/// A file of up to this size gets the block that holds it at once; a larger one only once its
/// first bytes may begin a report.
inline constexpr std::size_t kWholeAtOnce = 16 << 20;

/// Reads the whole report at `path` into one block, of the file's size where that is known, and
/// on in chunks for whatever the size did not tell. A file whose first item is plainly not
/// the header (HeadingOf) is read no further than its first kFirstReadSize bytes, which are all
/// it gives: they tell as much as the whole would, and a file that is no report may be huge.
///
/// The file's stamp before opening and after reading tell whether it changed meanwhile, and
/// where the caller found the file quiet at `quiet`, the stamp before must be that one: a
/// report that changed is being written, and its bytes are not given (Kind::Changing; see
/// quiet_read.h for the wait that follows). `afterRead` runs after the read and before the
/// second look: tests change the file there.
std::expected<ReportBytes, LoadFailure>
ReadReportBytes(const std::filesystem::path& path, const std::optional<FileStamp>& quiet = {},
                const std::function<void()>& afterRead = {});
