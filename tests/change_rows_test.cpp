// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The changes of a reload in words: the rows of the list of changes, the counts at a glance,
// and what a screen reader hears of a changed row.

#include "change_rows.h"

#include <gtest/gtest.h>

namespace {

// Checks the wording of changes that are built by hand, with no report loaded. `State` makes one
// side of a path change, and the tests compare rows, sentences and counts with exact text.
PathState State(const char* level, bool read, bool list = false, bool home = false) {
    PathState state;
    state.level = level;
    state.flags.Read = read;
    state.flags.List = list;
    state.flags.Home = home;
    return state;
}

TEST(ChangeRowsOf, GivesOneRowForEachUserAndPathChanged) {
    ReportChanges changes;
    // A user added or removed gives a single row with an empty path and a count of its paths; a
    // changed user gives a row for each path and none of its own, so these three users make five
    // rows.
    changes.users = {
        {UserChange::Kind::Added, "carol", 3, 2, {}},
        {UserChange::Kind::Changed,
         "alice",
         1,
         2,
         {{"/pub", State("1", true), State("2", true, true, true), 1},
          {"/new", std::nullopt, State("", false), 2},
          {"/old", State("3", true), std::nullopt, 0}}},
        {UserChange::Kind::Removed, "bob", 0, 1, {}},
    };
    // An assigned path with an empty level and no flags reads "no level: no rights", while a side
    // without a state reads "not assigned".
    const std::vector<ChangeRow> expected = {
        {"carol", "", "not in the report", "in the report, 2 paths"},
        {"alice", "/pub", "level 1: Read Files", "level 2: Home, Read Files, List"},
        {"alice", "/new", "not assigned", "no level: no rights"},
        {"alice", "/old", "level 3: Read Files", "not assigned"},
        {"bob", "", "in the report, 1 path", "not in the report"},
    };
    EXPECT_EQ(ChangeRowsOf(changes), expected);
    // Which side is missing picks the words: neither gives "changed from ... to", the old one
    // "path added", the new one "path removed".
    EXPECT_EQ(PathChangeText(changes.users[1].changes[0]),
              "changed from level 1: Read Files to level 2: Home, Read Files, List");
    EXPECT_EQ(PathChangeText(changes.users[1].changes[1]), "path added: no level: no rights");
    EXPECT_EQ(PathChangeText(changes.users[1].changes[2]), "path removed: level 3: Read Files");
}

TEST(ChangeCounts, SumsUpAtAGlance) {
    struct Case {
        int added, removed, changed;
        const char* counts;
    };
    const Case cases[] = {
        {0, 0, 0, ""},
        {2, 1, 3, "2 users added, 1 removed, rights of 3 users changed"},
        {1, 0, 0, "1 user added"},
        {0, 2, 0, "2 users removed"},
        {0, 1, 1, "1 user removed, rights of 1 user changed"},
        {0, 0, 2, "rights of 2 users changed"},
    };
    // Only the totals are set and `users` stays empty, so the text has to come from the three
    // counts alone.
    for (const Case& c : cases) {
        ReportChanges changes;
        changes.added = c.added;
        changes.removed = c.removed;
        changes.changed = c.changed;
        EXPECT_EQ(ChangeCounts(changes), c.counts);
    }
}

} // namespace
