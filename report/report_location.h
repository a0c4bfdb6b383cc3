// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string_view>

/// Where War-ftpd writes the report on Windows.
inline constexpr std::string_view kReportLocation = R"(C:\Online\War-ftpd\UserPathsReport.txt)";

/// Maps a Windows path such as `C:\a\b.txt` into a Wine prefix, as a Windows program running
/// under Wine would reach it: `<prefix>/dosdevices/c:/a/b.txt`.
std::filesystem::path MapWindowsPath(std::string_view windowsPath,
                                     const std::filesystem::path& winePrefix);

/// The report's location on this system: on Windows as it stands; elsewhere mapped into the
/// Wine prefix named by WINEPREFIX, or `~/.wine` when that is unset, as Wine itself does.
std::filesystem::path ReportLocation();
