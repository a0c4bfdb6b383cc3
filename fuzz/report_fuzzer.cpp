// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the reader, the loader and the path item parser. Beyond not
// crashing, it checks what must hold for any input: the reader gives the items that a plain
// cutter of its own, a byte at a time, gives; the first bytes decide the header as the whole
// does; the user list keeps its placeholder and its parallel lists, and every text it holds is
// a view into the report's bytes that it keeps; the parser's views lie in the item, and a
// failure keeps the level alone.

#include "item_cutter.h"
#include "load_report.h"
#include "path_item_parser.h"
#include "report_reader.h"
#include "user_list.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

const std::filesystem::path& ScratchFile() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path shm = "/dev/shm";
        const auto folder =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        return folder / ("permora-fuzz-" + std::to_string(std::random_device{}()) + ".txt");
    }();
    return path;
}

using Items = std::vector<std::string>;

// The item rules as plainly as they can be told, a byte at a time: the oracle for the cutter,
// which looks at 64 bytes at once and remembers where the next quote and line ends stand.
Items ReferenceItems(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto lineEnd = [](char c) { return c == '\r' || c == '\n'; };
    Items items;
    std::size_t at = 0;
    while (at < text.size() && items.size() <= kMaxReportItems) {
        while (at < text.size() && blank(text[at]))
            ++at;
        std::string item;
        if (at < text.size() && text[at] == '"') {
            // Up to the closing quote or the line's end; the rest of the line up to a comma or
            // a line end is dropped.
            for (++at; at < text.size() && text[at] != '"' && !lineEnd(text[at]); ++at)
                item += text[at];
            if (at < text.size() && text[at] == '"')
                while (at < text.size() && text[at] != ',' && !lineEnd(text[at]))
                    ++at;
        } else {
            for (; at < text.size() && text[at] != ',' && !lineEnd(text[at]); ++at)
                item += text[at];
            while (!item.empty() && blank(item.back()))
                item.pop_back();
        }
        if (at < text.size())
            at += text.substr(at, 2) == "\r\n" ? 2 : 1;
        items.push_back(std::move(item));
    }
    return items;
}

// The items the reader gives of the scratch file, up to one more than a report holds, and the
// block it read them from.
Items ReadAll(ReportBytes& block) {
    ReportReader reader;
    auto opened = reader.open(ScratchFile());
    if (!opened)
        std::abort();
    block = std::move(*opened);
    Items items;
    while (const auto item = reader.ReadItem()) {
        if (items.size() > kMaxReportItems)
            break;
        items.emplace_back(*item);
    }
    reader.close();
    return items;
}

// Whether `text` lies within `block`; an empty text may stand anywhere.
bool Inside(std::string_view text, std::string_view block) {
    return text.empty() ||
           (std::less_equal<const char*>{}(block.data(), text.data()) &&
            std::less_equal<const char*>{}(text.data() + text.size(), block.data() + block.size()));
}

void Check(bool holds) {
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    {
        std::FILE* file = std::fopen(ScratchFile().c_str(), "wb");
        Check(file != nullptr && std::fwrite(data, 1, size, file) == size);
        std::fclose(file);
    }

    // The reader reads the file whole, or its first bytes where they tell it is no report, and
    // cuts what it read as the oracle does.
    ReportBytes block;
    const Items items = ReadAll(block);
    Check(bytes.starts_with(block.text()));
    Check(block.size == size || (!items.empty() && items[0] != kReportHeader));
    Check(items == ReferenceItems(block.text()));
    // The cutter alone, on all of the bytes however the reader stopped.
    {
        ItemCutter cutter{.text = bytes};
        Items cut;
        while (cut.size() <= kMaxReportItems)
            if (const auto item = CutItem(cutter))
                cut.emplace_back(*item);
            else
                break;
        Check(cut == ReferenceItems(bytes));
    }

    // Any first bytes that decide the header decide it as the whole text does.
    const bool headed = !items.empty() && items[0] == kReportHeader;
    for (const std::size_t first : {size, size == 0 ? 0 : data[size - 1] % (size + 1)}) {
        const Heading heading = HeadingOf(bytes.substr(0, first));
        Check(heading == Heading::Undecided || (heading == Heading::Headed) == headed);
    }

    const auto loaded = LoadReportFrom(ScratchFile());
    Check(!Users.empty() && Users[0].Name.empty());
    Check(loaded || loaded.error().kind != LoadFailure::Kind::IndexOutOfRange || Users.size() == 1);
    const std::string_view kept = KeptReportText();
    for (const UserRecord& user : Users) {
        Check(!user.Entries.empty() && user.Paths.size() == user.Entries.size());
        Check(Inside(user.Name, kept));
        for (std::size_t k = 0; k < user.Entries.size(); ++k)
            Check(Inside(user.Entries[k].Level, kept) && Inside(user.Paths[k], kept));
    }

    // A failure keeps the level alone; a success with a level has read the rights after the
    // last colon, each keyword wherever it stands in them.
    PathEntry entry;
    std::string_view path;
    const auto parsed = ParsePathItem(bytes, entry, path);
    Check(Inside(entry.Level, bytes) && Inside(path, bytes));
    if (!parsed) {
        Check(path.empty() && entry == PathEntry{.Level = entry.Level});
    } else if (bytes.contains(']')) {
        const std::string_view rights = bytes.substr(bytes.rfind(':') + 1);
        Check(entry.Create == rights.contains("Create") &&
              entry.Delete == rights.contains("Delete") &&
              entry.Execute == rights.contains("Execute") &&
              entry.List == rights.contains("List") && entry.Read == rights.contains("Read") &&
              entry.Remove == rights.contains("Remove") &&
              entry.Write == rights.contains("Write") &&
              entry.Recurse == rights.contains("+ Applies for subdirs"));
        Check(path.data() + path.size() == rights.data() - 1);
        Check(path.empty() || path.data() == entry.Level.data() + entry.Level.size() + 2);
    }
    return 0;
}
