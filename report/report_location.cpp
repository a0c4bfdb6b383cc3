// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "report_location.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

// Turns a Windows path into one below the prefix's `dosdevices`: a leading drive becomes its
// lower-case link name, then the parts between backslashes are appended one by one.
fs::path MapWindowsPath(std::string_view windowsPath, const fs::path& winePrefix) {
    fs::path mapped = winePrefix / "dosdevices";
    std::string_view rest = windowsPath;
    if (rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':') {
        // Wine names its drive links in lower case.
        const char drive = static_cast<char>(std::tolower(static_cast<unsigned char>(rest[0])));
        mapped /= std::string{drive, ':'};
        rest.remove_prefix(2);
    }
    while (!rest.empty()) {
        const std::size_t cut = rest.find('\\');
        const std::string_view part = rest.substr(0, cut);
        // The root backslash after the drive gives an empty part, as does a doubled one; neither
        // adds anything.
        if (!part.empty())
            mapped /= std::string(part);
        // For the last part `cut` is npos, and `cut + 1` would wrap to 0 and never end the loop.
        rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
    }
    return mapped;
}
