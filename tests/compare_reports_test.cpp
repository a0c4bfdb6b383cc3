// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// What a reload changed: the users added and removed, by name and occurrence, and for each user
// the paths added, removed and whose level or rights changed, by path text.

#include "compare_reports.h"
#include "load_report.h"
#include "temp_report.h"
#include "user_list.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Loads two report texts one after the other through the loader and compares the two lists.
// `Loaded` puts the header before a text, and `Told` with `Rights` renders the changes as one
// short line, so that a case can state its whole result. The first list has to be set aside before
// the second load, since both loads fill the same `Users`.
std::string Loaded(const std::string& report) {
    return "USERS AND THEIR ASSIGNED PATHS\r\n" + report;
}

// Gives the level, a colon and a letter for each of four flags that is set, in the order R, W, L,
// H: level 1 with Read and Home gives "1:RH". The other flags are not rendered, so a change in one
// of them alone would look the same on both sides.
std::string Rights(const std::optional<PathState>& state) {
    if (!state)
        return "-";
    std::string text = state->level + ":";
    for (const auto& [flag, letter] : {std::pair{&PathEntry::Read, 'R'},
                                       {&PathEntry::Write, 'W'},
                                       {&PathEntry::List, 'L'},
                                       {&PathEntry::Home, 'H'}})
        if (state->flags.*flag)
            text += letter;
    return text;
}

// The changes in a line: "+carol 2" for a user added with two paths, "-bob 1" for one removed,
// "~alice#3 /pub 1:R>2:RL" for a path of user 3 whose rights changed (entry 1), "-" where a
// path was or is not.
std::string Told(const ReportChanges& changes) {
    std::string told;
    // Users are rendered in the order they come, so the expected texts fix that order as well:
    // added and changed users by their place in the new list, then the removed ones.
    for (const UserChange& user : changes.users) {
        if (!told.empty())
            told += "; ";
        switch (user.kind) {
        case UserChange::Kind::Added:
            told += "+" + user.name + " " + std::to_string(user.paths);
            break;
        case UserChange::Kind::Removed:
            told += "-" + user.name + " " + std::to_string(user.paths);
            break;
        case UserChange::Kind::Changed:
            told += "~" + user.name + "#" + std::to_string(user.user);
            // The number after "@" is the path's entry in the new list, and 0 for a path that is
            // gone, as in "/a@0 1:R>-".
            for (const PathChange& path : user.changes)
                told += " " + path.path + "@" + std::to_string(path.entry) + " " +
                        Rights(path.was) + ">" + Rights(path.is);
            break;
        }
    }
    return told;
}

TEST(CompareReports, TellsUsersAndPathsAddedRemovedAndChanged) {
    struct Case {
        const char* what;
        std::string before, after;
        std::string told;
        int added, removed, changed;
    };
    const std::string ab = "alice\r\n[1] /a: Read\r\nbob\r\n[2] /b: Write\r\n";
    // Names and paths that repeat are paired by occurrence. In "one more", the old ftp pairs with
    // the first new one although that is now user 2, so only zed and the second ftp, which has no
    // paths, are told as added. The three numbers count users, not paths: one path added and one
    // removed for alice make a single changed user.
    const Case cases[] = {
        {"the same report", ab, ab, "", 0, 0, 0},
        {"the same users in another order", ab, "bob\r\n[2] /b: Write\r\nalice\r\n[1] /a: Read\r\n",
         "", 0, 0, 0},
        {"a user added", ab, ab + "carol\r\n[1] /c: Read\r\n[1] /d: Read\r\n", "+carol 2", 1, 0, 0},
        {"a user removed", ab, "bob\r\n[2] /b: Write\r\n", "-alice 1", 0, 1, 0},
        {"a renamed user is one removed and one added", ab,
         "alicia\r\n[1] /a: Read\r\nbob\r\n[2] /b: Write\r\n", "+alicia 1; -alice 1", 1, 1, 0},
        {"a level changed", ab, "alice\r\n[3] /a: Read\r\nbob\r\n[2] /b: Write\r\n",
         "~alice#1 /a@1 1:R>3:R", 0, 0, 1},
        {"a right granted", ab, "alice\r\n[1] /a: Read List\r\nbob\r\n[2] /b: Write\r\n",
         "~alice#1 /a@1 1:R>1:RL", 0, 0, 1},
        {"a flag field changed", ab, "alice\r\n H[1] /a: Read\r\nbob\r\n[2] /b: Write\r\n",
         "~alice#1 /a@1 1:R>1:RH", 0, 0, 1},
        {"a path added and one removed", ab, "alice\r\n[1] /new: Read\r\nbob\r\n[2] /b: Write\r\n",
         "~alice#1 /new@1 ->1:R /a@0 1:R>-", 0, 0, 1},
        {"paths told by text, not by place", "alice\r\n[1] /a: Read\r\n[2] /b: Read\r\n",
         "alice\r\n[2] /b: Read\r\n[1] /a: Read\r\n", "", 0, 0, 0},
        {"a path's case is another path", ab, "alice\r\n[1] /A: Read\r\nbob\r\n[2] /b: Write\r\n",
         "~alice#1 /A@1 ->1:R /a@0 1:R>-", 0, 0, 1},
        {"of a path held twice, the second changed", "alice\r\n[1] /a: Read\r\n[1] /a: Read\r\n",
         "alice\r\n[1] /a: Read\r\n[1] /a: Write\r\n", "~alice#1 /a@2 1:R>1:W", 0, 0, 1},
        {"of a path held twice, one gone", "alice\r\n[1] /a: Read\r\n[1] /a: Read\r\n",
         "alice\r\n[1] /a: Read\r\n", "~alice#1 /a@0 1:R>-", 0, 0, 1},
        {"of users named alike, the second changed",
         "ftp\r\n[1] /a: Read\r\nftp\r\n[1] /b: Read\r\n",
         "ftp\r\n[1] /a: Read\r\nftp\r\n[1] /b: Write\r\n", "~ftp#2 /b@1 1:R>1:W", 0, 0, 1},
        {"of users named alike, one more", "ftp\r\n[1] /a: Read\r\n",
         "zed\r\nftp\r\n[1] /a: Read\r\nftp\r\n", "+zed 0; +ftp 0", 2, 0, 0},
        {"of users named alike, the last gone", "ftp\r\n[1] /a: Read\r\nftp\r\n[1] /b: Read\r\n",
         "ftp\r\n[1] /a: Read\r\n", "-ftp 1", 0, 1, 0},
        {"everyone gone", ab, "", "-alice 1; -bob 1", 0, 2, 0},
        {"no one before", "", ab, "+alice 1; +bob 1", 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempReport before(Loaded(c.before));
        ASSERT_TRUE(LoadReportFrom(before.path()));
        // `old` owns the first report's bytes and tables as well as its records, so their names
        // and paths stay readable while the second report fills `Users`. It has to live until the
        // comparison is done.
        const SavedUsers old = SetUsersAside();
        TempReport after(Loaded(c.after));
        ASSERT_TRUE(LoadReportFrom(after.path()));
        // Both lists still start with the placeholder in slot 0, which must not be told as a user:
        // with everyone gone, only alice and bob come out as removed.
        const ReportChanges changes = CompareReports(old.users, Users);
        EXPECT_EQ(Told(changes), c.told);
        EXPECT_EQ(changes.added, c.added);
        EXPECT_EQ(changes.removed, c.removed);
        EXPECT_EQ(changes.changed, c.changed);
        // `empty()` has to agree with the rendered text, so a mere change of order among users or
        // paths counts as no change at all.
        EXPECT_EQ(changes.empty(), c.told.empty());
    }
}

// Many users in another order, and one renamed: paired by name through the table, not by place.
TEST(CompareReports, PairsTheUsersOfLongListsByName) {
    // Appended piece by piece: MinGW's g++ warns of a false overlap in "…" + std::string.
    std::string before, after;
    // Appends one user with a single path at level 1: "u7", 7 and "Write" give the name u7 and the
    // item "[1] /p7: Write".
    auto user = [](std::string& report, const std::string& name, int path, const char* rights) {
        report.append(name).append("\r\n[1] /p").append(std::to_string(path));
        report.append(": ").append(rights).append("\r\n");
    };
    for (int u = 1; u <= 60; ++u)
        user(before, std::to_string(u).insert(0, 1, 'u'), u, "Read");
    // Counting down reverses the list, so u7 moves from place 7 to place 61 - 7 = 54, the number
    // expected after "#". Only u7 changes its right, and u30 keeps its path under another name,
    // which has to be told as one user added and one removed.
    for (int u = 60; u >= 1; --u)
        user(after, u == 30 ? std::string("renamed") : std::to_string(u).insert(0, 1, 'u'), u,
             u == 7 ? "Write" : "Read");
    // The first ftp has no paths here, and gains one in the new report, while the second stays as
    // it was. Pairing by occurrence therefore tells one change, for user 61; pairing the two
    // crosswise would tell changes for both.
    before += "ftp\r\nftp\r\n[1] /second: Read\r\n";
    after += "ftp\r\n[1] /first: Read\r\nftp\r\n[1] /second: Read\r\n";
    TempReport was(Loaded(before));
    ASSERT_TRUE(LoadReportFrom(was.path()));
    const SavedUsers old = SetUsersAside();
    TempReport is(Loaded(after));
    ASSERT_TRUE(LoadReportFrom(is.path()));
    const ReportChanges changes = CompareReports(old.users, Users);
    EXPECT_EQ(Told(changes), "+renamed 1; ~u7#54 /p7@1 1:R>1:W; ~ftp#61 /first@1 ->1:R; -u30 1");
}

// What outlives the old list is copied, but never more of a text than a window shows.
TEST(CompareReports, CopiesNoMoreOfAHugeNameThanIsShown) {
    // The name is 1048576 letters long, and the loader has to take it whole; only the copy made
    // for the changes is cut.
    const std::string huge(1 << 20, 'n');
    TempReport before(Loaded(huge + "\r\n[1] /a: Read\r\n"));
    ASSERT_TRUE(LoadReportFrom(before.path()));
    const SavedUsers old = SetUsersAside();
    // A report of the header alone loads well and lists no one, so the long name has to come out
    // as the one user removed.
    TempReport after(Loaded(""));
    ASSERT_TRUE(LoadReportFrom(after.path()));
    const ReportChanges changes = CompareReports(old.users, Users);
    ASSERT_EQ(changes.users.size(), 1u);
    // The copy keeps the first `kLongestCopied` letters and adds one byte that marks the cut, so
    // it is one byte longer than that limit.
    EXPECT_EQ(changes.users[0].name, huge.substr(0, kLongestCopied) + "\x85");
    // A text within the limit comes back as it is, without the mark.
    EXPECT_EQ(CopyCut("bob"), "bob");
}

} // namespace
