// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "load_report.h"

#include "item_class.h"
#include "quoted_path.h"
#include "report_location.h"
#include "report_reader.h"
#include "user_list.h"

#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
        return "The report has " + header + " but names no user, so there is none to show.";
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

// The items of a report, in reading order, and how many of them are path items.
struct ReportItems {
    std::vector<std::string_view> items;
    std::size_t paths = 0;
};

// Reads every item the reader has left, or fails once there are more than a report holds.
std::expected<ReportItems, LoadFailure> ReadItems(ReportReader& reader,
                                                  const std::filesystem::path& path) {
    ReportItems read;
    // Room for the most a report holds at once (16 bytes an item): less than growing would
    // copy, and given back when the load ends.
    read.items.reserve(kMaxReportItems);
    while (const std::optional<std::string_view> item = reader.ReadItem()) {
        if (read.items.size() == kMaxReportItems)
            return std::unexpected(TooLong(path));
        read.items.push_back(*item);
        read.paths += IsPathItem(*item) ? 1 : 0;
    }
    return read;
}

// Adds the users behind the header, each user item with the path items right behind it as its
// entries. Stops at a failing path item.
std::expected<void, LoadFailure> AddUsers(const std::vector<std::string_view>& items) {
    for (std::size_t k = 1; k < items.size(); ++k) {
        if (!IsUserItem(items[k]))
            continue;
        const std::int16_t user = AddUser(items[k]);
        // The walk goes on behind the run: its path items would only be skipped.
        for (; k + 1 < items.size() && IsPathItem(items[k + 1]); ++k)
            if (auto added = AddPathEntry(user, items[k + 1]); !added)
                return added;
    }
    return {};
}

// Reads every item of the report, then walks them. Each item is a view into the report's
// bytes, which the list keeps, so that names, levels and paths are never copied.
std::expected<void, LoadFailure> Load(const std::filesystem::path& path) {
    ResetUsers();
    ReportReader reader;
    if (auto opened = reader.open(path); !opened)
        return opened;
    const auto read = ReadItems(reader, path);
    if (!read)
        return std::unexpected(read.error());
    // The list keeps the block before any user is added, with room for as many users as there
    // are other items and as many entries as there are path items.
    KeepReportBytes(reader.close(), read->items.size() - read->paths, read->paths);
    const std::vector<std::string_view>& items = read->items;
    if (!items.empty() && items[0] == kReportHeader)
        if (auto added = AddUsers(items); !added)
            return added;
    if (UserCount() == 0)
        SetNoUsersReason(NoUsersReason(items.size(), items.empty() ? "" : items[0], path));
    return {};
}

} // namespace

std::expected<void, LoadFailure> LoadReportFrom(const std::filesystem::path& path) {
    try {
        return Load(path);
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
