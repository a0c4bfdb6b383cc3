// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "file_stamp.h"

#include <system_error>

// Reads the size, then the write time, without throwing; if either fails, as when the file
// vanishes between the two, there is no stamp.
std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        return std::nullopt;
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(path, ec);
    if (ec)
        return std::nullopt;
    return FileStamp{size, written};
}
