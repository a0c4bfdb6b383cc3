// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "load_report.h"

#include "item_class.h"
#include "quoted_path.h"
#include "report_location.h"
#include "report_reader.h"
#include "user_list.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace {

LoadFailure TooLong(const std::filesystem::path& path) {
    return {LoadFailure::Kind::IndexOutOfRange,
            "The report is too long: " + QuotedPath(path) + " holds more than " +
                std::to_string(kMaxReportItems) + " items, and none of its users is shown."};
}

// Why a report that loaded without a failure gave no user, as asking for one will say.
std::string NoUsersReason(std::size_t items, std::string_view first,
                          const std::filesystem::path& path) {
    const std::string header = "its header \"" + std::string(kReportHeader) + "\"";
    if (items == 0)
        return "The report is empty: " + QuotedPath(path) + " holds no text, so it lists no users.";
    if (first == kReportHeader)
        return "The report " + QuotedPath(path) + " has " + header +
               " but names no user, so there is none to show.";
    if (first.starts_with("\xEF\xBB\xBF"))
        return "The report does not begin with " + header + ": " + QuotedPath(path) +
               " starts with a UTF-8 byte-order mark, so no user is read from it.";
    // Notepad's "Unicode", either byte order: each character two bytes, none of them the
    // header's.
    if (first.starts_with("\xFF\xFE") || first.starts_with("\xFE\xFF"))
        return "The report does not begin with " + header + ": " + QuotedPath(path) +
               " is saved as UTF-16 (\"Unicode\"), but War-ftpd's report is plain 8-bit text, "
               "so no user is read from it.";
    return "The report does not begin with " + header + ", so no user is read from " +
           QuotedPath(path) + ".";
}

// Adds the users behind the header as the reader gives their items, and counts the items in
// `items`: each user item starts a user, and the path items right behind it are its entries.
// Stops at a failing path item, or once there are too many items.
std::expected<void, LoadFailure> AddUsers(ReportReader& reader, std::size_t& items) {
    std::int16_t user = 0; // whose path items may follow; 0 where none may
    while (const std::optional<std::string_view> item = reader.ReadItem()) {
        if (++items > kMaxReportItems)
            return {};
        if (IsPathItem(*item)) {
            if (user == 0)
                continue;
            if (auto added = AddPathEntry(user, *item); !added)
                return added;
        } else {
            user = IsUserItem(*item) ? AddUser(*item) : 0;
        }
    }
    return {};
}

// Opens the report, reads its items, closes it, and walks them, in one pass: the header is the
// first item, and the users are added as their items are read. A failing path item ends the
// adding, but not the counting: a report with too many items is too long whatever else is
// wrong with it, and no user of it is kept.
std::expected<void, LoadFailure> Load(const std::filesystem::path& path,
                                      const std::optional<FileStamp>& quiet) {
    ResetUsers();
    ReportReader reader;
    auto bytes = reader.open(path, quiet);
    if (!bytes)
        return std::unexpected(std::move(bytes.error()));
    // The list keeps the block the reader cuts, so that every name, level and path is a view
    // into it. Every item takes at least a byte, and a report holds no more path entries than
    // items.
    const std::size_t most = std::min(kMaxReportItems, bytes->size);
    KeepReportBytes(std::move(*bytes), most);

    const std::optional<std::string_view> first = reader.ReadItem();
    std::size_t items = first ? 1 : 0;
    auto added =
        first == kReportHeader ? AddUsers(reader, items) : std::expected<void, LoadFailure>{};
    // What the adding left, after a failure or behind no header, is only counted.
    while (items <= kMaxReportItems && reader.ReadItem())
        ++items;
    reader.close();
    if (items > kMaxReportItems) {
        ResetUsers();
        return std::unexpected(TooLong(path));
    }
    if (!added)
        return added;
    if (UserCount() == 0)
        SetNoUsersReason(NoUsersReason(items, first.value_or(""), path));
    return {};
}

} // namespace

std::expected<void, LoadFailure> LoadReportFrom(const std::filesystem::path& path,
                                                const std::optional<FileStamp>& quiet) {
    try {
        return Load(path, quiet);
    } catch (const std::bad_alloc&) {
        // Running out of memory is the one failure the standard library throws rather than
        // returns. It ends the load like any other, with nothing half-built left to show.
        ResetUsers();
        return std::unexpected(LoadFailure{LoadFailure::Kind::OpenFailed,
                                           "The report is too large to load: there is not "
                                           "enough memory to read " +
                                               QuotedPath(path) + "."});
    }
}

std::expected<void, LoadFailure> LoadReport() {
    return LoadReportFrom(ReportLocation());
}
