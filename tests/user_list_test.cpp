// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "entry_row.h"
#include "user_list.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The user list is global and outlives a test, so every test here empties it first.
class UserListTest : public ::testing::Test {
protected:
    void SetUp() override { ResetUsers(); }
};

TEST_F(UserListTest, ResetLeavesThePlaceholderAlone) {
    // Gives the reset something to remove.
    AddUser("alice");
    ResetUsers();
    // Slot 0 stays behind with one entry and one empty path of its own; UserCount leaves it out,
    // hence a size of 1 and a count of 0.
    ASSERT_EQ(Users.size(), 1u);
    EXPECT_EQ(UserCount(), 0);
    EXPECT_EQ(Users[0].Entries.size(), 1u);
    ASSERT_EQ(Users[0].Paths.size(), 1u);
    EXPECT_EQ(Users[0].Paths[0], "");
}

TEST_F(UserListTest, AddUserNumbersFromOne) {
    // The number returned is the one FindUser takes; numbering starts at 1 because slot 0 is the
    // placeholder.
    EXPECT_EQ(AddUser("alice"), 1);
    EXPECT_EQ(AddUser("bob"), 2);
    EXPECT_EQ(UserCount(), 2);
    EXPECT_EQ(FindUser(2).value()->Name, "bob");
    EXPECT_EQ(EntryCount(*FindUser(1).value()), 0);
}

TEST_F(UserListTest, EntriesAndPathsStayParallelInCallOrder) {
    const std::int16_t user = AddUser("alice");
    ASSERT_TRUE(AddPathEntry(user, "[1] /a: Read"));
    ASSERT_TRUE(AddPathEntry(user, "H[2] /b: Write"));
    // Without a closing bracket the item still counts as added, unlike one that has its level but
    // no colon, which is reported as a failure.
    ASSERT_TRUE(AddPathEntry(user, "[3 no bracket"));
    const UserRecord& record = *FindUser(user).value();
    ASSERT_EQ(EntryCount(record), 3);
    // Three entries plus the placeholder in slot 0. Entry k and path k belong together, so both
    // lists must have the same length.
    ASSERT_EQ(record.Entries.size(), 4u);
    ASSERT_EQ(record.Paths.size(), 4u);
    EXPECT_EQ(record.Paths[1], "/a");
    EXPECT_EQ(record.Entries[1].Level, "1");
    EXPECT_EQ(record.Paths[2], "/b");
    // The H before the bracket sets this flag.
    EXPECT_TRUE(record.Entries[2].Home);
    EXPECT_EQ(RowOf(record.Entries[3]), EntryRow{}); // unreadable item: still a (blank) row
    EXPECT_EQ(record.Paths[3], "");
}

// A name is no key: entries go to the number AddUser returned, so the second "ftp" gets the entry
// and the first stays empty.
TEST_F(UserListTest, SameNameGivesSeparateUsers) {
    const std::int16_t first = AddUser("ftp");
    const std::int16_t second = AddUser("ftp");
    ASSERT_TRUE(AddPathEntry(second, "[1] /x: Read"));
    EXPECT_NE(first, second);
    EXPECT_EQ(EntryCount(*FindUser(first).value()), 0);
    EXPECT_EQ(EntryCount(*FindUser(second).value()), 1);
}

// The slots are added before the colon is missed, so the failed item still counts as an entry,
// with level 7 and an empty path.
TEST_F(UserListTest, ParseFailureKeepsTheNewSlotsWithTheLevel) {
    const std::int16_t user = AddUser("alice");
    auto added = AddPathEntry(user, "[7] no colon");
    ASSERT_FALSE(added);
    EXPECT_EQ(added.error().kind, LoadFailure::Kind::InvalidArgument);
    const UserRecord& record = *FindUser(user).value();
    ASSERT_EQ(EntryCount(record), 1);
    EXPECT_EQ(record.Entries[1].Level, "7");
    EXPECT_EQ(record.Paths[1], "");
}

// Names and items that are not part of a loaded report are the caller's; the list keeps copies.
TEST_F(UserListTest, TextsFromOutsideTheReportAreCopied) {
    std::string name = "alice";
    std::string item = "RH[7] /a: Read";
    const std::int16_t user = AddUser(name);
    ASSERT_TRUE(AddPathEntry(user, item));
    // Overwriting at the same length reuses the strings' buffers, so a list that had kept views
    // would now show only x's.
    name.assign(name.size(), 'x');
    item.assign(item.size(), 'x');
    const UserRecord& record = *FindUser(user).value();
    EXPECT_EQ(record.Name, "alice");
    EXPECT_EQ(record.Paths[1], "/a");
    EXPECT_EQ(record.Entries[1].Level, "7");
    EXPECT_TRUE(record.Entries[1].Read);
}

// All users' entries share two tables; adding to a user other than the newest, or growing the
// tables, leaves every user with its own entries.
TEST_F(UserListTest, AddingToAnEarlierUserKeepsEveryUsersEntries) {
    const std::int16_t alice = AddUser("alice");
    const std::int16_t bob = AddUser("bob");
    // Bob, the newer user, gets an entry first, so Alice's next one has to go in while another
    // user's entries already exist.
    ASSERT_TRUE(AddPathEntry(bob, "[1] /b: Read"));
    ASSERT_TRUE(AddPathEntry(alice, "[2] /a1: Write"));
    // Enough additions to make the shared tables grow; Bob ends with 1 + 100 = 101 entries.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(AddPathEntry(bob, "[3] /more: List"));
    ASSERT_TRUE(AddPathEntry(alice, "[4] /a2: Read"));
    const std::int16_t carol = AddUser("carol");

    // The records are looked up only after the last addition, so no reference has to survive a
    // change to the list.
    const UserRecord& a = *FindUser(alice).value();
    ASSERT_EQ(EntryCount(a), 2);
    EXPECT_EQ(a.Paths[1], "/a1");
    // Comparing whole rows also proves that the flags not named here are false.
    EXPECT_EQ(RowOf(a.Entries[1]), (EntryRow{{.Write = true}, "2"}));
    EXPECT_EQ(a.Paths[2], "/a2");
    EXPECT_EQ(RowOf(a.Entries[2]), (EntryRow{{.Read = true}, "4"}));
    const UserRecord& b = *FindUser(bob).value();
    ASSERT_EQ(EntryCount(b), 101);
    EXPECT_EQ(b.Paths[1], "/b");
    // With the placeholder at 0, Bob's 101 entries sit in slots 1 to 101; the first is "/b" and
    // the rest are "/more".
    for (std::size_t k = 2; k <= 101; ++k)
        EXPECT_EQ(b.Paths[k], "/more");
    EXPECT_EQ(RowOf(b.Entries[101]), (EntryRow{{.List = true}, "3"}));
    EXPECT_EQ(EntryCount(*FindUser(carol).value()), 0);
    EXPECT_EQ(Users[0].Entries.size(), 1u);
    // This loop takes in the placeholder user as well.
    for (const UserRecord& user : Users)
        EXPECT_EQ(user.Paths.size(), user.Entries.size()) << user.Name;
}

TEST_F(UserListTest, UnknownUserIsOutOfRange) {
    AddUser("alice");
    // With one user only number 1 is valid: 0 is the placeholder, 2 is one past the end and -1 is
    // below the range.
    for (std::int16_t user : {std::int16_t{0}, std::int16_t{2}, std::int16_t{-1}}) {
        SCOPED_TRACE(user);
        auto added = AddPathEntry(user, "[1] /a: Read");
        ASSERT_FALSE(added);
        EXPECT_EQ(added.error().kind, LoadFailure::Kind::IndexOutOfRange);
        EXPECT_EQ(FindUser(user).error().kind, LoadFailure::Kind::IndexOutOfRange);
    }
    // The refused call for user 0 must not have added an entry to the placeholder.
    EXPECT_EQ(Users[0].Entries.size(), 1u);
}

} // namespace
