// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Elsewhere the report is where War-ftpd under Wine writes it.
#include "report_location.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path WinePrefix() {
    if (const char* prefix = std::getenv("WINEPREFIX"); prefix != nullptr && *prefix != '\0')
        return prefix;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".wine";
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr)
        return fs::path(user->pw_dir) / ".wine";
    return ".wine";
}

} // namespace

fs::path ReportLocation() {
    return MapWindowsPath(kReportLocation, WinePrefix());
}
