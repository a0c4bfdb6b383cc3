// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"

#include <cstdio>
#include <expected>
#include <filesystem>

/// Opens the report at `path` for reading from its start, or says why it cannot (OpenFailed),
/// naming the cause and the path. Only a regular file is a report.
std::expected<std::FILE*, LoadFailure> OpenReportFile(const std::filesystem::path& path);

/// What a report that another program holds says, whether its opening or a read is refused.
LoadFailure ReportInUse(const std::filesystem::path& path);
