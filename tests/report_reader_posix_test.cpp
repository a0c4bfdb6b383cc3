// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// What a POSIX system can put where the report should be: devices, dangling links, a file
// its user may not read.

#include "read_report_bytes.h"
#include "report_reader.h"
#include "temp_report.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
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

// Files under /proc tell a size of 0 yet have text: the whole of it is read all the same, the
// block growing chunk by chunk.
TEST(ReportReaderPosix, FileOfUntoldSizeIsReadWhole) {
    const std::filesystem::path cmdline = "/proc/self/cmdline";
    if (!std::filesystem::exists(cmdline))
        GTEST_SKIP() << "no /proc";
    std::ifstream in(cmdline, std::ios::binary);
    const std::string expected{std::istreambuf_iterator<char>(in), {}};
    const auto bytes = ReadReportBytes(cmdline);
    ASSERT_TRUE(bytes) << bytes.error().description;
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(bytes->text(), expected);
}

} // namespace
