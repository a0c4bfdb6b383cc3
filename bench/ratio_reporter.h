// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Prints Google Benchmark's usual table, then hands the times of all benchmarks, by name, to
// `summary`, which prints how far each measure is from its floor. With repetitions the median
// counts, as these machines are shared; without, the one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using Times = std::map<std::string, double>;
    explicit RatioReporter(std::function<void(const Times&)> summary)
        : m_summary(std::move(summary)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !m_times.contains(name)))
                m_times[name] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        m_summary(m_times);
    }

private:
    std::function<void(const Times&)> m_summary;
    Times m_times;
};

// Runs the benchmarks of this program with a RatioReporter.
inline void RunWithRatios(int& argc, char** argv,
                          std::function<void(const RatioReporter::Times&)> summary) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(std::move(summary));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
