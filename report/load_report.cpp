#include "load_report.h"

#include "item_class.h"
#include "report_location.h"
#include "report_reader.h"
#include "user_list.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace {

// All item texts back to back in one string, so that storing ten thousand items costs no
// allocation of its own for each.
struct ReportItems {
    std::string text;
    std::vector<std::size_t> ends;

    std::size_t size() const { return ends.size(); }
    void push_back(std::string_view item) {
        text += item;
        ends.push_back(text.size());
    }
    std::string_view operator[](std::size_t slot) const {
        if (slot >= ends.size())
            return {}; // a slot that reading did not fill reads as empty
        const std::size_t begin = slot == 0 ? 0 : ends[slot - 1];
        return std::string_view(text).substr(begin, ends[slot] - begin);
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
        items.push_back(**item);
    }
    reader.close();
    return items;
}

} // namespace

std::expected<void, LoadFailure> LoadReportFrom(const std::filesystem::path& path) {
    ResetUsers();
    auto read = ReadItems(path);
    if (!read)
        return std::unexpected(std::move(read.error()));
    const ReportItems& items = *read;
    if (items[0] != kReportHeader)
        return {};

    // Each user item starts a user; the path items right behind it are that user's paths.
    // The walk then goes on at the next item, and those path items are simply skipped.
    for (std::size_t k = 1; k < items.size(); ++k) {
        if (!IsUserItem(items[k]))
            continue;
        std::size_t runEnd = k + 1;
        while (runEnd < items.size() && IsPathItem(items[runEnd]))
            ++runEnd;
        const std::int16_t user = AddUser(items[k], runEnd - k - 1);
        for (std::size_t j = k + 1; j < runEnd; ++j)
            if (auto added = AddPathEntry(user, items[j]); !added)
                return added;
    }
    return {};
}

std::expected<void, LoadFailure> LoadReport() {
    return LoadReportFrom(ReportLocation());
}
