// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// What a POSIX system can put where the report should be: devices, dangling links, a file
// its user may not read.

#include "report_reader.h"
#include "temp_report.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(ReportReaderPosix, DevicesAndDanglingLinksAreNoReport) {
    TempReport report("x");
    std::filesystem::create_symlink(report.folder() / "gone.txt", report.folder() / "link.txt");
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {"/dev/zero", "is not a file"}, // would never end
        {report.folder() / "link.txt", "cannot be found: there is no file"},
    };
    for (const auto& [target, cause] : cases) {
        SCOPED_TRACE(target);
        ReportReader reader;
        auto opened = reader.open(target);
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error().kind, LoadFailure::Kind::OpenFailed);
        EXPECT_NE(opened.error().description.find(cause), std::string::npos)
            << opened.error().description;
        EXPECT_NE(opened.error().description.find(target.string()), std::string::npos);
    }
}

TEST(ReportReaderPosix, UnreadableFileIsAccessDenied) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    TempReport report("x");
    std::filesystem::permissions(report.path(), std::filesystem::perms::none);
    ReportReader reader;
    auto opened = reader.open(report.path());
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().kind, LoadFailure::Kind::OpenFailed);
    EXPECT_NE(opened.error().description.find("access"), std::string::npos);
}

} // namespace
