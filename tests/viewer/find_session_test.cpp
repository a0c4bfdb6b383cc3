// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// A search taken up again: the next or the previous match, or, when no user matches, a result
// of its own that says so, with no widget.

#include "find_session.h"
#include "find_text.h"
#include "user_list.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

void ListTheServer() {
    ResetUsers();
    const std::int16_t alice = AddUser("alice");
    ASSERT_TRUE(AddPathEntry(alice, "[1] /pub: Read List").has_value());
    AddUser("bob");
    const std::int16_t carol = AddUser("carol");
    ASSERT_TRUE(AddPathEntry(carol, "[1] /srv/pub: Read Write").has_value());
}

TEST(FindAgain, StepsToTheNextOrThePreviousMatch) {
    ListTheServer();
    const FindSession session{ParseFind(QStringLiteral("pub")), std::nullopt};
    struct Case {
        std::int16_t current;
        int step;
        std::int16_t user;
    };
    const Case cases[] = {{1, +1, 3}, {3, +1, 1}, {2, -1, 1}, {1, -1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current * 10 + c.step);
        const auto found = FindAgain(session, c.current, c.step);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->user, c.user);
        EXPECT_EQ(found->entries, std::vector<std::int16_t>{1});
    }
}

TEST(FindAgain, NoUserMatchingIsANoMatchThatSaysSo) {
    ListTheServer();
    const FindSession session{ParseFind(QStringLiteral("pub write")), std::nullopt};
    EXPECT_TRUE(FindAgain(session, 1, +1).has_value()); // carol's pub
    const FindSession nowhere{ParseFind(QStringLiteral("nowhere")), std::nullopt};
    const auto found = FindAgain(nowhere, 1, +1);
    ASSERT_FALSE(found.has_value());
    EXPECT_EQ(found.error().message, NothingFound(*nowhere.lastFind));
    EXPECT_EQ(found.error().wholeSearch, QString()); // the message holds it whole
}

// A search the message cuts is kept whole beside it, for the box to offer.
TEST(FindAgain, ALongSearchIsKeptWhole) {
    ListTheServer();
    const QString typed = QString(10000, QLatin1Char('n'));
    const FindSession session{ParseFind(typed), std::nullopt};
    const auto found = FindAgain(session, 1, +1);
    ASSERT_FALSE(found.has_value());
    EXPECT_EQ(found.error().wholeSearch, typed);
    EXPECT_LT(found.error().message.size(), 300);
}

} // namespace
