// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "load_report.h"

#include "item_class.h"
#include "item_cutter.h"
#include "quoted_path.h"
#include "report_location.h"
#include "report_reader.h"
#include "user_list.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>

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

// Adds the users and path items behind the header, each cut from the report's bytes and kept
// as a view into them, and counts them in `items`. Each user item starts a user; the path
// items right behind it are that user's paths. Stops at a failing path item, or once there are
// too many items.
std::expected<void, LoadFailure> AddItems(ItemCutter& cutter, std::size_t& items) {
    std::int16_t user = 0; // whose path items may follow; 0 where none may
    while (const std::optional<std::string_view> item = CutItem(cutter)) {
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

// One pass over the report's bytes, which the list keeps. A failing path item ends the adding,
// but not the counting: a report with too many items is too long whatever else is wrong with
// it.
std::expected<void, LoadFailure> Load(const std::filesystem::path& path) {
    ResetUsers();
    auto bytes = ReadReportBytes(path);
    if (!bytes)
        return std::unexpected(std::move(bytes.error()));
    // Every item takes at least a byte, and a report holds no more users and paths than items.
    const std::size_t most = std::min(kMaxReportItems, bytes->size);
    KeepReportBytes(std::move(*bytes), most);

    ItemCutter cutter{.text = KeptReportText()};
    const std::optional<std::string_view> first = CutItem(cutter);
    std::size_t items = first ? 1 : 0;
    auto added =
        first == kReportHeader ? AddItems(cutter, items) : std::expected<void, LoadFailure>{};
    // What the adding left, after a failure or behind no header, is only counted.
    while (items <= kMaxReportItems && CutItem(cutter))
        ++items;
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
