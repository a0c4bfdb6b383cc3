// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The user on show as Ctrl+C copies it, as text for a spreadsheet and as HTML.

#include "user_copy.h"
#include "user_list.h"

#include <gtest/gtest.h>
#include <string>

namespace {

const char* const kTitles =
    "Level\tPath\tRoot?\tHome?\tCreate Dirs?\tRemove Dirs?\tRead Files?\tWrite Files?\t"
    "Del Files?\tList?\tExecute?\tRecursive?";

TEST(CopyUser, NameTitlesAndOneLinePerEntryInTheWindowsOrder) {
    ResetUsers();
    const std::int16_t user = AddUser("Smith, J\xE9r\xF4me");
    ASSERT_TRUE(
        AddPathEntry(user, "RH[1] C:\\ftp\\pub: Read List + Applies for subdirs").has_value());
    ASSERT_TRUE(AddPathEntry(user, "[2] /up\tload: Write Create").has_value());
    const CopiedUser copied = CopyUser(Users[1]);
    const QString mark = QString(QChar(0x00A4));
    const QString expected =
        QString::fromUtf8("Smith, J\xC3\xA9r\xC3\xB4me\n") + QString::fromLatin1(kTitles) +
        QLatin1Char('\n') +
        QStringLiteral("1\tC:\\ftp\\pub\t%1\t%1\t\t\t%1\t\t\t%1\t\t%1\n").arg(mark) +
        QStringLiteral("2\t/up load\t\t\t%1\t\t\t%1\t\t\t\t\n").arg(mark);
    EXPECT_EQ(copied.text, expected);
}

TEST(CopyUser, HtmlIsATableWithItsTextEscaped) {
    ResetUsers();
    const std::int16_t user = AddUser("<b>bob</b> & co");
    ASSERT_TRUE(AddPathEntry(user, "[1] /a<b>: Read").has_value());
    const QString html = CopyUser(Users[1]).html;
    EXPECT_TRUE(html.contains(QStringLiteral("<p>&lt;b&gt;bob&lt;/b&gt; &amp; co</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<th>Level</th><th>Path</th><th>Root?</th>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>1</td><td>/a&lt;b&gt;</td>")));
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 2);
}

TEST(CopyUser, EveryEntryAlsoPastTheRowsShown) {
    ResetUsers();
    const std::int16_t user = AddUser("many");
    for (int k = 1; k <= 35; ++k)
        ASSERT_TRUE(AddPathEntry(user, "[1] /d" + std::to_string(k) + ": Read").has_value());
    const CopiedUser copied = CopyUser(Users[1]);
    EXPECT_EQ(copied.text.count(QLatin1Char('\n')), 2 + 35);
    EXPECT_TRUE(copied.text.contains(QStringLiteral("\n1\t/d35\t")));
}

TEST(CopyUser, AUserWithoutPathsIsItsNameAndTitles) {
    ResetUsers();
    AddUser("eve");
    EXPECT_EQ(CopyUser(Users[1]).text,
              QStringLiteral("eve\n") + QString::fromLatin1(kTitles) + QLatin1Char('\n'));
}

} // namespace
