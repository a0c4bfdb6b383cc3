// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Loading the largest report the program accepts, a first load into an empty list and a reload
// over a full one, beside two floors: only reading the bytes in one read and cutting them at
// commas and line ends with memchr; and that plus the output a loader cannot do without,
// finding each path item's "]" and last ":" and storing where they stand. Prints wall times,
// instructions (callgrind, when valgrind is there), and the memory the list keeps and a load's
// peak, as multiples of the file's size.

#include "callgrind_count.h"
#include "load_report.h"
#include "ratio_reporter.h"
#include "report_generator.h"
#include "user_list.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

// Every allocation through new is counted, for what the list keeps and a load's peak.
namespace {
std::size_t liveBytes = 0;
std::size_t peakBytes = 0;
std::size_t allocations = 0;
} // namespace

namespace {
void* Allocate(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    liveBytes += malloc_usable_size(p);
    peakBytes = std::max(peakBytes, liveBytes);
    ++allocations;
    return p;
}
void Release(void* p) {
    if (p != nullptr)
        liveBytes -= malloc_usable_size(p);
    std::free(p);
}
} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

const std::filesystem::path& LargestReport() {
    static const std::filesystem::path path = [] {
        const auto file = std::filesystem::temp_directory_path() / "permora-bench-report.txt";
        const std::string text = GenerateReport(kMaxReportItems);
        std::ofstream(file, std::ios::binary).write(text.data(), std::ssize(text));
        return file;
    }();
    return path;
}

std::size_t ReportSize() {
    return static_cast<std::size_t>(std::filesystem::file_size(LargestReport()));
}

std::unique_ptr<char[]> ReadWhole(std::size_t& got) {
    const std::size_t size = ReportSize();
    std::FILE* file = std::fopen(LargestReport().string().c_str(), "rb");
    auto buffer = std::make_unique_for_overwrite<char[]>(size);
    got = std::fread(buffer.get(), 1, size, file);
    std::fclose(file);
    return buffer;
}

// Calls `item` with each item's first and one-past-last byte, cut at line ends and commas.
template <typename Item> void CutLines(const char* p, const char* end, Item item) {
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', end - p));
        if (!lineEnd)
            lineEnd = end;
        while (const char* comma = static_cast<const char*>(std::memchr(p, ',', lineEnd - p))) {
            item(p, comma);
            p = comma + 1;
        }
        item(p, lineEnd);
        p = lineEnd + 1;
    }
}

std::size_t ReadAndCut() {
    std::size_t got = 0;
    const auto buffer = ReadWhole(got);
    std::size_t items = 0;
    CutLines(buffer.get(), buffer.get() + got, [&](const char*, const char*) { ++items; });
    return items;
}

// Where a path item's parts stand in the report.
struct PathItemOffsets {
    std::uint32_t begin, levelEnd, pathEnd, end;
};

std::size_t SameOutputFloor() {
    std::size_t got = 0;
    const auto buffer = ReadWhole(got);
    const char* const text = buffer.get();
    std::vector<PathItemOffsets> offsets;
    offsets.reserve(kMaxReportItems);
    CutLines(text, text + got, [&](const char* p, const char* end) {
        while (p < end && *p == ' ')
            ++p;
        // A path item has its "[" in its first three bytes, behind its flags ("RH[1]"), as the
        // loader tells them apart; an item with "]" further on is a path item all the same.
        const char* open = p;
        while (open < end && open - p < 3 && *open != '[')
            ++open;
        if (open == end || open - p == 3)
            return; // a user item
        const auto* bracket = static_cast<const char*>(std::memchr(open, ']', end - open));
        if (bracket == nullptr)
            return;
        const auto* colon = static_cast<const char*>(memrchr(bracket, ':', end - bracket));
        auto at = [&](const char* q) { return static_cast<std::uint32_t>(q - text); };
        offsets.push_back({at(p), at(bracket), at(colon ? colon : end), at(end)});
    });
    return offsets.size();
}

void Load() {
    if (auto loaded = LoadReportFrom(LargestReport()); !loaded) {
        std::fprintf(stderr, "the load failed: %s\n", loaded.error().description.c_str());
        std::exit(1);
    }
}

void BM_ReadAndCut(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadAndCut());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ReportSize()));
}
BENCHMARK(BM_ReadAndCut)->Unit(benchmark::kMicrosecond);

void BM_SameOutputFloor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(SameOutputFloor());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ReportSize()));
}
BENCHMARK(BM_SameOutputFloor)->Unit(benchmark::kMicrosecond);

// A load into an empty list: the previous list is let go of outside the timing.
void BM_FirstLoad(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ResetUsers();
        state.ResumeTiming();
        Load();
        benchmark::DoNotOptimize(Users.data());
    }
    state.counters["users"] = UserCount();
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ReportSize()));
}
BENCHMARK(BM_FirstLoad)->Unit(benchmark::kMicrosecond);

// A load over a full list, which it first lets go of, as F5 in the window does.
void BM_Reload(benchmark::State& state) {
    Load();
    for (auto _ : state) {
        Load();
        benchmark::DoNotOptimize(Users.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(ReportSize()));
}
BENCHMARK(BM_Reload)->Unit(benchmark::kMicrosecond);

} // namespace

// What callgrind counts (see callgrind_count.h).
extern "C" {
[[gnu::noinline]] void CountedReadAndCut() {
    benchmark::DoNotOptimize(ReadAndCut());
}
[[gnu::noinline]] void CountedSameOutputFloor() {
    benchmark::DoNotOptimize(SameOutputFloor());
}
[[gnu::noinline]] void CountedFirstLoad() {
    Load();
}
[[gnu::noinline]] void CountedReload() {
    Load();
}
}

namespace {

struct Counted {
    const char* name;
    void (*warm)();
    void (*counted)();
};
const Counted kCounted[] = {
    {"CountedReadAndCut", [] { benchmark::DoNotOptimize(ReadAndCut()); }, CountedReadAndCut},
    {"CountedSameOutputFloor", [] { benchmark::DoNotOptimize(SameOutputFloor()); },
     CountedSameOutputFloor},
    {"CountedFirstLoad", [] { Load(), ResetUsers(); }, CountedFirstLoad},
    {"CountedReload", Load, CountedReload},
};

struct Memory {
    double kept, peak;       // as multiples of the file's size
    std::size_t allocations; // made by a load; a reload frees as many
};

Memory LoadMemory() {
    (void)LargestReport(); // written before, not during, the load measured
    ResetUsers();
    const std::size_t before = liveBytes;
    peakBytes = liveBytes;
    const std::size_t allocated = allocations;
    Load();
    const auto size = static_cast<double>(ReportSize());
    return {static_cast<double>(liveBytes - before) / size,
            static_cast<double>(peakBytes - before) / size, allocations - allocated};
}

double Ratio(double a, double b) {
    return b > 0 ? a / b : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (const std::string_view name = CountedName(argc, argv); !name.empty()) {
        for (const Counted& counted : kCounted)
            if (name == counted.name) {
                counted.warm();
                counted.counted();
            }
        return 0;
    }
    const char* const self = argv[0];
    const Memory memory = LoadMemory();
    RunWithRatios(argc, argv, [&](const RatioReporter::Times& times) {
        auto time = [&](const char* name) { return times.contains(name) ? times.at(name) : 0.0; };
        double ir[std::size(kCounted)];
        for (std::size_t i = 0; i < std::size(kCounted); ++i)
            ir[i] = CountedInstructions(self, kCounted[i].name);
        const double wall[] = {time("BM_ReadAndCut"), time("BM_SameOutputFloor"),
                               time("BM_FirstLoad"), time("BM_Reload")};
        const char* const names[] = {"read and cut (floor)", "same-output floor", "first load",
                                     "reload"};
        std::printf("\nReport of %zu items, %zu bytes:\n%-22s %12s %14s\n", kMaxReportItems,
                    ReportSize(), "", "wall (us)", "instructions");
        for (std::size_t i = 0; i < std::size(names); ++i)
            std::printf("%-22s %12.1f %14.0f\n", names[i], wall[i], ir[i]);
        // The goal against the same-output floor is one of wall time. That floor searches with
        // memchr and memrchr, which use the widest vectors the processor has; the loader is
        // built for any x86-64 and looks at sixteen bytes at a time, so in instructions the
        // ratio counts the narrower vectors as overhead too.
        std::printf("\nFirst load: %.2fx the read-and-cut floor in wall time (goal: within 2.5x), "
                    "%.2fx in instructions (goal: within 4x);\n    %.2fx the same-output floor in "
                    "wall time (goal: within 1.5x), %.2fx in instructions.\n",
                    Ratio(wall[2], wall[0]), Ratio(ir[2], ir[0]), Ratio(wall[2], wall[1]),
                    Ratio(ir[2], ir[1]));
        std::printf("Reload: %.2fx the read-and-cut floor in wall time, %.2fx in instructions;\n"
                    "    %.2fx the same-output floor in wall time, %.2fx in instructions.\n",
                    Ratio(wall[3], wall[0]), Ratio(ir[3], ir[0]), Ratio(wall[3], wall[1]),
                    Ratio(ir[3], ir[1]));
        if (ir[0] == 0)
            std::printf("(no instruction counts: valgrind is not installed)\n");
        std::printf("The list keeps %.2fx the file (goal: within 2x); a load's peak grows by "
                    "%.2fx the file (goal: within 2.2x); a load makes %zu allocations.\n",
                    memory.kept, memory.peak, memory.allocations);
    });
    std::filesystem::remove(LargestReport());
}
