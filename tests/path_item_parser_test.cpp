// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "path_item_parser.h"

#include <gtest/gtest.h>

// Found by GoogleTest beside PathEntry, to print an entry that differs.
void PrintTo(const PathEntry& f, std::ostream* os) {
    *os << "level \"" << f.Level << "\" flags " << f.Create << f.Delete << f.Execute << f.List
        << f.Read << f.Remove << f.Write << f.Recurse << f.Root << f.Home;
}

namespace {

// Builds the expected entry from the names of the flags that are set, so that each case names
// only those.
PathEntry Entry(std::string_view level, std::string_view flags) {
    static constexpr std::pair<std::string_view, EntryFlag> kFlags[] = {
        {"Create", &PathEntry::Create},   {"Delete", &PathEntry::Delete},
        {"Execute", &PathEntry::Execute}, {"List", &PathEntry::List},
        {"Read", &PathEntry::Read},       {"Remove", &PathEntry::Remove},
        {"Write", &PathEntry::Write},     {"Recurse", &PathEntry::Recurse},
        {"Root", &PathEntry::Root},       {"Home", &PathEntry::Home},
    };
    PathEntry e{.Level = level};
    for (const auto& [name, flag] : kFlags)
        e.*flag = flags.contains(name);
    return e;
}

struct ParseCase {
    std::string item;
    PathEntry entry;
    std::string path;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.item;
}

class ParsePathItemTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePathItemTest, FillsEntryAndPath) {
    const ParseCase& c = GetParam();
    PathEntry entry;
    std::string_view path;
    ASSERT_TRUE(ParsePathItem(c.item, entry, path));
    EXPECT_EQ(entry, c.entry);
    EXPECT_EQ(path, c.path);
    // Both are views into the item, where they stand in it.
    if (!entry.Level.empty()) {
        EXPECT_EQ(entry.Level.data(), c.item.data() + c.item.find('[') + 1);
    }
    if (!path.empty()) {
        EXPECT_EQ(path.data(), entry.Level.data() + entry.Level.size() + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FlagFields, ParsePathItemTest,
    ::testing::Values(ParseCase{"RH[2] /incoming: Read Write + Applies for subdirs",
                                Entry("2", "Read Write Recurse Root Home"), "/incoming"},
                      ParseCase{"[1] /pub: List Read", Entry("1", "List Read"), "/pub"},
                      ParseCase{"H[3] /home/bob: Create Delete Remove Write",
                                Entry("3", "Home Create Delete Remove Write"), "/home/bob"},
                      ParseCase{"R[3] /: Read", Entry("3", "Root Read"), "/"}));

INSTANTIATE_TEST_SUITE_P(
    Rights, ParsePathItemTest,
    ::testing::Values(
        ParseCase{"[1] /a: Create Delete Execute List Read Remove Write + Applies for subdirs",
                  Entry("1", "Create Delete Execute List Read Remove Write Recurse"), "/a"},
        ParseCase{"[1] /a:", Entry("1", ""), "/a"},
        ParseCase{"[1] /a: read write", Entry("1", ""), "/a"},
        ParseCase{"[1] /a: Readable", Entry("1", "Read"), "/a"},
        ParseCase{"[1] /a: Applies for subdirs", Entry("1", ""), "/a"},
        ParseCase{"[Read] /Write/List: Execute", Entry("Read", "Execute"), "/Write/List"}));

// Rights written otherwise than the server does (keywords one blank apart behind ": ") are
// read by the same rule: each keyword wherever it stands after the last colon.
INSTANTIATE_TEST_SUITE_P(
    WrittenOtherwise, ParsePathItemTest,
    ::testing::Values(ParseCase{"[1] /a:Read", Entry("1", "Read"), "/a"},
                      ParseCase{"[1] /a:Execute", Entry("1", "Execute"), "/a"},
                      ParseCase{"[1] /a: Read  Write", Entry("1", "Read Write"), "/a"},
                      ParseCase{"[1] /a: ReadWrite", Entry("1", "Read Write"), "/a"},
                      ParseCase{"[1] /a: xRead Lists", Entry("1", "Read List"), "/a"},
                      ParseCase{"[1] /a: Read ", Entry("1", "Read"), "/a"},
                      ParseCase{"[1] /a: Read, Write", Entry("1", "Read Write"), "/a"},
                      ParseCase{"[1] /b: Read: Write", Entry("1", "Write"), "/b: Read"},
                      ParseCase{"[1] /a: Write + Applies for subdirs List",
                                Entry("1", "Write List Recurse"), "/a"}));

// The path ends at the last colon, so a drive letter stays in the path and its rest is never
// read as rights.
INSTANTIATE_TEST_SUITE_P(
    DriveLetters, ParsePathItemTest,
    ::testing::Values(ParseCase{"RH[1] C:\\ftp\\pub: Read", Entry("1", "Root Home Read"),
                                "C:\\ftp\\pub"},
                      ParseCase{"[1] C:\\Readme: List", Entry("1", "List"), "C:\\Readme"},
                      ParseCase{"[1] C:\\ftp: Read", Entry("1", "Read"), "C:\\ftp"},
                      ParseCase{"H[5] D:\\Write Access\\Deleted: Execute",
                                Entry("5", "Home Execute"), "D:\\Write Access\\Deleted"},
                      ParseCase{"[1] C:: Read", Entry("1", "Read"), "C:"}));

INSTANTIATE_TEST_SUITE_P(
    Layout, ParsePathItemTest,
    ::testing::Values(
        ParseCase{"[4] :", Entry("4", ""), ""}, ParseCase{"[] /x: Read", Entry("", "Read"), "/x"},
        ParseCase{"[12]/x: Read", Entry("12", "Read"), "x"}, // one character after "]" is skipped
        ParseCase{"[4 /x: Read", Entry("", ""), ""},         // no "]": a blank row, no failure
        ParseCase{"[1] /a] b: Read", Entry("1", "Read"), "/a] b"}));

TEST(ParsePathItem, FailsWithoutAPathButKeepsTheLevel) {
    // Each item, and what its description says is wrong with it.
    const std::string_view noColon = "has no \":\" after its level";
    const std::string_view noRoom = "leaves no room for a path between its level and its \":\"";
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[4]", noColon},
        {"RH[7] no colon", noColon},
        {"[4] C", noColon},
        {"[a:b] x", noColon},
        {"[4]:", noRoom},
        {"RH[2]:/incoming", noRoom},
        {"[4:]", noColon},
        // Rights in the server's form but no colon: the rights read on the way are blanked too.
        {"[4] Read Write", noColon},
        {"RH[4]: Read Write", noRoom},
    };
    for (const auto& [item, says] : cases) {
        SCOPED_TRACE(item);
        PathEntry entry;
        std::string_view path;
        auto parsed = ParsePathItem(item, entry, path);
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.error().kind, LoadFailure::Kind::InvalidArgument);
        EXPECT_NE(parsed.error().description.find(item), std::string::npos);
        EXPECT_NE(parsed.error().description.find(says), std::string::npos)
            << parsed.error().description;
        EXPECT_FALSE(entry.Level.empty());
        EXPECT_EQ(entry, PathEntry{.Level = entry.Level}); // the level alone
        EXPECT_EQ(path, "");
    }
}

TEST(ParsePathItem, FailureDescriptionOfAHugeItemStaysShort) {
    const std::string item = "[1] " + std::string(1'000'000, 'x');
    PathEntry entry;
    std::string_view path;
    auto parsed = ParsePathItem(item, entry, path);
    ASSERT_FALSE(parsed);
    EXPECT_LT(parsed.error().description.size(), 200u);
}

TEST(ParsePathItem, FailureDescriptionQuotesTheItemAsUtf8) {
    PathEntry entry;
    std::string_view path;
    auto parsed = ParsePathItem("[1] caf\xe9 \x80", entry, path); // Windows-1252 é and €
    ASSERT_FALSE(parsed);
    EXPECT_NE(parsed.error().description.find("caf\xc3\xa9 \xe2\x82\xac"), std::string::npos);
}

TEST(ParsePathItem, ItemThatIsNoPathItemFailsRatherThanReadingOutOfBounds) {
    // "]" in front of where a level can begin: the loader never passes such an item.
    PathEntry entry;
    std::string_view path;
    auto parsed = ParsePathItem("x]: Read", entry, path);
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error().kind, LoadFailure::Kind::InvalidArgument);
}

} // namespace
