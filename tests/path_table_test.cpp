// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Who reaches a folder: the table the path view shows, built from the user list.

#include "listed_users.h"
#include "path_table.h"
#include "user_list.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr const char* kSubdirs = " + Applies for subdirs";

void ListTheServer() {
    ListUsers({
        // 1: three entries above upload, two of them recursive.
        {"alice",
         {std::string("[1] C:\\ftp: Read List") + kSubdirs,
          std::string("[2] C:\\ftp\\pub: Read Write List") + kSubdirs, "[3] C:\\ftp\\pub\\: Read",
          "[4] C:\\ftp\\pub\\upload\\deeper: Read Write Delete"}},
        // 2: the folder itself, not recursive, and a recursive one above it.
        {"bob", {"[1] c:/FTP/pub/UPLOAD: Write", std::string("[2] C:\\: Read") + kSubdirs}},
        // 3: above, but not recursive: no reach.
        {"carol", {"[1] C:\\ftp\\pub: Read Write"}},
        // 4: another drive, and a name that only starts alike.
        {"dave",
         {std::string("[1] D:\\ftp\\pub: Read") + kSubdirs,
          std::string("[2] C:\\ftp\\pubx: Read") + kSubdirs}},
        // 5: two entries for the one closest folder: the first is the closest.
        {"eve",
         {std::string("[1] C:\\ftp\\pub: Read") + kSubdirs,
          std::string("[2] C:\\ftp\\pub\\: Write") + kSubdirs}},
        {"frank", {}},
    });
}

struct Row {
    int user;
    int entry;
    std::vector<std::int16_t> others;
    bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(std::string_view asked, std::vector<EntryFlag> rights = {}) {
    std::vector<Row> rows;
    for (const PathRow& row : BuildPathTable(asked, rights))
        rows.push_back({row.user, row.entry, row.others});
    return rows;
}

TEST(BuildPathTable, EveryUserThatReachesWithTheClosestEntry) {
    ListTheServer();
    EXPECT_EQ(Rows("C:\\ftp\\pub\\upload"),
              (std::vector<Row>{{1, 2, {1}}, {2, 1, {2}}, {5, 1, {2}}}));
    // The folder itself, which carol's entry names, recursive or not.
    EXPECT_EQ(Rows("c:\\ftp\\PUB"),
              (std::vector<Row>{{1, 2, {3, 1}}, {2, 2, {}}, {3, 1, {}}, {5, 1, {2}}}));
    EXPECT_EQ(Rows("D:\\ftp\\pub\\x"), (std::vector<Row>{{4, 1, {}}}));
    EXPECT_EQ(Rows("E:\\"), std::vector<Row>{});
}

// The rights are asked of the closest entry alone: a right granted only further up does not
// keep a row, and the others stay listed whatever they grant.
TEST(BuildPathTable, RightsOfTheClosestEntryKeepARow) {
    ListTheServer();
    EXPECT_EQ(Rows("C:\\ftp\\pub\\upload", {&PathEntry::Write}),
              (std::vector<Row>{{1, 2, {1}}, {2, 1, {2}}}));
    EXPECT_EQ(Rows("C:\\ftp\\pub\\upload", {&PathEntry::Read, &PathEntry::Write}),
              (std::vector<Row>{{1, 2, {1}}}));
    EXPECT_EQ(Rows("C:\\ftp\\pub\\upload", {&PathEntry::Delete}), std::vector<Row>{});
}

// An empty path lists every entry of every user, each a row of its own, kept by the rights.
TEST(BuildPathTable, AnEmptyPathListsEveryEntry) {
    ListTheServer();
    EXPECT_EQ(Rows(""), (std::vector<Row>{{1, 1, {}},
                                          {1, 2, {}},
                                          {1, 3, {}},
                                          {1, 4, {}},
                                          {2, 1, {}},
                                          {2, 2, {}},
                                          {3, 1, {}},
                                          {4, 1, {}},
                                          {4, 2, {}},
                                          {5, 1, {}},
                                          {5, 2, {}}}));
    EXPECT_EQ(Rows("  ", {&PathEntry::Write}),
              (std::vector<Row>{{1, 2, {}}, {1, 4, {}}, {2, 1, {}}, {3, 1, {}}, {5, 2, {}}}));
}

TEST(BuildPathTable, NoUsersNoRows) {
    ResetUsers();
    EXPECT_TRUE(BuildPathTable("C:\\ftp", {}).empty());
    EXPECT_TRUE(BuildPathTable("", {}).empty());
}

} // namespace
