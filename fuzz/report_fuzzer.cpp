// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the reader, the item cutter, the loader and the path item parser.
// Beyond not crashing, it checks what must hold for any input: the items do not depend on how
// the file is cut into chunks, nor on whether it is read item by item or cut whole in memory;
// the user list keeps its placeholder and its parallel lists, and every text it holds is a view
// into the report's bytes that it keeps; the parser reads an item alike whether it gives views
// or keeps the places in the entry.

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

std::vector<std::string> ReadAll(std::size_t chunkSize) {
    ReportReader reader(chunkSize);
    if (!reader.open(ScratchFile()))
        std::abort();
    std::vector<std::string> items;
    while (true) {
        auto item = reader.ReadItem();
        if (!item)
            std::abort();
        if (!*item || items.size() > kMaxReportItems)
            break;
        items.emplace_back(**item);
    }
    return items;
}

// The items of `bytes` as the loader cuts them, up to where ReadAll stops.
std::vector<std::string> CutAll(std::string_view bytes) {
    ItemCutter cutter{.text = bytes};
    std::vector<std::string> items;
    while (const auto item = CutItem(cutter)) {
        if (items.size() > kMaxReportItems)
            break;
        items.emplace_back(*item);
    }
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

    const std::size_t smallChunk = size == 0 ? 1 : 1 + data[0] % 16;
    const std::vector<std::string> items = ReadAll(ReportReader::kDefaultChunkSize);
    Check(ReadAll(smallChunk) == items);
    Check(CutAll(bytes) == items);

    // Any first bytes that decide the header decide it as the whole text does.
    const bool headed = !items.empty() && items[0] == kReportHeader;
    for (const std::size_t first : {size, size == 0 ? 0 : data[size - 1] % (size + 1)}) {
        const Heading heading = HeadingOf(bytes.substr(0, first));
        Check(heading == Heading::Undecided || (heading == Heading::Headed) == headed);
    }

    const auto loaded = LoadReportFrom(ScratchFile());
    Check(!Users.empty() && Users[0].Name.empty());
    Check(loaded || loaded.error().kind != LoadFailure::Kind::IndexOutOfRange || Users.size() == 1);
    const std::string_view block = KeptReportText();
    for (const UserRecord& user : Users) {
        Check(!user.Entries.empty());
        Check(Inside(user.Name, block));
        // The loader's texts are all in the block, so no entry needs the aside views.
        for (const PathEntry& entry : user.Entries)
            Check(!entry.Aside && Inside(LevelOf(entry), block) && Inside(PathOf(entry), block));
    }

    // A failure keeps the level alone; a success with a level has read the rights after the
    // last colon, each keyword wherever it stands in them.
    PathEntry entry;
    std::string_view level;
    std::string_view path;
    const auto parsed = ParsePathItem(bytes, entry, level, path);
    // The way the list reads an item, keeping the places in the entry, reads it alike.
    PathEntry placed;
    Check(ParsePathItemAt(bytes, 0, placed).has_value() == parsed.has_value());
    Check(placed.LevelSize == level.size() && placed.PathSize == path.size());
    Check(level.empty() || placed.LevelAt == static_cast<std::size_t>(level.data() - bytes.data()));
    placed.LevelAt = placed.LevelSize = placed.PathSize = 0;
    Check(placed == entry);
    if (!parsed) {
        Check(path.empty() && entry == PathEntry{});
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
        Check(path.empty() || path.data() == level.data() + level.size() + 2);
    }
    return 0;
}
