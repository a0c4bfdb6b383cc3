// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the reader, the loader and the path item parser. Beyond not crashing,
// it checks what must hold for any input: the items do not depend on how the file is cut into
// chunks, and the user list keeps its placeholder and its parallel lists.

#include "load_report.h"
#include "path_item_parser.h"
#include "report_reader.h"
#include "user_list.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    Check(ReadAll(smallChunk) == ReadAll(ReportReader::kDefaultChunkSize));

    (void)LoadReportFrom(ScratchFile());
    Check(!Users.empty() && Users[0].Name.empty());
    for (const UserRecord& user : Users)
        Check(!user.Entries.empty() && user.Entries.size() == user.Paths.size());

    PathEntry entry;
    std::string_view path;
    if (!ParsePathItem(bytes, entry, path))
        Check(path.empty());
    return 0;
}
