// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Running out of memory while loading is a failure like any other: the load says the report is
// too large, keeps nothing half-built, and the program goes on. Run in a child process whose
// address space is limited, so that the allocation really fails.

#include "load_report.h"
#include "temp_report.h"
#include "user_list.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMiB = 1 << 20;

// The address space this process uses now, from /proc.
std::size_t AddressSpace() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

TEST(LoadReportMemory, RunningOutOfMemoryIsAFailureNotAnAbort) {
    // A user name of 512 MiB of NUL bytes, made as a sparse file: cheap to write, and far more
    // than the 128 MiB the loader is allowed below.
    TempReport report("USERS AND THEIR ASSIGNED PATHS\r\n");
    {
        std::ofstream file(report.path(), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(512 * kMiB);
        file.put('x');
    }

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        const rlimit limit{AddressSpace() + 128 * kMiB, RLIM_INFINITY};
        if (setrlimit(RLIMIT_AS, &limit) != 0)
            _exit(10);
        auto loaded = LoadReportFrom(report.path());
        if (loaded)
            _exit(11); // loaded in spite of the limit: the test proves nothing
        if (loaded.error().kind != LoadFailure::Kind::OpenFailed)
            _exit(12);
        if (!loaded.error().description.contains("too large to load") ||
            !loaded.error().description.contains(report.path().string()))
            _exit(13);
        if (Users.size() != 1)
            _exit(14);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the load died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "10: no limit, 11: loaded, 12: wrong kind, 13: wrong words, 14: users left over";
}

} // namespace
