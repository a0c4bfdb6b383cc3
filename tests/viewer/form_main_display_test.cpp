// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The window as it shows a report, driven as a user drives it: its rows, the marks and text as
// the report has them, and a load that fails.

#include "form_main.h"
#include "window_fixture.h"

#include <QLabel>
#include <QTest>
#include <algorithm>
#include <vector>

// Opens the real window on a prepared report and compares what its labels hold with what the
// report says. Each test first sets up a Prefix, which supplies a report or leaves it missing, and
// then constructs Opened, so the report is in place before the window comes up. By then the first
// load is over: the first user, if there is one, is on show and opened.failures holds what went
// wrong. The tests then read the grid back through user(), cell(), marks() and rowsEmpty(), and
// move on with click().
class FormMainDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void emptyWindowBeforeAnyUser();
    void walksTheExampleReport();
    void shorterUserClearsTheRowsOfTheLongerOne();
    void entryWithoutRightsShowsNoMark();
    void failuresAreReportedOnceAndTheWindowStillOpens_data();
    void failuresAreReportedOnceAndTheWindowStillOpens();
    void reportTextIsShownLiterally();
    void windows1252BytesShowAsTheirCharacters();
    void clippedTextShowsWholeAsTooltip();
};

void FormMainDisplayTest::emptyWindowBeforeAnyUser() {
    const Prefix prefix = Prefix::Missing();
    const Opened opened;
    QCOMPARE(opened.window->windowTitle(), QStringLiteral("Permora for WAR-FTP"));
    QCOMPARE(opened.user(), QString());
    QVERIFY(opened.rowsEmpty(0, UserGrid::kRows - 1));

    // The title row, read left to right.
    std::vector<QLabel*> titles(opened.window->Grid().LabelTitle.begin(),
                                opened.window->Grid().LabelTitle.begin() + 12);
    // The sort is by position on screen, not by index in LabelTitle, so the comparison holds the
    // order a reader sees. The title at index 12, "User:", is no column heading and is checked
    // apart below.
    std::ranges::sort(titles, {}, [](QLabel* l) { return l->x(); });
    QStringList texts;
    for (QLabel* title : titles)
        texts << title->text();
    QCOMPARE(texts, QStringList({"Level", "Path", "Root?", "Home?", "Create Dirs?", "Remove Dirs?",
                                 "Read Files?", "Write Files?", "Del Files?", "List?", "Execute?",
                                 "Recursive?"}));
    QCOMPARE(opened.window->Grid().LabelTitle[12]->text(), QStringLiteral("User:"));
}

void FormMainDisplayTest::walksTheExampleReport() {
    const Prefix prefix = Prefix::Fixture("example.txt");
    const Opened opened;
    QVERIFY(opened.failures.empty());
    QCOMPARE(opened.user(), QStringLiteral("alice"));
    QCOMPARE(opened.cell("LabelLevel", 1), QStringLiteral("1"));
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("/home/alice"));
    // Root, Home, Create, Remove, Read, Write, Delete, List, Execute, Recursive
    QCOMPARE(opened.marks(1), QStringLiteral("RH..RW.L.R"));
    QCOMPARE(opened.cell("LabelLevel", 2), QStringLiteral("2"));
    QCOMPARE(opened.cell("LabelPath", 2), QStringLiteral("/pub"));
    // Each place in the string is one right and a dot is a right not granted. The letter R serves
    // Root, Remove, Read and Recursive, so its place tells which: here the fifth place is Read and
    // the eighth is List.
    QCOMPARE(opened.marks(2), QStringLiteral("....R..L.."));
    QVERIFY(opened.rowsEmpty(3, 28));
    // Entries start at row 1; row 0 stays empty even with a user on show.
    QVERIFY(opened.rowsEmpty(0, 0));

    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("/home/bob"));
    QCOMPARE(opened.cell("LabelLevel", 1), QStringLiteral("3"));
    QCOMPARE(opened.marks(1), QStringLiteral(".H..R....."));
    QVERIFY(opened.rowsEmpty(2, 28));

    // bob comes last, so this click wraps round to alice. Her second row has to be filled again
    // after bob, with one path, left it empty.
    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("alice"));
    QCOMPARE(opened.cell("LabelPath", 2), QStringLiteral("/pub"));
    QVERIFY(opened.failures.empty());
}

void FormMainDisplayTest::shorterUserClearsTheRowsOfTheLongerOne() {
    const Prefix prefix = Prefix::Fixture("three_after_ten.txt");
    const Opened opened;
    QCOMPARE(opened.cell("LabelPath", 10), QStringLiteral("C:\\ten\\10"));
    QCOMPARE(opened.marks(10), QStringLiteral("RHCRRWDLER"));
    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("three"));
    QCOMPARE(opened.cell("LabelPath", 3), QStringLiteral("/three/3"));
    QCOMPARE(opened.marks(1), QStringLiteral("....R....."));
    // Rows 4 to 10 held the longer user's paths a moment ago; any row not cleared on the move
    // would show them under the wrong name.
    QVERIFY(opened.rowsEmpty(4, 28));
}

void FormMainDisplayTest::entryWithoutRightsShowsNoMark() {
    // Nothing follows the colon, so the entry grants no right. Its level is 0, which must show as
    // the text "0" and not as a blank cell.
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\nnobody\r\n  [0] /void:\r\n");
    const Opened opened;
    QCOMPARE(opened.cell("LabelLevel", 1), QStringLiteral("0"));
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("/void"));
    QCOMPARE(opened.marks(1), QStringLiteral(".........."));
}

void FormMainDisplayTest::failuresAreReportedOnceAndTheWindowStillOpens_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("user");
    QTest::newRow("missing report")
        << QString() << int(LoadFailure::Kind::OpenFailed) << "cannot be found" << QString();
    QTest::newRow("header alone") << "header_only.txt" << int(LoadFailure::Kind::IndexOutOfRange)
                                  << "but names no user" << QString();
    // The one failure here that still leaves a user on show: 28 of the 30 paths fit, and the
    // window keeps them.
    QTest::newRow("30 entries") << "thirty_entries.txt" << int(LoadFailure::Kind::NoSuchRow)
                                << "30 paths"
                                << "many";
    QTest::newRow("path item without path")
        << "bad_path_item.txt" << int(LoadFailure::Kind::InvalidArgument) << "\"[4]\"" << QString();
}

void FormMainDisplayTest::failuresAreReportedOnceAndTheWindowStillOpens() {
    QFETCH(QString, fixture);
    QFETCH(int, kind);
    QFETCH(QString, says);
    QFETCH(QString, user);
    const Prefix prefix = fixture.isEmpty() ? Prefix::Missing() : Prefix::Fixture(fixture);
    const Opened opened;
    // QCOMPARE leaves the test when it fails, so this check on the count also guards the reads of
    // failures[0] below.
    QCOMPARE(opened.failures.size(), 1u);
    QCOMPARE(int(opened.failures[0].kind), kind);
    const QString description = QString::fromStdString(opened.failures[0].description);
    QVERIFY2(description.contains(says), qPrintable(description));
    QVERIFY(opened.window->isVisible());
    QCOMPARE(opened.user(), user);
    if (fixture.isEmpty())
        QVERIFY2(description.contains(prefix.describedFolder()), qPrintable(description));
    // A cut user fills the rows from /dir01 in row 1 to /dir28 in row 28, while the other failures
    // leave the whole grid empty.
    if (kind == int(LoadFailure::Kind::NoSuchRow)) {
        QCOMPARE(opened.cell("LabelPath", 28), QStringLiteral("/dir28"));
        QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("/dir01"));
    } else {
        QVERIFY(opened.rowsEmpty(0, 28));
    }
}

void FormMainDisplayTest::reportTextIsShownLiterally() {
    const Prefix prefix = Prefix::Fixture("markup.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    QCOMPARE(name->text(), QStringLiteral("<b>bold</b> <img src=x>"));
    // text() returns the string as it was set, whether or not the label renders it as markup, so
    // the format has to be checked as well.
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(opened.cell("LabelLevel", 1), QStringLiteral("<i>1</i>"));
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("/<u>pub</u>"));
}

void FormMainDisplayTest::windows1252BytesShowAsTheirCharacters() {
    const Prefix prefix = Prefix::Fixture("markup.txt");
    const Opened opened;
    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("J\u00f6rg \u20ac \u0178"));
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("/caf\u00e9"));
}

void FormMainDisplayTest::clippedTextShowsWholeAsTooltip() {
    const QByteArray longPath = "C:\\" + QByteArray(200, 'x');
    // One path of 203 characters and one short path stand in the same window, so the clipped and
    // the fitting case are checked under the same layout.
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\n<i>a</i>\r\n  [1] " + longPath +
                        ": Read\r\n  [2] /short: Read\r\n");
    const Opened opened;
    auto* clipped = opened.window->findChild<QLabel*>("LabelPath_1");
    auto* fits = opened.window->findChild<QLabel*>("LabelPath_2");
    QVERIFY(clipped->toolTip().contains(QString::fromLatin1(longPath)));
    // A path that fits gets no tooltip, so a tooltip on a path is a sign that its text is cut.
    QVERIFY(fits->toolTip().isEmpty());
    QCOMPARE(fits->alignment(), Qt::AlignCenter);
    // The tooltip escapes markup, so it too shows the text as it stands.
    QVERIFY(!opened.window->Grid().LabelUser->toolTip().contains("<i>"));
}

// The class is declared in a source file, so the moc output has to be included here, after it;
// without that its meta-object would not be defined.
QTEST_MAIN(FormMainDisplayTest)
#include "form_main_display_test.moc"
