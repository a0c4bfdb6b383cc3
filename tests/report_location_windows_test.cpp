// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// On Windows the report is read at its fixed place itself, with no mapping, and through the
// wide-character file functions, so any file name opens. These tests put reports at that place,
// so they run only where drive C: is the test's own (a Wine prefix of the build's).

#include "load_report.h"
#include "report_location.h"
#include "temp_report.h"
#include "user_list.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = LR"(C:\Online\War-ftpd)";
const fs::path kReport = LR"(C:\Online\War-ftpd\UserPathsReport.txt)";
// Two users with one entry each. The first path has a colon of its own after the drive letter,
// which must not be taken for the one that ends the path.
const std::string kExample = "USERS AND THEIR ASSIGNED PATHS\r\nalice\r\nRH[1] C:\\ftp: Read\r\n"
                             "bob\r\n  [2] D:\\pub: List\r\n";

class FixedPlace : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("PERMORA_TEST_OWNS_DRIVE_C") == nullptr)
            GTEST_SKIP() << "drive C: is not the test's own; its report stays untouched";
        // Each test starts without the folder, which the first check of FailuresNameTheWindowsPath
        // relies on.
        fs::remove_all(kFolder);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(kFolder, ec);
    }
    // Binary mode keeps the line ends as given; text mode on Windows would turn "\r\n" into
    // "\r\r\n". The temporary stream closes at the end of its statement, so the bytes are in the
    // file before a load.
    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Uses EXPECT because gtest's ASSERT macros need a function that returns void.
    static std::string Fails() {
        auto loaded = LoadReport();
        EXPECT_FALSE(loaded);
        EXPECT_EQ(loaded.error().kind, LoadFailure::Kind::OpenFailed);
        return loaded ? std::string() : loaded.error().description;
    }
};

TEST_F(FixedPlace, IsTheWindowsPathItself) {
    EXPECT_EQ(ReportLocation().wstring(), kReport.wstring());
}

TEST_F(FixedPlace, LoadsTheReportFromThere) {
    Write(kReport, kExample);
    ASSERT_TRUE(LoadReport());
    ASSERT_EQ(UserCount(), 2);
    // Slot 0 of Paths is a placeholder, so the first entry's path is at 1.
    EXPECT_EQ(FindUser(1).value()->Paths[1], "C:\\ftp");
    EXPECT_EQ(FindUser(2).value()->Name, "bob");
}

// The steps build on each other: first no folder, then a folder without the report, then a folder
// bearing the report's own name.
TEST_F(FixedPlace, FailuresNameTheWindowsPath) {
    EXPECT_NE(Fails().find(R"(there is no folder "C:\Online\War-ftpd" to hold )"
                           R"("C:\Online\War-ftpd\UserPathsReport.txt")"),
              std::string::npos);
    fs::create_directories(kFolder);
    EXPECT_NE(Fails().find(R"(there is no file "C:\Online\War-ftpd\UserPathsReport.txt")"),
              std::string::npos);
    fs::create_directories(kReport);
    EXPECT_NE(Fails().find(R"("C:\Online\War-ftpd\UserPathsReport.txt" is a folder, not a file)"),
              std::string::npos);
}

TEST(WideFileNames, OpenAndAreNamedInUtf8) {
    // Only the folder and its removal are of use here, so this test needs no drive C: of its own.
    TempReport scratch("");
    // Latin, Cyrillic and Japanese letters together would hardly survive a conversion to a narrow
    // code page.
    const fs::path folder = scratch.folder() / L"Berichte \u00fc\u20ac \u0436 \u65e5\u672c";
    fs::create_directories(folder);
    const fs::path report = folder / L"Benutzerpfade \u00e9.txt";
    std::ofstream(report, std::ios::binary) << kExample;
    ASSERT_TRUE(LoadReportFrom(report));
    EXPECT_EQ(UserCount(), 2);

    auto missing = LoadReportFrom(folder / L"\u00f8.txt");
    ASSERT_FALSE(missing);
    // The expected text is spelled in UTF-8 bytes: U+00FC is C3 BC, U+20AC is E2 82 AC and U+00F8
    // is C3 B8.
    EXPECT_NE(missing.error().description.find(
                  "Berichte \xc3\xbc\xe2\x82\xac \xd0\xb6 \xe6\x97\xa5\xe6\x9c\xac\\\xc3\xb8.txt"),
              std::string::npos)
        << missing.error().description;
}

} // namespace
