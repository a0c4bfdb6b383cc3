// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The path view's table over the largest report the loader accepts (1000 users, 9000 paths):
// how long building it takes for a folder deep in one user's paths, for a folder no entry
// reaches, and for an empty box, which lists every path; beside a floor that only compares
// each entry's path with the one asked about, in any case. The goal is a table within 2 ms.
#include "code_page_folding.h"
#include "load_report.h"
#include "path_table.h"
#include "ratio_reporter.h"
#include "report_generator.h"
#include "user_list.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

void LoadLargestReport() {
    static const bool loaded = [] {
        const auto path = std::filesystem::temp_directory_path() / "permora-path-table-bench.txt";
        std::ofstream(path, std::ios::binary) << GenerateReport(10001);
        const bool ok = LoadReportFrom(path).has_value();
        std::filesystem::remove(path);
        return ok && UserCount() == 1000;
    }();
    if (!loaded)
        std::abort();
}

constexpr const char* kDeep = "C:\\ftp\\users\\user500\\folder2\\incoming\\today";
constexpr const char* kNobody = "C:\\ftp\\users\\user500\\none";

void Table(benchmark::State& state, const char* asked, std::vector<EntryFlag> rights = {}) {
    LoadLargestReport();
    for (auto _ : state) {
        auto rows = BuildPathTable(asked, rights);
        benchmark::DoNotOptimize(rows.data());
    }
}

void BM_TableForADeepFolder(benchmark::State& state) {
    Table(state, kDeep);
}
void BM_TableNobodyReaches(benchmark::State& state) {
    Table(state, kNobody);
}
void BM_TableOfEveryPathThatWrites(benchmark::State& state) {
    Table(state, "", {&PathEntry::Write});
}
void BM_TableOfEveryPath(benchmark::State& state) {
    Table(state, "");
}

// The floor: each entry's path compared with the one asked about, byte by byte in any case,
// as far as they agree; nothing cut, nothing kept.
void BM_CompareFloor(benchmark::State& state) {
    LoadLargestReport();
    const std::string_view asked = kDeep;
    for (auto _ : state) {
        int same = 0;
        for (int u = 1; u <= UserCount(); ++u) {
            const UserRecord& user = Users[static_cast<std::size_t>(u)];
            for (int k = 1; k <= EntryCount(user); ++k) {
                const std::string_view path = user.Paths[static_cast<std::size_t>(k)];
                std::size_t i = 0;
                while (i < path.size() && i < asked.size() &&
                       FoldWindows1252(static_cast<unsigned char>(path[i])) ==
                           FoldWindows1252(static_cast<unsigned char>(asked[i])))
                    ++i;
                same += i == path.size() ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(same);
    }
}

double Ratio(double time, double floor) {
    return floor > 0 ? time / floor : 0;
}

} // namespace

BENCHMARK(BM_CompareFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableForADeepFolder)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableNobodyReaches)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableOfEveryPathThatWrites)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableOfEveryPath)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    RunWithRatios(argc, argv, [](const RatioReporter::Times& times) {
        auto time = [&](const char* name) { return times.contains(name) ? times.at(name) : 0.0; };
        const double floor = time("BM_CompareFloor");
        const std::pair<const char*, const char*> measured[] = {
            {"BM_TableForADeepFolder", "a deep folder"},
            {"BM_TableNobodyReaches", "a folder nobody reaches"},
            {"BM_TableOfEveryPathThatWrites", "every path that grants Write"},
            {"BM_TableOfEveryPath", "every path (9000 rows)"},
        };
        std::printf("\nThe path view's table over 1000 users and 9000 paths, goal: within 2000 us "
                    "(2 ms).\n%-30s %10s %10s\n",
                    "", "wall (us)", "x floor");
        std::printf("%-30s %10.1f %10s\n", "compare each path (floor)", floor, "1.00");
        for (const auto& [name, what] : measured)
            std::printf("%-30s %10.1f %10.2f\n", what, time(name), Ratio(time(name), floor));
    });
}
