// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "read_report_bytes.h"

#include "open_report_file.h"
#include "quoted_path.h"
#include "report_header.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The least a block of a file whose size is not told grows by.
constexpr std::size_t kReadOnSize = 64 * 1024;

LoadFailure ReadFailure(const fs::path& path) {
    return {LoadFailure::Kind::OpenFailed,
            "The report file cannot be read to its end (" + QuotedPath(path) + ")."};
}

std::unexpected<LoadFailure> ChangedWhileRead(const fs::path& path) {
    return std::unexpected(
        LoadFailure{LoadFailure::Kind::Changing,
                    "The report file " + QuotedPath(path) + " changed while it was being read."});
}

// The size the file system gives a file, or 0 where it tells none.
std::uintmax_t KnownSize(const fs::path& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

// One read of the report: its first bytes, and the rest where they may begin a report.
std::expected<ReportBytes, LoadFailure> ReadOnce(const fs::path& path) {
    const auto opened = OpenReportFile(path);
    if (!opened)
        return std::unexpected(opened.error());
    const auto close = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(close)> file(*opened, close);
    // One byte more than the file's size lets a read see the end as well. A file of up to
    // kWholeAtOnce bytes, as every report is, gets its one block at once, and a report is read
    // into it with no copy; of a file that is no report, only the first read's pages are ever
    // touched. A larger file is read first into a block of the first read's size, which grows to
    // its whole size once it may be a report. A file that has grown meanwhile, or whose size is
    // not told, is read on in chunks, the block doubling.
    const std::size_t size = static_cast<std::size_t>(KnownSize(path));
    ReportBytes bytes;
    std::size_t room = size == 0 || size >= kWholeAtOnce ? kFirstReadSize : size + 1;
    bytes.data = std::make_unique_for_overwrite<char[]>(room);
    bool decided = false; // whether the first bytes were looked at
    for (;;) {
        if (!decided && bytes.size >= kFirstReadSize) {
            decided = true;
            if (HeadingOf(bytes.text()) == Heading::NotHeaded)
                return bytes;
        }
        if (bytes.size == room) {
            room = size + 1 > room ? size + 1 : std::max(2 * room, bytes.size + kReadOnSize);
            auto grown = std::make_unique_for_overwrite<char[]>(room);
            std::memcpy(grown.get(), bytes.data.get(), bytes.size);
            bytes.data = std::move(grown);
        }
        // Up to the first read's size, and no further until those bytes were looked at.
        const std::size_t wanted =
            decided ? room - bytes.size : std::min(room, kFirstReadSize) - bytes.size;
        errno = 0;
        const std::size_t got = std::fread(bytes.data.get() + bytes.size, 1, wanted, file.get());
        bytes.size += got;
        if (got < wanted) {
            // A read refused for access after the file opened is a part of it that another
            // program has locked (Windows' lock violation, which its C runtime gives as EACCES).
            if (std::ferror(file.get()) != 0 && errno == EACCES)
                return std::unexpected(ReportInUse(path));
            if (std::ferror(file.get()) != 0)
                return std::unexpected(ReadFailure(path));
            return bytes;
        }
    }
}

} // namespace

std::expected<ReportBytes, LoadFailure> ReadReportBytes(const fs::path& path,
                                                        const std::optional<FileStamp>& quiet,
                                                        const std::function<void()>& afterRead) {
    const std::optional<FileStamp> before = StampOf(path);
    if (quiet && before != quiet)
        return ChangedWhileRead(path);
    auto bytes = ReadOnce(path);
    if (!bytes)
        return bytes;
    if (afterRead)
        afterRead();
    // A file that tells no stamp at all cannot be seen to change, and is read as it is.
    if (StampOf(path) != before)
        return ChangedWhileRead(path);
    return bytes;
}
