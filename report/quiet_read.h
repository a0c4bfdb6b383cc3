// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "file_stamp.h"
#include "load_failure.h"
#include "quiet_file.h"
#include "report_bytes.h"

#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>

/// The clocks a wait for a quiet report reads: one that only goes forward, for the looks, and
/// the file system's, for the age of the file's own time. Tests give clocks of their own.
struct QuietClock {
    std::function<std::chrono::milliseconds()> now = SteadyNow;
    std::function<std::filesystem::file_time_type()> fileNow =
        std::filesystem::file_time_type::clock::now;

    static std::chrono::milliseconds SteadyNow();
};

/// One look at the report at `path` for the wait `watch` holds: the watch learns what the
/// look saw, and the verdict says what to do. On ReadNow, `stamp` is the one found quiet, for
/// the read to check.
struct QuietLook {
    QuietVerdict verdict;
    std::optional<FileStamp> stamp;
};
QuietLook LookAtReport(QuietWatch& watch, const std::filesystem::path& path,
                       const QuietClock& clock);

/// What a wait that ended at kQuietBound tells: the report kept changing.
LoadFailure KeptChanging(const std::filesystem::path& path);

/// Reads the report at `path` once it is quiet, waiting on this thread (`sleep`) while it is
/// being written, up to kQuietBound: the report's bytes, why they cannot be read, or
/// KeptChanging. A read across which the file changes counts as a change seen, and the wait
/// goes on. `afterRead` runs after each read, before the check (ReadReportBytes).
std::expected<ReportBytes, LoadFailure>
ReadQuietReportBytes(const std::filesystem::path& path, const QuietClock& clock,
                     const std::function<void(std::chrono::milliseconds)>& sleep,
                     const std::function<void()>& afterRead = {});
