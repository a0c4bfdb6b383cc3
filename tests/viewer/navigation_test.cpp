// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Where a key or typed letters take the view, decided from plain values: no widget,
// no event loop, and time only as the numbers given.

#include "navigation.h"
#include "user_list.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

// Checks the three steps that choose a user: UserAfter moves from a current number and a count,
// TypeAhead joins letters typed close together, and UserTyped looks up such text in the user list.
// Users are numbered from 1 in the order they are added. The list is shared by the tests, so each
// test that reads it resets it first, here or by itself.
void ListUsers(std::initializer_list<const char*> names) {
    ResetUsers();
    for (const char* name : names)
        AddUser(name);
}

// The result has to be a number from 1 to `count` even when `current` is not: previous from 7 of 5
// gives 5, where plain subtraction would give 6, a user that does not exist.
TEST(UserAfter, MovesRoundTheEnds) {
    struct Case {
        const char* what;
        Move move;
        std::int16_t current, count, to;
    };
    const Case cases[] = {
        {"next", Move::Next, 2, 5, 3},
        {"next after the last", Move::Next, 5, 5, 1},
        {"previous", Move::Previous, 2, 5, 1},
        {"previous before the first", Move::Previous, 1, 5, 5},
        {"first", Move::First, 4, 5, 1},
        {"last", Move::Last, 2, 5, 5},
        {"no move", Move::None, 2, 5, 2},
        {"next of one user", Move::Next, 1, 1, 1},
        {"previous of one user", Move::Previous, 1, 1, 1},
        // A list that shrank under a reload leaves the current number past its end.
        {"next from past the end", Move::Next, 7, 5, 1},
        {"previous from past the end", Move::Previous, 7, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UserAfter(c.move, c.current, c.count), c.to);
    }
}

// The limit itself still counts as within the pause: a letter exactly kPauseMs later is added, one
// a millisecond later starts afresh. The fixed times also bind the constant, as a pause below 900
// or from 2000 up would fail some of these cases.
TEST(TypeAhead, LettersAddUpWithinThePause) {
    struct Step {
        const char* text;
        std::int64_t nowMs;
        const char* typed;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const std::int64_t pause = TypeAhead::kPauseMs;
    const Case cases[] = {
        {"one letter", {{"b", 0, "b"}}},
        {"a second letter soon after", {{"b", 0, "b"}, {"r", 300, "br"}}},
        {"letters that keep following", {{"a", 0, "a"}, {"d", 900, "ad"}, {"m", 1800, "adm"}}},
        {"a letter just within the pause", {{"b", 100, "b"}, {"r", 100 + pause, "br"}}},
        {"a letter after the pause starts afresh", {{"b", 0, "b"}, {"B", pause + 1, "B"}}},
        {"afresh after refining", {{"b", 0, "b"}, {"r", 10, "br"}, {"b", 2000, "b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One object for each case, because it keeps the letters and the time from step to step;
        // the steps have to run in order on the same one.
        TypeAhead typeAhead;
        for (const Step& step : c.steps)
            EXPECT_EQ(typeAhead.Type(QString::fromLatin1(step.text), step.nowMs),
                      QString::fromLatin1(step.typed));
    }
}

// One letter starts the search after the current user and comes back to that user last: "b" from 2
// gives 3, and "c" from 5 gives 5. Several letters start at the current user, so "bar" from 3
// stays there, while "br" from 2 passes Bob and barbara and stops at 4.
TEST(UserTyped, FindsTheNextNameThatStartsWithIt) {
    struct Case {
        const char* what;
        const char* typed;
        std::int16_t current;
        std::optional<std::int16_t> user;
    };
    // 1 alice, 2 Bob, 3 barbara, 4 brian, 5 carol
    const Case cases[] = {
        {"one letter, the next such name on", "b", 1, 2},
        {"in any case", "B", 1, 2},
        {"a second letter refines it", "br", 2, 4},
        {"one letter again goes on to the next such name", "b", 2, 3},
        {"one letter round the end", "B", 4, 2},
        {"round the end to the first user", "a", 5, 1},
        {"more letters keep the user on show", "bar", 3, 3},
        {"more letters look from the user on show", "bo", 3, 2},
        {"capitals match small letters", "CAROL", 1, 5},
        {"the whole name and no more", "carolyn", 1, std::nullopt},
        {"no such name", "z", 3, std::nullopt},
        {"nothing typed", "", 1, std::nullopt},
        {"one letter of the only name on show finds it again", "c", 5, 5},
    };
    // The order matters: the numbers in the cases are positions in this list.
    ListUsers({"alice", "Bob", "barbara", "brian", "carol"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UserTyped(QString::fromLatin1(c.typed), c.current), c.user);
    }
}

TEST(UserTyped, ComparesNamesAsTheirCharacters) {
    ResetUsers();
    AddUser("alice");
    AddUser("J\xF6rg"); // Windows-1252 for "Jörg"
    // The capital typed matches the small letter stored as one byte, so case is ignored beyond
    // ASCII too. A plain "o" does not match it, as the next check shows.
    EXPECT_EQ(UserTyped(QStringLiteral("J\u00d6"), 1), 2);
    EXPECT_EQ(UserTyped(QStringLiteral("jo"), 1), std::nullopt);
}

// The current number is 1 although no user has it, so the search must end without a match on an
// empty list.
TEST(UserTyped, NoUserNoMatch) {
    ResetUsers();
    EXPECT_EQ(UserTyped(QStringLiteral("a"), 1), std::nullopt);
}

} // namespace
