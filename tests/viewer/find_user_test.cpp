// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Which user Ctrl+F and F3 lead to, and which of its entries match, decided from the user list
// and the typed text alone: no widget.

#include "../listed_users.h"
#include "find_user.h"
#include "user_list.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

// Users as a report lists them; "\xC9" is "É" in the report's code page.
void ListTheServer() {
    ListUsers({
        {"alice", {"RH[1] C:\\ftp\\incoming\\: Read Write List", "[2] /pub: Read List"}},
        {"bob", {" H[3] /srv/INCOMING: Read"}},
        {"carol", {"[1] /srv/old share: Read Write Delete + Applies for subdirs"}},
        {"dave", {"[2] /home/dave/Caf\xC9: Read"}},
        {"eve", {}},
    });
}

TEST(ParseFind, PathTextThenRights) {
    struct Case {
        const char* typed;
        std::string path;
        std::vector<EntryFlag> rights;
    };
    const Case cases[] = {
        {"incoming", "incoming", {}},
        {"incoming write", "incoming", {&PathEntry::Write}},
        {"  Old   Share  DELETE ", "old share", {&PathEntry::Delete}},
        {"write", "", {&PathEntry::Write}},
        {"pub read list", "pub", {&PathEntry::List, &PathEntry::Read}},
        {"Del Files?", "", {&PathEntry::Delete}},
        {"share Applies for subdirs", "share", {&PathEntry::Recurse}},
        {"Recursive? Root? Home?", "", {&PathEntry::Home, &PathEntry::Root, &PathEntry::Recurse}},
        // A right's name inside the path text is path text: only the words at the end count.
        {"write logs", "write logs", {}},
        {"/home/read", "/home/read", {}},
        // A quoted word is path text, whatever it says; the quotes are no text, the blanks
        // inside them are, and a quote left open runs to the end.
        {"\"read\" write", "read", {&PathEntry::Write}},
        {"\"read\"", "read", {}},
        {"\"Write Files\"", "write files", {}},
        {"pub \"list\"", "pub list", {}},
        {"\"old  share\" delete", "old  share", {&PathEntry::Delete}},
        {"a\"b c\"d read", "ab cd", {&PathEntry::Read}},
        {"\"unclosed read", "unclosed read", {}},
        {"\"\" write", "", {&PathEntry::Write}},
        // A tab is text, at the ends too; only blanks part words.
        {"tab\there", "tab\there", {}},
        {" \tpub\t  list ", "\tpub\t", {&PathEntry::List}},
        {"pub\tlist", "pub\tlist", {}},
        // A "?" is cut from a right's name alone.
        {"why? read?", "why?", {&PathEntry::Read}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const FindQuery query = ParseFind(QString::fromUtf8(c.typed));
        EXPECT_EQ(query.path, c.path);
        EXPECT_EQ(query.rights, c.rights);
        EXPECT_FALSE(query.pathUnwritable);
    }
}

TEST(ParseFind, TextNoReportCanHoldIsKnownAsSuch) {
    EXPECT_TRUE(ParseFind(QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC")).pathUnwritable);
    EXPECT_TRUE(IsEmpty(ParseFind(QStringLiteral("   "))));
    EXPECT_TRUE(IsEmpty(ParseFind(QStringLiteral(" \"\" "))));
    EXPECT_FALSE(IsEmpty(ParseFind(QStringLiteral("read"))));
    EXPECT_FALSE(IsEmpty(ParseFind(QStringLiteral("\" \""))));
    EXPECT_FALSE(IsEmpty(ParseFind(QStringLiteral("\t"))));
}

TEST(NextMatch, NextAndPreviousMatchRoundTheList) {
    ListTheServer();
    struct Case {
        const char* what;
        const char* typed;
        std::int16_t current;
        int step;
        std::optional<std::int16_t> user;
        std::vector<std::int16_t> entries;
        int ordinal, total;
    };
    const Case cases[] = {
        {"a path, any case", "incoming", 1, +1, 2, {1}, 2, 2},
        {"round the end", "incoming", 2, +1, 1, {1}, 1, 2},
        {"from a user that does not match", "incoming", 4, +1, 1, {1}, 1, 2},
        {"backwards", "incoming", 2, -1, 1, {1}, 1, 2},
        {"backwards round the start", "incoming", 1, -1, 2, {1}, 2, 2},
        {"narrowed by a right", "incoming write", 1, +1, 1, {1}, 1, 1},
        {"a right alone", "write", 1, +1, 3, {1}, 2, 2},
        {"the matching entry of several", "pub list", 3, +1, 1, {2}, 1, 1},
        {"every matching entry", "read", 5, +1, 1, {1, 2}, 1, 4},
        {"a letter of the code page, folded", "caf\xC3\xA9", 1, +1, 4, {1}, 1, 1},
        {"words with a blank between", "OLD SHARE", 1, +1, 3, {1}, 1, 1},
        {"the report's own words for a right", "applies for subdirs", 1, +1, 3, {1}, 1, 1},
        {"a flag", "home", 1, +1, 2, {1}, 2, 2},
        {"nothing matches", "upload", 1, +1, std::nullopt, {}, 0, 0},
        {"the path matches, the right does not", "incoming delete", 1, +1, std::nullopt, {}, 0, 0},
        {"no report holds it", "\xE6\x97\xA5", 1, +1, std::nullopt, {}, 0, 0},
        {"nothing asked", "", 1, +1, std::nullopt, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto match = NextMatch(ParseFind(QString::fromUtf8(c.typed)), c.current, c.step);
        ASSERT_EQ(match.has_value(), c.user.has_value());
        if (!match)
            continue;
        EXPECT_EQ(match->user, *c.user);
        EXPECT_EQ(match->entries, c.entries);
        EXPECT_EQ(match->ordinal, c.ordinal);
        EXPECT_EQ(match->total, c.total);
    }
}

TEST(NextMatch, MatchesPastTheRowsShownCount) {
    std::vector<std::string> items;
    for (int k = 1; k <= 30; ++k)
        items.push_back("[1] /data/" + std::to_string(k) + ": Read");
    items.push_back("[1] /data/last/upload: Write");
    ListUsers({{"many", items}, {"other", {"[1] /x: Read"}}});
    const auto match = NextMatch(ParseFind(QStringLiteral("upload write")), 2, +1);
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->user, 1);
    EXPECT_EQ(match->entries, std::vector<std::int16_t>{31});
}

// A tab in a path is found by a tab alone, and a blank by a blank alone.
TEST(NextMatch, ATabIsFoundAsATab) {
    ListUsers({{"tabbed", {"[1] /tab\there: Read"}}, {"spaced", {"[1] /tab here: Read"}}});
    struct Case {
        const char* typed;
        std::int16_t user;
    };
    for (const Case& c : {Case{"tab\there", 1}, Case{"tab here", 2}, Case{"\"b\th\" read", 1},
                          Case{"\"b h\"", 2}}) {
        SCOPED_TRACE(c.typed);
        const auto match = NextMatch(ParseFind(QString::fromUtf8(c.typed)), 2, +1);
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->user, c.user);
        EXPECT_EQ(match->total, 1);
    }
}

TEST(NextMatch, NoUsersNoMatch) {
    ResetUsers();
    EXPECT_FALSE(NextMatch(ParseFind(QStringLiteral("read")), 1, +1).has_value());
}

} // namespace
