// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The user on show as Ctrl+C copies it, as text for a spreadsheet and as HTML, and the bound
// past which it copies nothing.

#include "load_report.h"
#include "user_copy.h"
#include "user_list.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const char* const kTitles =
    "Level\tPath\tRoot?\tHome?\tCreate Dirs?\tRemove Dirs?\tRead Files?\tWrite Files?\t"
    "Del Files?\tList?\tExecute?\tRecursive?";

const QString kMark = QString(QChar(0x00A4));

// One row of the HTML table, its cells in the window's order.
QString HtmlRow(const QStringList& cells) {
    return QStringLiteral("<tr><td>") + cells.join(QStringLiteral("</td><td>")) +
           QStringLiteral("</td></tr>\n");
}

// What a copy takes as the clipboard holds it.
qsizetype BytesOf(const CopiedUser& copied) {
    return (copied.text.size() + copied.html.size()) * static_cast<qsizetype>(sizeof(QChar));
}

TEST(CopyUser, NameTitlesAndOneLinePerEntryInTheWindowsOrder) {
    ResetUsers();
    const std::int16_t user = AddUser("Smith, J\xE9r\xF4me");
    ASSERT_TRUE(
        AddPathEntry(user, "RH[1] C:\\ftp\\pub: Read List + Applies for subdirs").has_value());
    ASSERT_TRUE(AddPathEntry(user, "[2] /up\tload: Write Create").has_value());
    const auto copied = CopyUser(Users[1]);
    ASSERT_TRUE(copied.has_value());
    const QString name = QString::fromUtf8("Smith, J\xC3\xA9r\xC3\xB4me");
    const QString expected =
        name + QLatin1Char('\n') + QString::fromLatin1(kTitles) + QLatin1Char('\n') +
        QStringLiteral("1\tC:\\ftp\\pub\t%1\t%1\t\t\t%1\t\t\t%1\t\t%1\n").arg(kMark) +
        QStringLiteral("2\t/up load\t\t\t%1\t\t\t%1\t\t\t\t\n").arg(kMark);
    EXPECT_EQ(copied->text, expected);
    const QString m = kMark;
    const QString html =
        QStringLiteral("<p>") + name + QStringLiteral("</p>\n<table>\n<tr><th>") +
        QString::fromLatin1(kTitles).replace(QLatin1Char('\t'), QStringLiteral("</th><th>")) +
        QStringLiteral("</th></tr>\n") +
        HtmlRow({"1", "C:\\ftp\\pub", m, m, "", "", m, "", "", m, "", m}) +
        HtmlRow({"2", "/up\tload", "", "", m, "", "", m, "", "", "", ""}) +
        QStringLiteral("</table>\n");
    EXPECT_EQ(copied->html, html);
}

TEST(CopyUser, HtmlIsATableWithItsTextEscaped) {
    ResetUsers();
    const std::int16_t user = AddUser("<b>bob</b> & \"co\"");
    ASSERT_TRUE(AddPathEntry(user, "[1] /a<b>: Read").has_value());
    const QString html = CopyUser(Users[1]).value().html;
    EXPECT_TRUE(
        html.contains(QStringLiteral("<p>&lt;b&gt;bob&lt;/b&gt; &amp; &quot;co&quot;</p>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<th>Level</th><th>Path</th><th>Root?</th>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>1</td><td>/a&lt;b&gt;</td>")));
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 2);
}

TEST(CopyUser, EveryEntryAlsoPastTheRowsShown) {
    ResetUsers();
    const std::int16_t user = AddUser("many");
    for (int k = 1; k <= 35; ++k)
        ASSERT_TRUE(AddPathEntry(user, "[1] /d" + std::to_string(k) + ": Read").has_value());
    const CopiedUser copied = CopyUser(Users[1]).value();
    EXPECT_EQ(copied.text.count(QLatin1Char('\n')), 2 + 35);
    EXPECT_TRUE(copied.text.contains(QStringLiteral("\n1\t/d35\t")));
}

TEST(CopyUser, AUserWithoutPathsIsItsNameAndTitles) {
    ResetUsers();
    AddUser("eve");
    EXPECT_EQ(CopyUser(Users[1]).value().text,
              QStringLiteral("eve\n") + QString::fromLatin1(kTitles) + QLatin1Char('\n'));
}

// A copy is counted before it is built, so each of its texts takes one piece of memory of
// exactly its size: a count that missed a character would make room again as the text grew,
// and one too many would keep room that holds nothing. Each user has characters that are
// written apart: markup, tabs and line ends, the code page's own letters, marks, an entry
// without a path.
TEST(CopyUser, EachTextIsBuiltInOnePieceOfItsSize) {
    struct Case {
        const char* name;
        std::vector<std::string> items;
    };
    const std::vector<Case> cases = {
        {"eve", {}},
        {"<b>\"bob\" & co</b>", {"[1] /a<b>&\"c\": Read"}},
        {"tab\there, line\rend\nand \x80\x9F\xFF", {"RH[2] C:\\a\tb\r\nc: Read List"}},
        {"rights",
         {"RH[1] /all: Create Delete Execute List Read Remove Write + Applies for subdirs",
          "[2] /none: ", "[3]: Read"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetUsers();
        const std::int16_t user = AddUser(c.name);
        // A path item without a path fails, and leaves its entry blank but for the level.
        for (const std::string& item : c.items)
            (void)AddPathEntry(user, item);
        ASSERT_EQ(EntryCount(Users[1]), static_cast<std::int16_t>(c.items.size()));
        const CopiedUser copied = CopyUser(Users[1]).value();
        EXPECT_EQ(copied.text.capacity(), copied.text.size());
        EXPECT_EQ(copied.html.capacity(), copied.html.size());
    }
}

// The bound, with a name of characters that the HTML writes as themselves and of those it
// writes as five: the longest name under it is copied, and one character more is refused
// with its message.
TEST(CopyUser, TheLargestCopyUnderTheBoundIsMadeAndOneCharacterMoreIsRefused) {
    struct Filler {
        char byte;
        qsizetype bytes; // what a character of it takes, in the text and the HTML
    };
    for (const Filler filler : {Filler{'n', 2 * 2}, Filler{'&', (1 + 5) * 2}}) {
        SCOPED_TRACE(filler.byte);
        ResetUsers();
        AddUser("");
        const qsizetype frame = BytesOf(CopyUser(Users[1]).value());
        const auto longest = static_cast<std::size_t>((kMostCopiedBytes - frame) / filler.bytes);
        ResetUsers();
        AddUser(std::string(longest, filler.byte));
        AddUser(std::string(longest + 1, filler.byte));

        const auto under = CopyUser(Users[1]);
        ASSERT_TRUE(under.has_value());
        EXPECT_LE(BytesOf(*under), kMostCopiedBytes);
        EXPECT_GT(BytesOf(*under) + filler.bytes, kMostCopiedBytes);

        const auto over = CopyUser(Users[2]);
        ASSERT_FALSE(over.has_value());
        EXPECT_EQ(over.error().description,
                  "The user on show is too big to copy: as text and as HTML it would take 65 "
                  "MiB, and Ctrl+C copies at most 64 MiB. Nothing was copied; the clipboard "
                  "holds what it held before.");
    }
}

// The bound leaves room for the largest user a report can hold whole: with as many paths as
// its items allow, each as long as a Windows path can be, of the one character a Windows path
// may hold that HTML writes longest, and with every right.
TEST(CopyUser, TheLargestUserAReportHoldsIsCopied) {
    ResetUsers();
    const std::int16_t user = AddUser("the largest user");
    const std::string item = "RH[10] C:\\" + std::string(256, '&') +
                             ": Create Delete Execute List Read Remove Write + Applies for subdirs";
    const std::size_t paths = kMaxReportItems - 2; // beside the header and the user
    for (std::size_t k = 0; k < paths; ++k)
        ASSERT_TRUE(AddPathEntry(user, item).has_value());
    const auto copied = CopyUser(Users[1]);
    ASSERT_TRUE(copied.has_value()) << copied.error().description;
    EXPECT_EQ(copied->text.count(QLatin1Char('\n')), static_cast<qsizetype>(2 + paths));
}

} // namespace
