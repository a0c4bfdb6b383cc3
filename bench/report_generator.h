// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

// A report of `items` items in the server's own shape: a header, then users each followed by
// nine drive-letter path items with their flag fields and rights, lines ending in CR LF.
inline std::string GenerateReport(std::size_t items) {
    static const char* const kRights[] = {
        "Read List + Applies for subdirs",
        "Create Delete Execute List Read Remove Write + Applies for subdirs",
        "Write List",
        "Read",
    };
    static const char* const kFlags[] = {"RH", " H", " R", "  "};
    std::string text = "USERS AND THEIR ASSIGNED PATHS\r\n";
    for (std::size_t i = 1; i < items; ++i) {
        if (i % 10 == 1) {
            text += "user" + std::to_string(i / 10) + "\r\n";
            continue;
        }
        const std::string level = std::to_string(i % 10);
        const std::string user = std::to_string(i / 10);
        text.append(kFlags[i % 4]).append("[").append(level).append("] C:\\ftp\\users\\user");
        text.append(user).append("\\folder").append(level).append(": ").append(kRights[i % 4]);
        text.append("\r\n");
    }
    return text;
}
