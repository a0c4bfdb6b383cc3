// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// What the window says of a search: which match is on show and where its paths stand, and
// what no match was found for.

#include "find_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

// Messages as they read, when one differs.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

struct NoteCase {
    std::vector<std::int16_t> entries;
    const char* says; // after "Match 2 of 5 users for "pub": "
};

class MatchNoteTest : public testing::TestWithParam<NoteCase> {};

// One user of one, and a search shown as the messages show it.
TEST(MatchNote, CountsOneUserAsOne) {
    const FindMatch match{1, {2}, 1, 1};
    EXPECT_EQ(MatchNote(ParseFind(QStringLiteral("\"read\" write")), match),
              QStringLiteral("Match 1 of 1 user for \"read\" write: 1 path matches. F3 shows the "
                             "next match, Shift+F3 the one before, Escape ends the search."));
}

TEST_P(MatchNoteTest, SaysHowManyPathsMatchAndWhetherTheyLiePastTheRowsShown) {
    const FindQuery query = ParseFind(QStringLiteral("pub"));
    const FindMatch match{1, GetParam().entries, 2, 5};
    EXPECT_EQ(MatchNote(query, match),
              QStringLiteral("Match 2 of 5 users for \"pub\": %1. F3 shows the next match, "
                             "Shift+F3 the one before, Escape ends the search.")
                  .arg(QString::fromUtf8(GetParam().says)));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, MatchNoteTest,
    testing::Values(NoteCase{{3}, "1 path matches"}, NoteCase{{1, 28}, "2 paths match"},
                    NoteCase{{29}, "1 path matches, past the 28 rows shown"},
                    NoteCase{{29, 35}, "2 paths match, all past the 28 rows shown"},
                    NoteCase{{2, 29, 30}, "3 paths match, 2 of them past the 28 rows shown"}));

struct NothingCase {
    const char* typed;
    const char* says;
};

class NothingFoundTest : public testing::TestWithParam<NothingCase> {};

TEST_P(NothingFoundTest, NamesWhatWasTypedAndWhatItAskedFor) {
    EXPECT_EQ(NothingFound(ParseFind(QString::fromUtf8(GetParam().typed))),
              QString::fromUtf8(GetParam().says));
}

INSTANTIATE_TEST_SUITE_P(
    Queries, NothingFoundTest,
    testing::Values(
        NothingCase{"  Pub  ",
                    "Nothing matches \"Pub\": no user has a path that holds \"pub\", in any case."},
        NothingCase{"list root", "Nothing matches \"list root\": no user has a path marked Root "
                                 "and List."},
        NothingCase{"C:\\\xC3\x89t\xC3\xA9 del files recursive",
                    "Nothing matches \"C:\\\xC3\x89t\xC3\xA9 del files recursive\": no user has a "
                    "path that holds \"c:\\\xC3\xA9t\xC3\xA9\", in any case, and is marked Del "
                    "Files and Recursive."},
        // Quotes the search holds are not doubled; a quoted word is path text.
        NothingCase{"\"read\" write",
                    "Nothing matches \"read\" write: no user has a path that holds \"read\", in "
                    "any case, and is marked Write Files."},
        NothingCase{"\"read",
                    "Nothing matches \"read: no user has a path that holds \"read\", in any case."},
        // A tab shows, and is not a blank.
        NothingCase{"a\tb", "Nothing matches \"a\xE2\x87\xA5\x62\": no user has a path that "
                            "holds \"a\xE2\x87\xA5\x62\", in any case."},
        NothingCase{"\xE2\x86\x92 write",
                    "Nothing matches \"\xE2\x86\x92 write\": it holds a character that no report "
                    "holds, as War-ftpd writes its reports in the Windows-1252 code page."}));

// A long search is cut where a message shows it, after 60 characters, and so is its path text.
TEST(ShownSearch, CutsALongSearch) {
    const QString sixty(60, QLatin1Char('x'));
    EXPECT_EQ(ShownSearch(sixty), '"' + sixty + '"');
    EXPECT_FALSE(IsCutWhenShown(sixty));
    const QString tenThousand = QString(9999, QLatin1Char('y')) + QStringLiteral("z");
    EXPECT_TRUE(IsCutWhenShown(tenThousand));
    EXPECT_EQ(ShownSearch(tenThousand), '"' + QString(60, QLatin1Char('y')) + QChar(0x2026) + '"');
    const QString message = NothingFound(ParseFind(tenThousand + QStringLiteral(" write")));
    EXPECT_EQ(message, QStringLiteral("Nothing matches \"%1\u2026\": no user has a path that holds "
                                      "\"%1\u2026\", in any case, and is marked Write Files.")
                           .arg(QString(60, QLatin1Char('y'))));
}

} // namespace
