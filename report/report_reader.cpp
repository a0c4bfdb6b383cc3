// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "report_reader.h"

#include "item_class.h"
#include "load_report.h"
#include "open_file.h"
#include "quoted_path.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kUnknown = static_cast<std::size_t>(-1);

std::unexpected<LoadFailure> CannotOpen(std::string description) {
    return std::unexpected(LoadFailure{LoadFailure::Kind::OpenFailed, std::move(description)});
}

std::unexpected<LoadFailure> NotFound(const fs::path& path) {
    std::error_code ec;
    const fs::path folder = path.parent_path();
    if (!folder.empty() && !fs::is_directory(folder, ec))
        return CannotOpen("The report file cannot be found: there is no folder " +
                          QuotedPath(folder) + " to hold " + QuotedPath(path) + ".");
    return CannotOpen("The report file cannot be found: there is no file " + QuotedPath(path) +
                      ".");
}

std::unexpected<LoadFailure> AccessDenied(const fs::path& path) {
    return CannotOpen("The report file cannot be opened: access to " + QuotedPath(path) +
                      " is denied.");
}

std::unexpected<LoadFailure> InUse(const fs::path& path) {
    return CannotOpen("The report file cannot be read now: another program is using " +
                      QuotedPath(path) +
                      " (War-ftpd while it writes the report, perhaps). F5 tries again.");
}

LoadFailure ReadFailure(const fs::path& path) {
    return {LoadFailure::Kind::OpenFailed,
            "The report file cannot be read to its end (" + QuotedPath(path) + ")."};
}

std::unexpected<LoadFailure> ChangedWhileRead(const fs::path& path, int times) {
    return CannotOpen("The report file " + QuotedPath(path) + " changed while it was being read, " +
                      std::to_string(times) +
                      " times; it is probably being written: try again (F5) when it is done.");
}

// What tells that a file changed: a rewrite in place changes its size or its time, and a
// file put in its place by a rename has times of its own.
struct FileStamp {
    std::uintmax_t size;
    fs::file_time_type written;

    bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const fs::path& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec)
        return std::nullopt;
    const fs::file_time_type written = fs::last_write_time(path, ec);
    if (ec)
        return std::nullopt;
    return FileStamp{size, written};
}

// The size the file system gives a file, or 0 where it tells none.
std::uintmax_t KnownSize(const fs::path& path) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

} // namespace

std::expected<std::FILE*, LoadFailure> OpenReportFile(const fs::path& path) {
    // Only a regular file is a report: a folder, a pipe or a device such as /dev/zero would give
    // nothing or never end.
    std::error_code ec;
    switch (fs::status(path, ec).type()) {
    case fs::file_type::not_found:
        return NotFound(path);
    case fs::file_type::directory:
        return CannotOpen("The report file cannot be opened: " + QuotedPath(path) +
                          " is a folder, not a file.");
    case fs::file_type::regular:
        break;
    default:
        if (ec == std::errc::permission_denied)
            return AccessDenied(path);
        if (ec)
            return CannotOpen("The report file cannot be opened: " + ec.message() + " (" +
                              QuotedPath(path) + ").");
        return CannotOpen("The report file cannot be opened: " + QuotedPath(path) +
                          " is not a file.");
    }

    const auto file = OpenFileForReading(path);
    if (file)
        return *file;
    const std::error_code error = file.error();
    if (error == std::errc::device_or_resource_busy)
        return InUse(path);
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return AccessDenied(path);
    if (error == std::errc::no_such_file_or_directory)
        return NotFound(path); // gone since it was looked at
    return CannotOpen("The report file cannot be opened: " + error.message() + " (" +
                      QuotedPath(path) + ").");
}

Heading HeadingOf(std::string_view start) {
    std::size_t at = 0;
    while (at < start.size() && IsBlank(start[at]))
        ++at;
    const bool quoted = at < start.size() && start[at] == '"';
    const std::string_view body = start.substr(at + (quoted ? 1 : 0));
    // The header's text first, in full or as far as the bytes go ...
    const std::size_t seen = std::min(body.size(), kReportHeader.size());
    if (body.substr(0, seen) != kReportHeader.substr(0, seen))
        return Heading::NotHeaded;
    if (seen < kReportHeader.size())
        return Heading::Undecided;
    // ... and then the item's end: a quoted item's at its closing quote or its line's end, an
    // unquoted one's at a comma or a line end, behind blanks that are dropped with it.
    std::string_view after = body.substr(seen);
    if (!quoted)
        while (!after.empty() && IsBlank(after.front()))
            after.remove_prefix(1);
    if (after.empty())
        return Heading::Undecided;
    const char end = after.front();
    const bool ends = end == '\r' || end == '\n' || (quoted ? end == '"' : end == ',');
    return ends ? Heading::Headed : Heading::NotHeaded;
}

namespace {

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
            room = size + 1 > room
                       ? size + 1
                       : std::max(2 * room, bytes.size + ReportReader::kDefaultChunkSize);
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
                return InUse(path);
            if (std::ferror(file.get()) != 0)
                return std::unexpected(ReadFailure(path));
            return bytes;
        }
    }
}

} // namespace

std::expected<ReportBytes, LoadFailure>
ReadReportBytes(const fs::path& path, const std::function<void(int attempt)>& afterRead) {
    for (int attempt = 1;; ++attempt) {
        const std::optional<FileStamp> before = StampOf(path);
        auto bytes = ReadOnce(path);
        if (!bytes)
            return bytes;
        if (afterRead)
            afterRead(attempt);
        if (before && StampOf(path) == before)
            return bytes;
        if (attempt == kReadAttempts)
            return ChangedWhileRead(path, attempt);
    }
}

ReportReader::ReportReader(std::size_t chunkSize)
    : m_chunkSize(std::max<std::size_t>(chunkSize, 1)), m_buffer(m_chunkSize, '\0') {}

ReportReader::~ReportReader() {
    close();
}

std::expected<void, LoadFailure> ReportReader::open(const fs::path& path) {
    close();
    m_path = path;
    if (m_buffer.size() != m_chunkSize)
        m_buffer = std::string(m_chunkSize, '\0'); // and give back what a long item took
    m_pos = m_end = m_itemSize = 0;
    m_readFailed = m_skipLf = false;
    m_nextComma = m_nextCr = m_nextLf = m_nextQuote = kUnknown;
    auto opened = OpenReportFile(path);
    if (!opened)
        return std::unexpected(std::move(opened.error()));
    m_file = *opened;
    m_unread = KnownSize(path);
    return {};
}

void ReportReader::close() {
    if (m_file != nullptr)
        std::fclose(m_file);
    m_file = nullptr;
}

LoadFailure ReportReader::ReadFailure() const {
    return ::ReadFailure(m_path);
}

// Moves the unread text from `keep` on to the front of the buffer and reads a chunk behind it.
// The caller shifts its own offsets into the kept text by what it is told moved, whether or
// not anything was read.
ReportReader::ReadOn ReportReader::ReadOnKeeping(std::size_t keep) {
    if (m_file == nullptr || m_readFailed)
        return {.moved = 0, .read = false};
    const std::size_t kept = m_end - keep;
    std::memmove(m_buffer.data(), m_buffer.data() + keep, kept);
    m_pos -= std::min(m_pos, keep);
    m_end = kept;
    if (m_end == m_buffer.size())
        MakeRoom();
    m_nextComma = m_nextCr = m_nextLf = m_nextQuote = kUnknown;

    for (;;) {
        // A chunk at a time, however much room a long item has made.
        const std::size_t room = std::min(m_buffer.size() - m_end, m_chunkSize);
        std::size_t got = std::fread(m_buffer.data() + m_end, 1, room, m_file);
        if (got == 0) {
            m_readFailed = std::ferror(m_file) != 0;
            return {.moved = keep, .read = false};
        }
        m_unread -= std::min<std::uintmax_t>(m_unread, got);
        char* fresh = m_buffer.data() + m_end;
        if (std::exchange(m_skipLf, false) && fresh[0] == '\n')
            std::memmove(fresh, fresh + 1, --got);
        m_end += got;
        if (got > 0)
            return {.moved = keep, .read = true};
    }
}

// The buffer is full of one item. Room for the rest of the file is reserved at once, so that
// the buffer is never copied to grow again (a copy would hold a huge item twice), but it is
// filled, and so takes memory, a chunk at a time. The one byte more leaves room to find the
// file's end. Where the file's size is unknown, the room doubles.
void ReportReader::MakeRoom() {
    const std::size_t size = m_buffer.size();
    if (size == m_buffer.capacity()) {
        const std::uintmax_t rest = m_unread > 0 ? m_unread + 1 : size;
        const std::uintmax_t most = m_buffer.max_size() - size;
        m_buffer.reserve(size + static_cast<std::size_t>(
                                    std::min(std::max<std::uintmax_t>(rest, m_chunkSize), most)));
    }
    m_buffer.resize(std::min(size + m_chunkSize, m_buffer.capacity()));
}

std::optional<std::string> ReportReader::TakeLongItem() {
    if (m_itemSize <= m_chunkSize)
        return std::nullopt;
    // The buffer was grown for this item: hand it over with the item moved to its front, and
    // go on in a fresh buffer with the text read past the item, less than a chunk.
    const std::size_t left = m_end - m_pos;
    std::string fresh(std::max(m_chunkSize, left), '\0');
    std::memcpy(fresh.data(), m_buffer.data() + m_pos, left);
    std::string item = std::exchange(m_buffer, std::move(fresh));
    item.resize(m_itemBegin + m_itemSize);
    item.erase(0, m_itemBegin);
    m_pos = 0;
    m_end = left;
    m_itemSize = 0;
    m_nextComma = m_nextCr = m_nextLf = m_nextQuote = kUnknown;
    // An item far shorter than the room reserved for the rest of the file gives that room back.
    if (item.capacity() > 2 * item.size())
        item.shrink_to_fit();
    return item;
}

// The cache holds the next place of `c` at or after where it was last searched from, or m_end
// for none; ReadOnKeeping() forgets it whenever the buffer changes.
std::size_t ReportReader::Next(std::size_t& cache, char c, std::size_t from) const {
    if (cache == kUnknown || cache < from) {
        const void* found = std::memchr(m_buffer.data() + from, c, m_end - from);
        cache = found ? static_cast<std::size_t>(static_cast<const char*>(found) - m_buffer.data())
                      : m_end;
    }
    return cache;
}

std::size_t ReportReader::NextOf(char a, char b, char c, std::size_t from) {
    auto cacheOf = [this](char ch) -> std::size_t& {
        switch (ch) {
        case ',':
            return m_nextComma;
        case '\r':
            return m_nextCr;
        case '\n':
            return m_nextLf;
        default:
            return m_nextQuote;
        }
    };
    return std::min(
        {Next(cacheOf(a), a, from), Next(cacheOf(b), b, from), Next(cacheOf(c), c, from)});
}

void ReportReader::ConsumeDelimiter(std::size_t at) {
    m_pos = at;
    if (m_pos == m_end)
        return; // the item ended with the file
    const char delimiter = m_buffer[m_pos++];
    if (delimiter != '\r')
        return;
    if (m_pos < m_end)
        m_pos += m_buffer[m_pos] == '\n' ? 1 : 0;
    else
        m_skipLf = true;
}

std::expected<std::optional<std::string_view>, LoadFailure> ReportReader::ReadItem() {
    m_itemSize = 0;
    if (m_pos == m_end && !ReadOnKeeping(m_pos).read) {
        if (m_readFailed)
            return std::unexpected(ReadFailure());
        return std::nullopt;
    }

    for (;;) {
        while (m_pos < m_end && IsBlank(m_buffer[m_pos]))
            ++m_pos;
        if (m_pos < m_end || !ReadOnKeeping(m_pos).read)
            break;
    }

    const bool quoted = m_pos < m_end && m_buffer[m_pos] == '"';
    std::size_t begin = quoted ? m_pos + 1 : m_pos;
    std::size_t scan = begin;

    // A quoted item never runs past its line: an unmatched quote then costs one item rather
    // than every line up to the next quote in the file.
    std::size_t stop;
    for (;;) {
        stop = quoted ? NextOf('"', '\r', '\n', scan) : NextOf(',', '\r', '\n', scan);
        if (stop < m_end)
            break;
        scan = m_end;
        const ReadOn on = ReadOnKeeping(begin);
        begin -= on.moved;
        scan -= on.moved;
        if (!on.read) {
            stop = m_end;
            break;
        }
    }

    // Whatever stands between a closing quote and the delimiter is dropped.
    std::size_t delimiter = stop;
    if (quoted && stop < m_end && m_buffer[stop] == '"') {
        scan = stop + 1;
        for (;;) {
            delimiter = NextOf(',', '\r', '\n', scan);
            if (delimiter < m_end)
                break;
            scan = m_end;
            const ReadOn on = ReadOnKeeping(begin);
            begin -= on.moved;
            stop -= on.moved;
            scan -= on.moved;
            if (!on.read) {
                delimiter = m_end;
                break;
            }
        }
    }

    std::string_view item(m_buffer.data() + begin, stop - begin);
    ConsumeDelimiter(delimiter);
    if (m_readFailed)
        return std::unexpected(ReadFailure());
    if (!quoted)
        while (!item.empty() && IsBlank(item.back()))
            item.remove_suffix(1);
    m_itemBegin = begin;
    m_itemSize = item.size();
    return item;
}
