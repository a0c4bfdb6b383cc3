// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <expected>
#include <filesystem>
#include <system_error>

/// Opens a file for reading bytes from its start, or tells why the system refused. A file that
/// another program holds is std::errc::device_or_resource_busy, told apart from one that may not
/// be read (std::errc::permission_denied), where the system tells the two apart.
std::expected<std::FILE*, std::error_code> OpenFileForReading(const std::filesystem::path& path);
