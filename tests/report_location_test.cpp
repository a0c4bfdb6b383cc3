// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "load_report.h"
#include "report_location.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Wine's drive mapping is used, and only makes sense, where the report is not at a real drive.
TEST(MapWindowsPath, ReachesTheDriveThroughTheWinePrefix) {
    // The drive letter comes out in lower case, as Wine names the entries under dosdevices, and
    // each backslash becomes a slash.
    EXPECT_EQ(MapWindowsPath(kReportLocation, "/home/ann/.wine"),
              "/home/ann/.wine/dosdevices/c:/Online/War-ftpd/UserPathsReport.txt");
    // The literal is raw, so the input really holds two backslashes after the colon; the run
    // yields a single slash.
    EXPECT_EQ(MapWindowsPath(R"(D:\\a\b)", "/p"), "/p/dosdevices/d:/a/b");
}

// Restores an environment variable at the end of a test.
class EnvGuard {
public:
    // Only the pointer is kept, so the name must outlive the guard, as a literal does. The value
    // is copied, because a later setenv may invalidate what getenv returned.
    explicit EnvGuard(const char* name) : m_name(name) {
        if (const char* value = std::getenv(name))
            m_old = value;
    }
    ~EnvGuard() {
        // A variable that was unset is removed again, since unset and empty are different states.
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(ReportLocation, FollowsWinePrefixElseHome) {
    EnvGuard prefix("WINEPREFIX");
    EnvGuard home("HOME");
    setenv("WINEPREFIX", "/srv/prefix", 1);
    EXPECT_EQ(ReportLocation(), "/srv/prefix/dosdevices/c:/Online/War-ftpd/UserPathsReport.txt");
    // An empty WINEPREFIX counts like an unset one: both fall back to .wine under HOME.
    setenv("WINEPREFIX", "", 1);
    setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(ReportLocation(),
              "/home/ann/.wine/dosdevices/c:/Online/War-ftpd/UserPathsReport.txt");
    unsetenv("WINEPREFIX");
    EXPECT_EQ(ReportLocation(),
              "/home/ann/.wine/dosdevices/c:/Online/War-ftpd/UserPathsReport.txt");
}

TEST(ReportLocation, MissingReportNamesTheMappedPath) {
    EnvGuard prefix("WINEPREFIX");
    setenv("WINEPREFIX", "/nonexistent-permora-prefix", 1);
    auto loaded = LoadReport();
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().kind, LoadFailure::Kind::OpenFailed);
    EXPECT_NE(loaded.error().description.find(
                  "/nonexistent-permora-prefix/dosdevices/c:/Online/War-ftpd"),
              std::string::npos)
        << loaded.error().description;
}

} // namespace
