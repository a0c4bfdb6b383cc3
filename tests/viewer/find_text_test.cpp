// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// What the window says of a search: which match is on show and where its paths stand, and
// what no match was found for.

#include "find_text.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

struct NoteCase {
    std::vector<std::int16_t> entries;
    const char* says; // after "Match 2 of 5 users for "pub": "
};

class MatchNoteTest : public testing::TestWithParam<NoteCase> {};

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
        NothingCase{"\xE2\x86\x92 write",
                    "Nothing matches \"\xE2\x86\x92 write\": it holds a character that no report "
                    "holds, as War-ftpd writes its reports in the Windows-1252 code page."}));

} // namespace
