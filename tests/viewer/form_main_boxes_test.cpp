// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The boxes the window shows: the cut user's, a failure's and About.

#include "about_box.h"
#include "answered_box.h"
#include "box_text.h"
#include "failure_box.h"
#include "find_session.h"
#include "find_text.h"
#include "form_main.h"
#include "key_table.h"
#include "licence_texts.h"
#include "load_report.h"
#include "navigation.h"
#include "user_list.h"
#include "window_fixture.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(std::vector<BoxLine>)
Q_DECLARE_METATYPE(LicenceTexts)

class FormMainBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void cutUserIsToldInABoxAtTheFirstDisplayAlone_data();
    void cutUserIsToldInABoxAtTheFirstDisplayAlone();
    void cutUserBoxOpensOverTheActiveWindowAfterTheLettersTypedBefore();
    void failureBoxShowsPlainTextWithOk();
    void pathsStandOnLinesOfTheirOwn_data();
    void pathsStandOnLinesOfTheirOwn();
    void failureBoxShowsThePathWhole();
    void longSearchIsCutToFitTheScreenAndStandsWholeInTheDetails();
    void f1OpensTheAboutBox();
    void aboutBoxNamesTheLicenceTextsFound_data();
    void aboutBoxNamesTheLicenceTextsFound();
};

namespace {

// Whether the window shows, right of the name on its own dark ground, a note in orange.
bool CutNoteShown(const Opened& opened) {
    const QImage shot = opened.window->grab().toImage();
    const QRect name = opened.window->Grid().LabelUser->geometry();
    for (int y = name.top(); y <= name.bottom(); ++y)
        for (int x = name.right() + 1; x < shot.width(); ++x)
            if (const QColor c = shot.pixelColor(x, y); c.red() > 160 && c.blue() < 60)
                return true;
    return false;
}

} // namespace

// A user with more paths than rows is told in a box once, at the first display. Any later
// visit, by a click, a key, typed letters or F5, shows the cut in the window alone: a note
// beside the name, and the name's tooltip and description. The next key still reaches the view.
void FormMainBoxesTest::cutUserIsToldInABoxAtTheFirstDisplayAlone_data() {
    QTest::addColumn<QString>("back"); // how the view comes back to the cut user
    QTest::newRow("click") << "click";
    QTest::newRow("key") << "Home";
    QTest::newRow("typed letters") << "typed";
    QTest::newRow("F5") << "F5";
}

void FormMainBoxesTest::cutUserIsToldInABoxAtTheFirstDisplayAlone() {
    QFETCH(QString, back);
    const Prefix prefix = Prefix::Fixture("thirty_entries.txt");
    Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    QCOMPARE(opened.failures.size(), 1u);
    QCOMPARE(opened.failures[0].kind, LoadFailure::Kind::NoSuchRow);
    QVERIFY(CutNoteShown(opened));
    if (back != "F5") {
        opened.click();
        QCOMPARE(opened.user(), QStringLiteral("few"));
        QVERIFY(opened.rowsEmpty(2, 28));
        QVERIFY(!CutNoteShown(opened));
        QVERIFY(!name->toolTip().contains("paths shown"));
    }
    if (back == "click")
        opened.click();
    else if (back == "Home")
        opened.press(Qt::Key_Home);
    else if (back == "typed")
        QTest::keyClicks(name, "ma");
    else
        opened.press(Qt::Key_F5);
    QCOMPARE(opened.user(), QStringLiteral("many"));
    QCOMPARE(opened.failures.size(), 1u);
    QCOMPARE(opened.cell("LabelPath", 28), QStringLiteral("/dir28"));
    QVERIFY2(name->toolTip().contains("User 1 of 2. 28 of 30 paths shown. "),
             qPrintable(name->toolTip()));
    QCOMPARE(name->accessibleDescription(), name->toolTip());
    QVERIFY(CutNoteShown(opened));
    // No box stands between the user and the view: the next letter goes to its name.
    opened.now += TypeAhead::kPauseMs + 100;
    QTest::keyClicks(name, "f");
    QCOMPARE(opened.user(), QStringLiteral("few"));
    QVERIFY(!CutNoteShown(opened));
    QCOMPARE(opened.failures.size(), 1u);
}

// At the start, the box of a cut user opens only once the window is on screen and has the
// focus, on its name; letters typed before it opens have gone to the view's type-ahead.
void FormMainBoxesTest::cutUserBoxOpensOverTheActiveWindowAfterTheLettersTypedBefore() {
    const Prefix prefix = Prefix::Fixture("thirty_entries.txt");
    struct Told {
        bool shown = false, active = false, nameFocused = false;
        QString user;
    };
    std::vector<Told> told;
    std::unique_ptr<FormMain> window;
    window = std::make_unique<FormMain>([&](QWidget* parent, const LoadFailure& failure) {
        QCOMPARE(int(failure.kind), int(LoadFailure::Kind::NoSuchRow));
        QVERIFY(parent == window.get());
        told.push_back({window->isVisible(), window->isActiveWindow(),
                        window->Grid().LabelUser->hasFocus(), window->Grid().LabelUser->text()});
    });
    QVERIFY(told.empty()); // not while the window is made
    window->show();
    // Typed as the window comes up: queued before the box could open.
    QLabel* name = window->Grid().LabelUser;
    QCoreApplication::postEvent(
        name, new QKeyEvent(QEvent::KeyPress, Qt::Key_F, Qt::NoModifier, QStringLiteral("f")));
    QCoreApplication::postEvent(
        name, new QKeyEvent(QEvent::KeyRelease, Qt::Key_F, Qt::NoModifier, QStringLiteral("f")));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_COMPARE(told.size(), 1u);
    QVERIFY(told[0].shown);
    QVERIFY(told[0].active);
    QVERIFY(told[0].nameFocused);
    QCOMPARE(told[0].user, QStringLiteral("few"));
    // Told once: neither a second activation nor the wait for one tells it again.
    window->activateWindow();
    QTest::qWait(1200);
    QCOMPARE(told.size(), 1u);
}

// A failure box shows its description as it stands, never as markup, with OK alone, and its
// text can be selected and copied.
void FormMainBoxesTest::failureBoxShowsPlainTextWithOk() {
    const Prefix prefix = Prefix::Missing();
    const AnsweredBox box;
    ShowFailureBox(nullptr, {LoadFailure::Kind::OpenFailed, "<b>not bold</b>"});
    QCOMPARE(box.text, QStringLiteral("<b>not bold</b>"));
    QVERIFY(box.selectable);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// A path in a message box stands on a line of its own that does not wrap (a line break would
// fall at its hyphen), with the stop after it; the rest reads as it did.
void FormMainBoxesTest::pathsStandOnLinesOfTheirOwn_data() {
    QTest::addColumn<QString>("plain");
    QTest::addColumn<std::vector<BoxLine>>("lines");
    const QString report = QStringLiteral(R"("C:\Online\War-ftpd\UserPathsReport.txt")");
    QTest::newRow("no path") << "The report lists no users, so there is none to show."
                             << std::vector<BoxLine>{
                                    {"The report lists no users, so there is none to show.", true}};
    QTest::newRow("a path at the end")
        << "The report file cannot be found: there is no file " + report + "."
        << std::vector<BoxLine>{{"The report file cannot be found: there is no file", true},
                                {report + ".", false}};
    QTest::newRow("a path inside")
        << "The report is empty: " + report + " holds no text, so it lists no users."
        << std::vector<BoxLine>{{"The report is empty:", true},
                                {report, false},
                                {"holds no text, so it lists no users.", true}};
    QTest::newRow("two paths")
        << QStringLiteral(R"(There is no folder "C:\Online\War-ftpd\" to hold )") + report + "."
        << std::vector<BoxLine>{{"There is no folder", true},
                                {QStringLiteral(R"("C:\Online\War-ftpd\")"), false},
                                {"to hold", true},
                                {report + ".", false}};
    QTest::newRow("a path of this system")
        << QStringLiteral(R"(Cannot open "/root/.wine/dosdevices/c:/Online/War-ftpd/x.txt".)")
        << std::vector<BoxLine>{
               {"Cannot open", true},
               {QStringLiteral(R"("/root/.wine/dosdevices/c:/Online/War-ftpd/x.txt".)"), false}};
    QTest::newRow("quoted report text is no path")
        << QStringLiteral(R"(A path item without a path: "[1] <b>x</b>: Read".)")
        << std::vector<BoxLine>{
               {QStringLiteral(R"(A path item without a path: "[1] <b>x</b>: Read".)"), true}};
    QTest::newRow("markup in a path")
        << QStringLiteral(R"(No file "C:\<i>a</i> & b".)")
        << std::vector<BoxLine>{{"No file", true},
                                {QStringLiteral(R"("C:\<i>a</i> & b".)"), false}};
    QTest::newRow("paragraphs")
        << "No file " + report + ".\n\nThe window still shows the report as it was last read."
        << std::vector<BoxLine>{{"No file", true},
                                {report + ".", false},
                                {"The window still shows the report as it was last read.", true}};
    QTest::newRow("lines") << QStringLiteral("Permora 1.0\nA viewer.")
                           << std::vector<BoxLine>{{QStringLiteral("Permora 1.0") +
                                                        QChar(QChar::LineSeparator) + "A viewer.",
                                                    true}};
}

void FormMainBoxesTest::pathsStandOnLinesOfTheirOwn() {
    QFETCH(QString, plain);
    QFETCH(std::vector<BoxLine>, lines);
    const std::vector<BoxLine> laid = LinesOf(BoxText(plain));
    QStringList got;
    for (const BoxLine& line : laid)
        got << (line.wraps ? "" : "[whole] ") + line.text;
    QVERIFY2(laid == lines, qPrintable(got.join(" | ")));
}

// The failure of a missing report, as the box shows it: the path whole on its own line, with
// the room to stand whole, however narrow the box would be otherwise.
void FormMainBoxesTest::failureBoxShowsThePathWhole() {
    const Prefix prefix = Prefix::Missing();
    const auto failure = LoadReport();
    QVERIFY(!failure);
    const AnsweredBox box;
    ShowFailureBox(nullptr, failure.error());
    const QString path = QDir::toNativeSeparators(prefix.reportPath());
    QVERIFY2(std::ranges::any_of(
                 box.lines,
                 [&](const BoxLine& line) { return !line.wraps && line.text.contains(path); }),
             qPrintable(box.text));
    QVERIFY(box.linesFit);
    QVERIFY(box.selectable);
}

// A search of 10,000 letters that matches nothing: the message cuts it, so that the box fits
// the screen, and its details hold it whole, to be selected and copied.
void FormMainBoxesTest::longSearchIsCutToFitTheScreenAndStandsWholeInTheDetails() {
    ResetUsers();
    const QString typed = QString(10000, QLatin1Char('w'));
    const auto none = FindAgain(FindSession{ParseFind(typed), std::nullopt}, 1, +1);
    QVERIFY(!none);
    const AnsweredBox box;
    ShowNoMatchBox(nullptr, none.error());
    QVERIFY(box.fitsScreen);
    QVERIFY(box.linesFit);
    QVERIFY2(box.text.startsWith(QStringLiteral("Nothing matches \"%1\u2026\"")
                                     .arg(QString(kShownSearch, QLatin1Char('w')))),
             qPrintable(box.text.left(200)));
    QCOMPARE(box.details, typed);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // A short one is whole in the message, with no details.
    const auto shortOne = FindAgain(FindSession{ParseFind("nowhere"), std::nullopt}, 1, +1);
    const AnsweredBox again;
    ShowNoMatchBox(nullptr, shortOne.error());
    QVERIFY(again.text.startsWith(QStringLiteral("Nothing matches \"nowhere\"")));
    QCOMPARE(again.details, QString());
}

// F1 tells what the program is and whose: its name and version, what it does, every key of the
// key table, its licence, and the Qt it runs on with Qt's licence, naming where this copy's
// licence texts are. The test runs from a build tree: Permora's text is the source's LICENSE,
// and on Debian Qt's is reached from the record of Debian's Qt package.
void FormMainBoxesTest::f1OpensTheAboutBox() {
    const Prefix prefix = Prefix::Fixture("example.txt");
    const Opened opened;
    const AnsweredBox box;
    opened.press(Qt::Key_F1);
    QCOMPARE(box.title, QStringLiteral("About Permora"));
    QVERIFY2(box.text.startsWith(QStringLiteral("Permora " PERMORA_VERSION "\n")),
             qPrintable(box.text));
    QStringList says{
        "users of a War-ftpd FTP server",
        "MIT licence",
        QStringLiteral("Qt %1,").arg(QString::fromLatin1(qVersion())),
        "LGPL-3.0",
    };
    for (const KeyRow& row : KeyTable()) {
        says << QString::fromUtf8(row.keys.data(), qsizetype(row.keys.size()));
        says << QString::fromUtf8(row.shows.data(), qsizetype(row.shows.size())).replace('`', '"');
    }
    for (const QString& part : says)
        QVERIFY2(box.text.contains(part), qPrintable(part + " not in: " + box.text));

    const LicenceTexts texts = ThisProgramsLicenceTexts();
    auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QVERIFY2(read(texts.permora).contains("Permission is hereby granted"),
             qPrintable(texts.permora));
    QStringList named{texts.permora};
#ifndef Q_OS_WIN
    QVERIFY2(read(texts.qt).contains("LGPL-3"), qPrintable(texts.qt));
    QVERIFY2(read(texts.qt).contains(texts.lgpl), qPrintable(texts.lgpl));
    QVERIFY2(read(texts.lgpl).contains("GNU LESSER GENERAL PUBLIC LICENSE"),
             qPrintable(texts.lgpl));
    named << texts.qt << texts.lgpl;
#endif
    for (const QString& path : named) {
        const QString quoted = '"' + QDir::toNativeSeparators(path) + '"';
        QVERIFY2(std::ranges::any_of(box.lines,
                                     [&](const BoxLine& line) {
                                         return !line.wraps && line.text.startsWith(quoted);
                                     }),
                 qPrintable(quoted + " not on a line of its own in: " + box.text));
    }
    QVERIFY(box.selectable);
    QVERIFY(box.linesFit);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The box is all F1 does: the view stays on its user.
    QCOMPARE(opened.user(), QStringLiteral("alice"));
    QVERIFY(opened.failures.empty());
}

// The box's last lines, its licences, for each set of licence texts a copy may have: each text
// found on a line of its own, and no place named for one that was not.
void FormMainBoxesTest::aboutBoxNamesTheLicenceTextsFound_data() {
    QTest::addColumn<LicenceTexts>("texts");
    QTest::addColumn<std::vector<BoxLine>>("lines");
    const QString qt = QStringLiteral("It uses Qt %1, under the GNU Lesser General Public License, "
                                      "version 3 (LGPL-3.0)")
                           .arg(QString::fromLatin1(qVersion()));
    auto path = [](const char* place, const char* after = "") {
        return BoxLine{'"' + QDir::toNativeSeparators(place) + '"' + after, false};
    };
    QTest::newRow("Windows")
        << LicenceTexts{"C:/Permora/LICENSE.txt", "C:/Permora/licenses/Qt-LGPL-3.0-only.txt", {}}
        << std::vector<BoxLine>{
               {"Permora is free software under the MIT licence, whose text is in", true},
               path("C:/Permora/LICENSE.txt", "."),
               {qt + ", whose text is in", true},
               path("C:/Permora/licenses/Qt-LGPL-3.0-only.txt", "."),
           };
#ifndef Q_OS_WIN // Windows keeps no licences of its own: these are Debian's
    QTest::newRow("Debian")
        << LicenceTexts{"/usr/share/doc/permora/copyright", "/usr/share/doc/libqt6core6/copyright",
                        "/usr/share/common-licenses/LGPL-3"}
        << std::vector<BoxLine>{
               {"Permora is free software under the MIT licence, whose text is in", true},
               path("/usr/share/doc/permora/copyright", "."),
               {qt + ", as Debian's record of Qt tells in", true},
               path("/usr/share/doc/libqt6core6/copyright"),
               {"with the licence's text in", true},
               path("/usr/share/common-licenses/LGPL-3", "."),
           };
    QTest::newRow("documents left out, common-licenses kept")
        << LicenceTexts{{}, {}, "/usr/share/common-licenses/LGPL-3"}
        << std::vector<BoxLine>{
               {"Permora is free software under the MIT licence.", true},
               {qt + ", whose text is in", true},
               path("/usr/share/common-licenses/LGPL-3", "."),
           };
#endif
    QTest::newRow("none found") << LicenceTexts{}
                                << std::vector<BoxLine>{
                                       {"Permora is free software under the MIT licence.", true},
                                       {qt + ".", true},
                                   };
}

void FormMainBoxesTest::aboutBoxNamesTheLicenceTextsFound() {
    QFETCH(LicenceTexts, texts);
    QFETCH(std::vector<BoxLine>, lines);
    const std::vector<BoxLine> laid = LinesOf(AboutText(texts));
    QVERIFY(laid.size() >= lines.size());
    const std::vector<BoxLine> last(laid.end() - std::ptrdiff_t(lines.size()), laid.end());
    QStringList got;
    for (const BoxLine& line : last)
        got << (line.wraps ? "" : "[whole] ") + line.text;
    QVERIFY2(last == lines, qPrintable(got.join(" | ")));
}

QTEST_MAIN(FormMainBoxesTest)
#include "form_main_boxes_test.moc"
