// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// What F5 comes to, from the list before and the report as it stands at the moment of F5: the
// list after, the user to show and what to tell, with no window.

#include "load_report.h"
#include "reload.h"
#include "temp_report.h"
#include "user_list.h"

#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

void ListUsers(std::initializer_list<const char*> names) {
    ResetUsers();
    for (const char* name : names)
        AddUser(name);
}

std::vector<std::string> NamesOfUsers() {
    std::vector<std::string> names;
    for (std::int16_t user = 1; user <= UserCount(); ++user)
        names.emplace_back(Users[static_cast<std::size_t>(user)].Name);
    return names;
}

// A report of the given users, one entry each.
std::string ReportOf(std::initializer_list<const char*> names) {
    std::string report = "USERS AND THEIR ASSIGNED PATHS\r\n";
    for (const char* name : names)
        report += std::string(name) + "\r\n  [1] /pub: Read\r\n";
    return report;
}

constexpr const char* kHeaderOnly = "USERS AND THEIR ASSIGNED PATHS\r\n";
// zed's second path item has no path: the read fails there, after zed and his first entry.
constexpr const char* kFailsPartWay = "USERS AND THEIR ASSIGNED PATHS\r\nzed\r\n"
                                      "  [1] /pub: Read\r\n  [4]\r\nyan\r\n";

using Kind = LoadFailure::Kind;

TEST(ReloadReport, KeepsTheListOrTheUserAsTheReportAllows) {
    struct Case {
        const char* what;
        std::optional<std::string> before; // the report as read at start; none: it was missing
        std::int16_t current;              // the user on show at F5
        std::optional<std::string> atF5;   // the report at F5; none: it is gone
        std::vector<std::string> listAfter;
        std::int16_t shown;
        bool previousKept;
        std::optional<Kind> told;
        std::optional<std::string> lost = std::nullopt; // the user on show, no longer listed
    };
    const Case cases[] = {
        {"the user on show, moved down",
         ReportOf({"alice", "bob", "carol"}),
         2,
         ReportOf({"zed", "alice", "bob"}),
         {"zed", "alice", "bob"},
         3,
         false,
         std::nullopt},
        {"the user on show gone: user 1",
         ReportOf({"alice", "bob"}),
         2,
         ReportOf({"alice", "carol"}),
         {"alice", "carol"},
         1,
         false,
         std::nullopt,
         "bob"},
        {"of users named alike, the same one",
         ReportOf({"ftp", "alice", "ftp"}),
         3,
         ReportOf({"bob", "ftp", "ftp", "ftp"}),
         {"bob", "ftp", "ftp", "ftp"},
         3,
         false,
         std::nullopt},
        {"fewer named alike now: the last of them",
         ReportOf({"ftp", "ftp", "ftp"}),
         3,
         ReportOf({"ftp", "bob", "ftp"}),
         {"ftp", "bob", "ftp"},
         3,
         false,
         std::nullopt},
        {"the report gone: the list before stays",
         ReportOf({"alice", "bob"}),
         2,
         std::nullopt,
         {"alice", "bob"},
         2,
         true,
         Kind::OpenFailed},
        {"a report of no one: a list of no one, and why",
         ReportOf({"alice", "bob"}),
         2,
         kHeaderOnly,
         {},
         1,
         false,
         Kind::IndexOutOfRange,
         "bob"},
        {"an empty file is no report: the list before stays",
         ReportOf({"alice", "bob"}),
         2,
         "",
         {"alice", "bob"},
         2,
         true,
         Kind::IndexOutOfRange},
        {"a read failing part way: the list before, not the part read",
         ReportOf({"alice", "bob"}),
         1,
         kFailsPartWay,
         {"alice", "bob"},
         1,
         true,
         Kind::InvalidArgument},
        {"no users before: a load as at start",
         std::nullopt,
         1,
         ReportOf({"alice", "bob"}),
         {"alice", "bob"},
         1,
         false,
         std::nullopt},
        {"no users before, and the report still gone",
         std::nullopt,
         1,
         std::nullopt,
         {},
         1,
         false,
         Kind::OpenFailed},
        {"no users before: a read failing part way keeps nothing of it",
         std::nullopt,
         1,
         kFailsPartWay,
         {},
         1,
         false,
         Kind::InvalidArgument},
        {"no users before, and a report of no one: why",
         kHeaderOnly,
         1,
         kHeaderOnly,
         {},
         1,
         false,
         Kind::IndexOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempReport report(c.before.value_or(""));
        if (c.before)
            (void)LoadReportFrom(report.path());
        else
            (void)LoadReportFrom(report.folder() / "missing.txt");
        const std::filesystem::path atF5 = c.atF5 ? report.path() : report.folder() / "missing.txt";
        if (c.atF5) // rewritten in place, as the server rewrites it
            std::ofstream(report.path(), std::ios::binary | std::ios::trunc)
                .write(c.atF5->data(), static_cast<std::streamsize>(c.atF5->size()));
        const ReloadResult result = ReloadReport(atF5, c.current);
        EXPECT_EQ(NamesOfUsers(), c.listAfter);
        EXPECT_EQ(result.user, c.shown);
        EXPECT_EQ(result.previousKept, c.previousKept);
        EXPECT_EQ(result.failure.has_value(), c.told.has_value());
        if (result.failure && c.told) {
            EXPECT_EQ(result.failure->kind, *c.told);
            EXPECT_FALSE(result.failure->description.empty());
        }
        EXPECT_EQ(result.lost, c.lost);
    }
}

// The comparison is with the list the reload replaced; a reload that kept it, or that had none
// to replace, tells no change.
TEST(ReloadReport, TellsWhatChangedSinceTheListItReplaced) {
    TempReport report(ReportOf({"alice", "bob"}));
    ASSERT_TRUE(LoadReportFrom(report.path()));
    auto rewrite = [&](const std::string& text) {
        std::ofstream(report.path(), std::ios::binary | std::ios::trunc) << text;
    };
    rewrite(ReportOf({"alice", "carol", "dave"}));
    ReloadResult result = ReloadReport(report.path(), 1);
    EXPECT_EQ(result.changes.added, 2);
    EXPECT_EQ(result.changes.removed, 1);
    EXPECT_EQ(result.changes.changed, 0);
    result = ReloadReport(report.path(), 1);
    EXPECT_TRUE(result.changes.empty());
    rewrite("");
    result = ReloadReport(report.path(), 1);
    EXPECT_TRUE(result.previousKept);
    EXPECT_TRUE(result.changes.empty());
}

// A report in the making at the moment of the read: the list before comes back and the caller
// waits, whether or not there was a list on show.
TEST(ReloadReport, PutsTheListBackWhenTheReportChangedSinceItWasQuiet) {
    for (const bool hadUsers : {true, false}) {
        SCOPED_TRACE(hadUsers);
        TempReport report(hadUsers ? ReportOf({"alice"}) : std::string(kHeaderOnly));
        ASSERT_TRUE(LoadReportFrom(report.path()));
        const std::optional<FileStamp> quiet = StampOf(report.path());
        std::ofstream(report.path(), std::ios::binary | std::ios::app) << "bob\r\n";
        const ReloadResult result = ReloadReport(report.path(), 1, quiet);
        ASSERT_TRUE(result.failure);
        EXPECT_EQ(result.failure->kind, Kind::Changing);
        EXPECT_EQ(NamesOfUsers(),
                  hadUsers ? std::vector<std::string>{"alice"} : std::vector<std::string>{});
    }
}

// The user on show is found again through the list set aside; a lost one's name is told cut,
// as the window shows it.
TEST(ReloadReport, TellsALostUserByNameCut) {
    const std::string huge(100'000, 'h');
    TempReport report("USERS AND THEIR ASSIGNED PATHS\r\n" + huge + "\r\n");
    ASSERT_TRUE(LoadReportFrom(report.path()));
    std::ofstream(report.path(), std::ios::binary | std::ios::trunc) << ReportOf({"alice"});
    const ReloadResult result = ReloadReport(report.path(), 1);
    EXPECT_EQ(result.lost, huge.substr(0, kLongestCopied) + "\x85");
    EXPECT_EQ(NamesOfUsers(), std::vector<std::string>{"alice"});
}

// A report of no one is told as the first display tells it when the program starts on it.
TEST(ReloadReport, TellsAReportOfNoOneAsTheStartDoes) {
    TempReport empty(kHeaderOnly);
    ASSERT_TRUE(LoadReportFrom(empty.path()));
    const std::string atStart = FindUser(1).error().description;
    TempReport report(ReportOf({"alice"}));
    ASSERT_TRUE(LoadReportFrom(report.path()));
    const ReloadResult result = ReloadReport(empty.path(), 1);
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->description, atStart);
}

TEST(UserNamed, FindsTheUserByItsExactName) {
    struct Case {
        const char* what;
        const char* name;
        std::optional<std::int16_t> user;
    };
    // A reload's new list: the user on show may now stand elsewhere, or be gone.
    const Case cases[] = {
        {"moved further down", "bob", 3},
        {"first of the list", "zed", 1},
        {"case counts", "Bob", std::nullopt},
        {"gone", "alice", std::nullopt},
        {"no name", "", std::nullopt},
        {"a name's beginning is not the name", "ca", std::nullopt},
    };
    ListUsers({"zed", "carol", "bob"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UserNamed(c.name), c.user);
    }
}

TEST(UserNamed, FindsTheSameOccurrenceOfANameHeldTwice) {
    struct Case {
        const char* what;
        const char* name;
        std::int16_t occurrence;
        std::optional<std::int16_t> user;
    };
    // 1 ftp, 2 alice, 3 ftp, 4 bob, 5 ftp
    const Case cases[] = {
        {"the first of three", "ftp", 1, 1}, {"the second of three", "ftp", 2, 3},
        {"the third of three", "ftp", 3, 5}, {"more than there are: the last", "ftp", 4, 5},
        {"a name held once", "bob", 1, 4},   {"no occurrence asked for", "ftp", 0, std::nullopt},
        {"gone", "carol", 2, std::nullopt},
    };
    ListUsers({"ftp", "alice", "ftp", "bob", "ftp"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UserNamed(c.name, c.occurrence), c.user);
    }
}

TEST(OccurrenceOf, CountsTheUsersNamedAlikeUpToIt) {
    struct Case {
        std::int16_t user, occurrence;
    };
    const Case cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 3}, {0, 0}, {6, 0}};
    ListUsers({"ftp", "alice", "ftp", "bob", "ftp"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        EXPECT_EQ(OccurrenceOf(c.user), c.occurrence);
    }
}

} // namespace
