// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "open_file.h"

#include <cerrno>

std::expected<std::FILE*, std::error_code> OpenFileForReading(const std::filesystem::path& path) {
    // fopen need not set errno when it fails, so a value left by an earlier call must not pass for
    // the cause.
    errno = 0;
    if (std::FILE* const file = std::fopen(path.c_str(), "rb"))
        return file;
    return std::unexpected(std::error_code(errno, std::generic_category()));
}
