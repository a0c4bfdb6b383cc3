// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "quoted_path.h"

std::string QuotedPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    std::string quoted = "\"";
    quoted.append(utf8.begin(), utf8.end());
    quoted += '"';
    return quoted;
}
