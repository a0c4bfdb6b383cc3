// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// On Windows the report is where War-ftpd writes it.
#include "report_location.h"

#include <string>

std::filesystem::path ReportLocation() {
    return std::filesystem::path(std::string(kReportLocation));
}
