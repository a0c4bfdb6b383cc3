// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

/// What tells that a file changed: a rewrite in place changes its size or its time, and a file
/// put in its place by a rename has times of its own.
struct FileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;

    bool operator==(const FileStamp&) const = default;
};

/// The stamp of the file at `path`, or nullopt where there is none to read (no such file).
std::optional<FileStamp> StampOf(const std::filesystem::path& path);
