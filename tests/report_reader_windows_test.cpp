// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// A report that another program holds, as War-ftpd holds it while it writes it: Windows tells
// that apart from a file that may not be read, and so does the message. The other program is
// played by the test itself, through the same system calls.

#include "load_report.h"
#include "read_report_bytes.h"
#include "report_reader.h"
#include "temp_report.h"
#include "user_list.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

const std::string kReport = "USERS AND THEIR ASSIGNED PATHS\r\nalice\r\n[1] /a: Read\r\n";

// The report opened as another program would open it, closed at the end of the scope.
class Holder {
public:
    Holder(const std::filesystem::path& path, DWORD share)
        : m_handle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~Holder() {
        if (held())
            CloseHandle(m_handle);
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool held() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE handle() const { return m_handle; }

private:
    HANDLE m_handle;
};

struct HoldCase {
    const char* name;
    DWORD share;
    bool loads; // whether the report loads while it is held
};

TEST(ReportInUse, IsToldApartFromAccessDenied) {
    const HoldCase cases[] = {
        {"held with no sharing, as War-ftpd writes it", 0, false},
        {"held for writing, shared for writing", FILE_SHARE_READ | FILE_SHARE_WRITE, true},
        {"held for writing, shared for reading only", FILE_SHARE_READ, true},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempReport report(kReport);
        {
            const Holder holder(report.path(), c.share);
            ASSERT_TRUE(holder.held()) << GetLastError();
            auto loaded = LoadReportFrom(report.path());
            if (c.loads) {
                ASSERT_TRUE(loaded) << loaded.error().description;
                EXPECT_EQ(UserCount(), 1);
                continue;
            }
            ASSERT_FALSE(loaded);
            EXPECT_EQ(loaded.error().kind, LoadFailure::Kind::OpenFailed);
            const std::string& says = loaded.error().description;
            EXPECT_NE(says.find("another program is using \"" + report.path().string() + "\""),
                      std::string::npos)
                << says;
            EXPECT_NE(says.find("F5 tries again"), std::string::npos) << says;
            EXPECT_EQ(says.find("denied"), std::string::npos) << says;
        }
        // Once the other program lets go, the next try reads it.
        ASSERT_TRUE(LoadReportFrom(report.path()));
        EXPECT_EQ(UserCount(), 1);
    }
}

// A part of the file locked by its writer: the read is refused after the open succeeded.
TEST(ReportInUse, LockedRangeIsInUseToo) {
    TempReport report(kReport);
    const Holder holder(report.path(), FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(holder.held());
    OVERLAPPED whole{};
    ASSERT_TRUE(LockFileEx(holder.handle(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                           MAXDWORD, MAXDWORD, &whole));
    {
        // Some systems, Wine among them, let a read of a locked range through.
        const Holder reader(report.path(), FILE_SHARE_READ | FILE_SHARE_WRITE);
        char byte = 0;
        DWORD got = 0;
        if (ReadFile(reader.handle(), &byte, 1, &got, nullptr)) {
            UnlockFileEx(holder.handle(), 0, MAXDWORD, MAXDWORD, &whole);
            GTEST_SKIP() << "this system does not refuse reads of a locked range";
        }
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_LOCK_VIOLATION));
    }
    auto bytes = ReadReportBytes(report.path());
    UnlockFileEx(holder.handle(), 0, MAXDWORD, MAXDWORD, &whole);
    ASSERT_FALSE(bytes);
    EXPECT_NE(bytes.error().description.find("another program is using"), std::string::npos)
        << bytes.error().description;
}

} // namespace
