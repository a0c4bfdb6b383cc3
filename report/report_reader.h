// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"
#include "report_bytes.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Opens the report at `path` for reading from its start, or says why it cannot (OpenFailed).
/// Only a regular file is a report.
std::expected<std::FILE*, LoadFailure> OpenReportFile(const std::filesystem::path& path);

/// How often, in all, a report that changes while it is read is read before the reading gives up.
inline constexpr int kReadAttempts = 3;

/// How much of a report is read first, to see whether it begins with its header.
inline constexpr std::size_t kFirstReadSize = 64 * 1024;

/// A file of up to this size gets the block that holds it at once; a larger one only once its
/// first bytes may begin a report.
inline constexpr std::size_t kWholeAtOnce = 16 << 20;

/// What the first bytes of a file tell of its first item.
enum class Heading {
    Headed,    ///< it is the report's header
    NotHeaded, ///< it is not, whatever follows
    Undecided, ///< the bytes end before they tell
};

/// Whether the file that begins with `start` (and goes on behind it) begins with the header,
/// by the rules items are cut with.
Heading HeadingOf(std::string_view start);

/// Reads the whole report at `path` into one block, of the file's size where that is known, and
/// on in chunks for whatever the size did not tell. A file whose first item is plainly not
/// the header is read no further than its first kFirstReadSize bytes, which are all it gives:
/// they tell as much as the whole would, and a file that is no report may be huge.
///
/// The file's size and modification time before opening and after reading tell whether it
/// changed meanwhile; such a report is read again, at most kReadAttempts times in all, and then
/// is OpenFailed. `afterRead`, given the attempt's number from 1, runs after each read and
/// before the second look: tests change the file there.
std::expected<ReportBytes, LoadFailure>
ReadReportBytes(const std::filesystem::path& path,
                const std::function<void(int attempt)>& afterRead = {});

/// Reads a report item by item. An item ends at a comma or a line end (CR LF, lone CR or lone
/// LF), which is consumed with it; blanks in front of it are dropped, and so are blanks at the
/// end of an unquoted item. An item that opens with a double quote is the text up to the next
/// quote; the rest of its line up to the next comma or line end is dropped.
///
/// The file is read in chunks, never whole, so a huge report costs only what is kept of it. An
/// item too long for one chunk grows the buffer in place, and the caller may take it over
/// rather than copy it (TakeLongItem).
class ReportReader {
public:
    static constexpr std::size_t kDefaultChunkSize = 64 * 1024;

    /// `chunkSize` is how much is read at a time; tests make it tiny to cross chunk edges.
    explicit ReportReader(std::size_t chunkSize = kDefaultChunkSize);
    ~ReportReader();
    ReportReader(const ReportReader&) = delete;
    ReportReader& operator=(const ReportReader&) = delete;

    /// Opens a regular file for reading from its start, or says why it cannot (OpenFailed).
    std::expected<void, LoadFailure> open(const std::filesystem::path& path);

    /// The next item, or nullopt at the end of input. The view lasts until the next call.
    /// A read error after a successful open is OpenFailed too.
    std::expected<std::optional<std::string_view>, LoadFailure> ReadItem();

    /// The item last read, moved out, when it was longer than a chunk; nullopt for any other.
    /// Taking it spares a copy of an item that may be most of the file.
    std::optional<std::string> TakeLongItem();

    void close();

private:
    /// What reading on did: how far the text kept in the buffer moved toward its front, and
    /// whether anything new was read behind it.
    struct ReadOn {
        std::size_t moved;
        bool read;
    };
    ReadOn ReadOnKeeping(std::size_t keep);
    void MakeRoom();
    std::size_t Next(std::size_t& cache, char c, std::size_t from) const;
    std::size_t NextOf(char a, char b, char c, std::size_t from);
    void ConsumeDelimiter(std::size_t at);
    LoadFailure ReadFailure() const;

    std::FILE* m_file = nullptr;
    std::filesystem::path m_path;
    std::size_t m_chunkSize;
    std::uintmax_t m_unread = 0; // bytes of the file not yet read, as far as its size tells
    // The unread text of the report, m_pos to m_end. An item always lies whole in the buffer:
    // when it runs past the end, the buffer keeps it and reads on behind it, growing only for
    // an item longer than the buffer.
    std::string m_buffer;
    std::size_t m_pos = 0;
    std::size_t m_end = 0;
    std::size_t m_itemBegin = 0; // the item last read, in the buffer
    std::size_t m_itemSize = 0;
    bool m_readFailed = false;
    bool m_skipLf = false; // a CR ended the buffer; an LF opening the next read belongs to it
    // Where the next comma, CR, LF and quote stand, so that each byte is searched once per
    // character however many items a line holds.
    std::size_t m_nextComma = 0;
    std::size_t m_nextCr = 0;
    std::size_t m_nextLf = 0;
    std::size_t m_nextQuote = 0;
};
