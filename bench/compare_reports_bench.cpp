// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// What telling a reload's changes costs: comparing two of the largest reports (10001 items),
// alike, with a few changes, and with every path changed, against the goal of 2 ms; and a
// reload with the comparison beside one without it, against the goal of 1.5 times.

#include "compare_reports.h"
#include "load_report.h"
#include "ratio_reporter.h"
#include "reload.h"
#include "report_generator.h"
#include "user_list.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path Written(const char* name, const std::string& text) {
    const auto file = std::filesystem::temp_directory_path() / name;
    std::ofstream(file, std::ios::binary).write(text.data(), std::ssize(text));
    return file;
}

// The largest report, and the same with what an administrator changes between two writes: a
// few rights, a user renamed, a path added.
const std::string& Largest() {
    static const std::string text = GenerateReport(kMaxReportItems);
    return text;
}
std::string AFewChanges() {
    std::string text = Largest();
    for (const char* user : {"user17\r\n", "user500\r\n", "user999\r\n"})
        text.replace(text.find(user), 4, "USER");
    std::size_t at = 0;
    for (int n = 0; n < 20; ++n) {
        at = text.find("Read List", at + 50'000 / 20 * 9);
        if (at == std::string::npos)
            break;
        text.replace(at, 9, "Read Lst ");
    }
    return text;
}
// Every path's level another: every user changed, and every path of it.
std::string EveryPathChanged() {
    std::string text = Largest();
    for (std::size_t at = text.find("\r\n") + 2; (at = text.find('[', at)) != std::string::npos;
         ++at)
        text[at + 1] = text[at + 1] == '9' ? '1' : static_cast<char>(text[at + 1] + 1);
    return text;
}

const std::filesystem::path& FileA() {
    static const auto path = Written("permora-bench-compare-a.txt", Largest());
    return path;
}
const std::filesystem::path& FileB() {
    static const auto path = Written("permora-bench-compare-b.txt", AFewChanges());
    return path;
}

void Compare(benchmark::State& state, const std::string& after) {
    const auto a = Written("permora-bench-compare-1.txt", Largest());
    const auto b = Written("permora-bench-compare-2.txt", after);
    (void)LoadReportFrom(a);
    const SavedUsers before = SetUsersAside();
    (void)LoadReportFrom(b);
    std::size_t users = 0;
    for (auto _ : state) {
        const ReportChanges changes = CompareReports(before.users, Users);
        users = changes.users.size();
        benchmark::DoNotOptimize(changes.users.data());
    }
    state.counters["users changed"] = static_cast<double>(users);
}

void BM_CompareAlike(benchmark::State& state) {
    Compare(state, Largest());
}
BENCHMARK(BM_CompareAlike)->Unit(benchmark::kMicrosecond);

void BM_CompareAFewChanges(benchmark::State& state) {
    Compare(state, AFewChanges());
}
BENCHMARK(BM_CompareAFewChanges)->Unit(benchmark::kMicrosecond);

void BM_CompareEveryPathChanged(benchmark::State& state) {
    Compare(state, EveryPathChanged());
}
BENCHMARK(BM_CompareEveryPathChanged)->Unit(benchmark::kMicrosecond);

// F5 as the window did it before it told changes: the list set aside, the report read, the old
// list let go of. The report alternates between two versions, as a server's rewrites do.
void BM_ReloadWithoutComparing(benchmark::State& state) {
    (void)LoadReportFrom(FileA());
    bool b = false;
    for (auto _ : state) {
        SavedUsers previous = SetUsersAside();
        benchmark::DoNotOptimize(LoadReportFrom((b = !b) ? FileB() : FileA()));
        previous = {};
    }
}
BENCHMARK(BM_ReloadWithoutComparing)->Unit(benchmark::kMicrosecond);

// F5 as the window does it: ReloadReport, which compares the new list with the old.
void BM_ReloadComparing(benchmark::State& state) {
    (void)LoadReportFrom(FileA());
    bool b = false;
    for (auto _ : state) {
        ReloadResult result = ReloadReport((b = !b) ? FileB() : FileA(), 1);
        benchmark::DoNotOptimize(result.changes.users.data());
    }
}
BENCHMARK(BM_ReloadComparing)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    RunWithRatios(argc, argv, [](const RatioReporter::Times& times) {
        auto time = [&](const char* name) {
            const auto it = times.find(name);
            return it == times.end() ? 0.0 : it->second;
        };
        // Google Benchmark gives the times in the benchmarks' unit, microseconds.
        constexpr double goal = 2000;
        std::printf("Comparing two largest reports: alike %.0f us, a few changes %.0f us, every "
                    "path changed %.0f us; %.2fx, %.2fx, %.2fx the goal of 2 ms\n",
                    time("BM_CompareAlike"), time("BM_CompareAFewChanges"),
                    time("BM_CompareEveryPathChanged"), time("BM_CompareAlike") / goal,
                    time("BM_CompareAFewChanges") / goal,
                    time("BM_CompareEveryPathChanged") / goal);
        const double without = time("BM_ReloadWithoutComparing");
        std::printf("A reload with the comparison: %.2fx one without it (goal: at most 1.5x)\n",
                    without > 0 ? time("BM_ReloadComparing") / without : 0.0);
    });
}
