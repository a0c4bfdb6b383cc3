// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// A search over the largest report the loader accepts (1000 users, 9000 paths): how long Ctrl+F
// or F3 takes to find the next user with a matching path and right, and to find that none has
// one, which reads every path. The goal is an answer within a millisecond.
#include "find_user.h"
#include "load_report.h"
#include "report_generator.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

void LoadLargestReport() {
    static const bool loaded = [] {
        const auto path = std::filesystem::temp_directory_path() / "permora-find-bench.txt";
        std::ofstream(path, std::ios::binary) << GenerateReport(10001);
        const bool ok = LoadReportFrom(path).has_value();
        std::filesystem::remove(path);
        return ok;
    }();
    if (!loaded)
        std::abort();
}

void Search(benchmark::State& state, const char* typed) {
    LoadLargestReport();
    const FindQuery query = ParseFind(QString::fromLatin1(typed));
    std::int16_t current = 1;
    for (auto _ : state) {
        const auto match = NextMatch(query, current, +1);
        benchmark::DoNotOptimize(match);
        if (match)
            current = match->user;
    }
}

void BM_FindNextByPathAndRight(benchmark::State& state) {
    Search(state, "folder3 write");
}
void BM_FindNothing(benchmark::State& state) {
    Search(state, "no such folder");
}

} // namespace

BENCHMARK(BM_FindNextByPathAndRight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNothing)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\nA search over 1000 users and 9000 paths, goal: within 1000 us (1 ms).\n");
}
