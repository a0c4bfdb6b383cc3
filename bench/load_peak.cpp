// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The memory a load takes at its peak for a report that is one huge user name, beside what the
// loaded list keeps of it. Prints both and their ratio; the peak is the process's largest
// resident size, taken after the load.

#include "load_report.h"
#include "user_list.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

int main(int argc, char* argv[]) {
    const std::size_t mib = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 512;
    const auto file = std::filesystem::temp_directory_path() / "permora-bench-peak.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out << "USERS AND THEIR ASSIGNED PATHS\r\n";
        const std::string block(1 << 20, 'n');
        for (std::size_t i = 0; i < mib; ++i)
            out << block;
        out << "\r\n";
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto loaded = LoadReportFrom(file);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    std::filesystem::remove(file);
    if (!loaded || UserCount() != 1) {
        std::printf("the load failed: %s\n",
                    loaded ? "no user" : loaded.error().description.c_str());
        return 1;
    }
    const double kept = static_cast<double>(Users[1].Name.size()) / (1 << 20);
    const double peak = static_cast<double>(after.ru_maxrss) / 1024; // ru_maxrss is in KiB
    std::printf("load of a %zu MiB user name: peak resident %.0f MiB (before the load %.0f MiB), "
                "kept %.0f MiB: %.2fx what is kept\n",
                mib, peak, static_cast<double>(before.ru_maxrss) / 1024, kept, peak / kept);
    return 0;
}
