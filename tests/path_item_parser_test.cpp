// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "path_item_parser.h"

#include <gtest/gtest.h>

namespace {

// An entry's flags with its level, as the parser gives them.
struct Parsed {
    PathEntry entry;
    std::string_view level;

    bool operator==(const Parsed&) const = default;
};

void PrintTo(const Parsed& p, std::ostream* os) {
    const PathEntry& f = p.entry;
    *os << "level \"" << p.level << "\" flags " << f.Create << f.Delete << f.Execute << f.List
        << f.Read << f.Remove << f.Write << f.Recurse << f.Root << f.Home;
}

// Builds the expected entry from the names of the flags that are set, so that each case names
// only those.
Parsed Entry(std::string_view level, std::string_view flags) {
    using Set = void (*)(PathEntry&, bool);
    static constexpr std::pair<std::string_view, Set> kFlags[] = {
        {"Create", [](PathEntry& e, bool on) { e.Create = on; }},
        {"Delete", [](PathEntry& e, bool on) { e.Delete = on; }},
        {"Execute", [](PathEntry& e, bool on) { e.Execute = on; }},
        {"List", [](PathEntry& e, bool on) { e.List = on; }},
        {"Read", [](PathEntry& e, bool on) { e.Read = on; }},
        {"Remove", [](PathEntry& e, bool on) { e.Remove = on; }},
        {"Write", [](PathEntry& e, bool on) { e.Write = on; }},
        {"Recurse", [](PathEntry& e, bool on) { e.Recurse = on; }},
        {"Root", [](PathEntry& e, bool on) { e.Root = on; }},
        {"Home", [](PathEntry& e, bool on) { e.Home = on; }},
    };
    Parsed e{.entry = {}, .level = level};
    for (const auto& [name, set] : kFlags)
        set(e.entry, flags.contains(name));
    return e;
}

struct ParseCase {
    std::string item;
    Parsed entry;
    std::string path;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.item;
}

class ParsePathItemTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePathItemTest, FillsEntryAndPath) {
    const ParseCase& c = GetParam();
    PathEntry entry;
    std::string_view level;
    std::string_view path;
    ASSERT_TRUE(ParsePathItem(c.item, entry, level, path));
    EXPECT_EQ((Parsed{entry, level}), c.entry);
    EXPECT_EQ(path, c.path);
}

// The level and the path of an entry that ParsePathItemAt filled from `item`, counting from
// `at` bytes in front of it.
std::string_view LevelIn(std::string_view item, std::uint32_t at, const PathEntry& entry) {
    return item.substr(entry.LevelAt - at, entry.LevelSize);
}
std::string_view PathIn(std::string_view item, std::uint32_t at, const PathEntry& entry) {
    if (entry.PathSize == 0)
        return {};
    return item.substr(entry.LevelAt - at + entry.LevelSize + 2, entry.PathSize);
}

// The entry's flags alone, without where its level and path stand.
PathEntry FlagsOf(PathEntry entry) {
    entry.LevelAt = entry.LevelSize = entry.PathSize = 0;
    return entry;
}

// The way the user list reads an item, keeping where its level and path stand in the entry
// (here as if the item began 1000 bytes into the report), gives the same as the views.
TEST_P(ParsePathItemTest, KeepsWhereLevelAndPathStandInTheEntry) {
    const ParseCase& c = GetParam();
    constexpr std::uint32_t at = 1000;
    PathEntry entry;
    ASSERT_TRUE(ParsePathItemAt(c.item, at, entry));
    EXPECT_EQ((Parsed{FlagsOf(entry), LevelIn(c.item, at, entry)}), c.entry);
    EXPECT_EQ(PathIn(c.item, at, entry), c.path);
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
        {"[4]", noColon}, {"RH[7] no colon", noColon}, {"[4] C", noColon}, {"[a:b] x", noColon},
        {"[4]:", noRoom}, {"RH[2]:/incoming", noRoom}, {"[4:]", noColon},
    };
    for (const auto& [item, says] : cases) {
        SCOPED_TRACE(item);
        PathEntry entry;
        std::string_view level;
        std::string_view path;
        auto parsed = ParsePathItem(item, entry, level, path);
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.error().kind, LoadFailure::Kind::InvalidArgument);
        EXPECT_NE(parsed.error().description.find(item), std::string::npos);
        EXPECT_NE(parsed.error().description.find(says), std::string::npos)
            << parsed.error().description;
        EXPECT_EQ(entry, PathEntry{});
        EXPECT_FALSE(level.empty());
        EXPECT_EQ(path, "");

        PathEntry placed;
        auto placedParse = ParsePathItemAt(item, 1000, placed);
        ASSERT_FALSE(placedParse);
        EXPECT_EQ(placedParse.error().description, parsed.error().description);
        EXPECT_EQ(FlagsOf(placed), PathEntry{});
        EXPECT_EQ(LevelIn(item, 1000, placed), level);
        EXPECT_EQ(placed.PathSize, 0u);
    }
}

TEST(ParsePathItem, FailureDescriptionOfAHugeItemStaysShort) {
    const std::string item = "[1] " + std::string(1'000'000, 'x');
    PathEntry entry;
    std::string_view level;
    std::string_view path;
    auto parsed = ParsePathItem(item, entry, level, path);
    ASSERT_FALSE(parsed);
    EXPECT_LT(parsed.error().description.size(), 200u);
}

TEST(ParsePathItem, FailureDescriptionQuotesTheItemAsUtf8) {
    PathEntry entry;
    std::string_view level;
    std::string_view path;
    auto parsed = ParsePathItem("[1] caf\xe9 \x80", entry, level, path); // Windows-1252 é and €
    ASSERT_FALSE(parsed);
    EXPECT_NE(parsed.error().description.find("caf\xc3\xa9 \xe2\x82\xac"), std::string::npos);
}

TEST(ParsePathItem, ItemThatIsNoPathItemFailsRatherThanReadingOutOfBounds) {
    // "]" in front of where a level can begin: the loader never passes such an item.
    PathEntry entry;
    std::string_view level;
    std::string_view path;
    auto parsed = ParsePathItem("x]: Read", entry, level, path);
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.error().kind, LoadFailure::Kind::InvalidArgument);
}

} // namespace
