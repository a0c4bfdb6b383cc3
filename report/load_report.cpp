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
#include <string>
#include <system_error>
#include <vector>

namespace {

// The item of `slot` among the items kept as strings of their own, sorted by slot.
template <typename Owned> auto FindOwned(Owned& owned, std::size_t slot) {
    const auto found = std::ranges::lower_bound(owned, slot, {}, &Owned::value_type::first);
    return found != owned.end() && found->first == slot ? found : owned.end();
}

// All item texts back to back in one string, so that storing ten thousand items costs no
// allocation of its own for each. An item longer than a read chunk is kept as the string the
// reader hands over, and the walk hands a user name on the same way: a huge item is then held
// once, not in the reader, the table and the user list at the same time.
struct ReportItems {
    std::string text;
    std::vector<std::size_t> ends;
    std::vector<std::pair<std::size_t, std::string>> owned; // slot and text, by slot

    std::size_t size() const { return ends.size(); }
    void push_back(std::string_view item) {
        text += item;
        ends.push_back(text.size());
    }
    void push_back(std::string&& item) {
        owned.emplace_back(ends.size(), std::move(item));
        ends.push_back(text.size());
    }
    std::string_view operator[](std::size_t slot) const {
        if (slot >= ends.size())
            return {}; // a slot that reading did not fill reads as empty
        const std::size_t begin = slot == 0 ? 0 : ends[slot - 1];
        if (begin == ends[slot]) // empty in the text: empty, or a text of its own
            if (const auto found = FindOwned(owned, slot); found != owned.end())
                return found->second;
        return std::string_view(text).substr(begin, ends[slot] - begin);
    }
    // Item `slot` as a string of its own; a long item is moved out and reads as empty after.
    std::string Take(std::size_t slot) {
        if (const auto found = FindOwned(owned, slot); found != owned.end())
            return std::move(found->second);
        return std::string((*this)[slot]);
    }
};

std::expected<ReportItems, LoadFailure> ReadItems(const std::filesystem::path& path) {
    ReportReader reader;
    if (auto opened = reader.open(path); !opened)
        return std::unexpected(std::move(opened.error()));
    ReportItems items;
    // The items' texts never add up to more than the file; reserving that (within reason)
    // spares the table its regrowth.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    items.text.reserve(ec ? 0 : static_cast<std::size_t>(std::min<std::uintmax_t>(size, 64 << 20)));
    for (;;) {
        auto item = reader.ReadItem();
        if (!item)
            return std::unexpected(std::move(item.error()));
        if (!*item)
            break;
        if (items.size() == kMaxReportItems)
            return std::unexpected(LoadFailure{LoadFailure::Kind::IndexOutOfRange,
                                               "The report is too long: it holds more than " +
                                                   std::to_string(kMaxReportItems) +
                                                   " items, and none of its users is shown."});
        if (auto whole = reader.TakeLongItem())
            items.push_back(std::move(*whole));
        else
            items.push_back(**item);
    }
    reader.close();
    return items;
}

// Why a report that loaded without a failure gave no user, as asking for one will say.
std::string NoUsersReason(const ReportItems& items, const std::filesystem::path& path) {
    const std::string header = "its header \"" + std::string(kReportHeader) + "\"";
    if (items.size() == 0)
        return "The report is empty: " + QuotedPath(path) + " holds no text, so it lists no users.";
    if (items[0] == kReportHeader)
        return "The report has " + header + " but names no user, so there is none to show.";
    if (items[0].starts_with("\xEF\xBB\xBF"))
        return "The report does not begin with " + header + ": " + QuotedPath(path) +
               " starts with a UTF-8 byte-order mark, so no user is read from it.";
    return "The report does not begin with " + header + ", so no user is read from " +
           QuotedPath(path) + ".";
}

std::expected<void, LoadFailure> Load(const std::filesystem::path& path) {
    ResetUsers();
    auto read = ReadItems(path);
    if (!read)
        return std::unexpected(std::move(read.error()));
    ReportItems& items = *read;
    if (items[0] == kReportHeader) {
        // Each user item starts a user; the path items right behind it are that user's paths.
        // The walk then goes on at the next item, and those path items are simply skipped.
        for (std::size_t k = 1; k < items.size(); ++k) {
            if (!IsUserItem(items[k]))
                continue;
            std::size_t runEnd = k + 1;
            while (runEnd < items.size() && IsPathItem(items[runEnd]))
                ++runEnd;
            // The walk never comes back to a user item, so its text can move on.
            const std::int16_t user = AddUser(items.Take(k), runEnd - k - 1);
            for (std::size_t j = k + 1; j < runEnd; ++j)
                if (auto added = AddPathEntry(user, items[j]); !added)
                    return added;
        }
    }
    if (UserCount() == 0)
        SetNoUsersReason(NoUsersReason(items, path));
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
