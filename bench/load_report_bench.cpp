// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Loading the largest report the program accepts, beside the floor of only reading its bytes
// in one read and cutting them at commas and line ends with memchr.

#include "load_report.h"
#include "ratio_reporter.h"
#include "report_generator.h"
#include "user_list.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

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

void BM_ReadAndCut(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(std::filesystem::file_size(LargestReport()));
    for (auto _ : state) {
        std::FILE* file = std::fopen(LargestReport().string().c_str(), "rb");
        auto buffer = std::make_unique_for_overwrite<char[]>(size);
        const std::size_t got = std::fread(buffer.get(), 1, size, file);
        std::fclose(file);
        std::size_t items = 0;
        const char* p = buffer.get();
        const char* end = p + got;
        while (p < end) {
            const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', end - p));
            if (!lineEnd)
                lineEnd = end;
            while (const char* comma = static_cast<const char*>(std::memchr(p, ',', lineEnd - p))) {
                ++items;
                p = comma + 1;
            }
            ++items;
            p = lineEnd + 1;
        }
        benchmark::DoNotOptimize(items);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_ReadAndCut)->Unit(benchmark::kMicrosecond);

void BM_LoadReport(benchmark::State& state) {
    for (auto _ : state) {
        auto loaded = LoadReportFrom(LargestReport());
        if (!loaded)
            state.SkipWithError(loaded.error().description.c_str());
        benchmark::DoNotOptimize(Users.data());
    }
    state.counters["users"] = UserCount();
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(LargestReport())));
}
BENCHMARK(BM_LoadReport)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    RunWithRatios(argc, argv, [](const RatioReporter::Times& times) {
        const double floor = times.contains("BM_ReadAndCut") ? times.at("BM_ReadAndCut") : 0;
        const double load = times.contains("BM_LoadReport") ? times.at("BM_LoadReport") : 0;
        if (floor > 0 && load > 0)
            std::printf("\nReport of %zu items, %ju bytes: loading takes %.2fx the floor of "
                        "reading and cutting it (goal: within 2x).\n",
                        kMaxReportItems,
                        static_cast<std::uintmax_t>(std::filesystem::file_size(LargestReport())),
                        load / floor);
    });
    std::filesystem::remove(LargestReport());
}
