// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Finding a user by their paths (Ctrl+F, F3) and copying the user on show (Ctrl+C), driven as a
// user drives the window.

#include "answered_find.h"
#include "form_main.h"
#include "user_copy.h"
#include "user_list.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QTextDocument>

class FormMainFindCopyTest : public QObject {
    Q_OBJECT

private slots:
    void findShowsTheNextMatchRoundTheList_data();
    void findShowsTheNextMatchRoundTheList();
    void f3AndShiftF3StepThroughTheMatches();
    void f3BeforeAnySearchAsks();
    void nothingFoundSaysSoAndKeepsTheView_data();
    void nothingFoundSaysSoAndKeepsTheView();
    void navigationEndsTheMarks_data();
    void navigationEndsTheMarks();
    void matchesPastTheRowsShownCount();
    void typedMarkupStaysText();
    void quotedWordsAndTabsArePathText_data();
    void quotedWordsAndTabsArePathText();
    void ctrlCCopiesTheUserOnShow();
    void ctrlCOnAUserTooBigToCopySaysSoAndCopiesNothing();
};

namespace {

// The rows 1 to 28 that the window marks as a search's matches.
QList<int> MarkedRows(const Opened& opened) {
    const QImage shot = opened.window->grab().toImage();
    QList<int> marked;
    for (int row = 1; row < UserGrid::kRows; ++row) {
        const QRect level = opened.window->Grid().LabelLevel[std::size_t(row)]->geometry();
        if (shot.pixelColor(level.left() + 3, level.top() + 1) == QColor(255, 128, 0))
            marked << row;
    }
    return marked;
}

void Find(const Opened& opened, AnsweredFind& person, const QString& typed) {
    person.typed = typed;
    opened.press(Qt::Key_F, Qt::ControlModifier);
}

const QStringList kExampleUsers{"", "alice", "anonymous", "bob", "admin", "uploader"};

} // namespace

// Ctrl+F and Enter show the next user after the one on show that has a path holding the text
// (in any case) and granting the rights named after it, round the end of the list, the user on
// show last; its matching rows are marked, and its name tells which match it is.
void FormMainFindCopyTest::findShowsTheNextMatchRoundTheList_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("note");
    QTest::newRow("by path") << 1 << "pub" << 2 << QList<int>{1}
                             << "Match 2 of 3 users for \"pub\": 1 path matches.";
    QTest::newRow("round the end") << 3 << "pub" << 1 << QList<int>{2} << "Match 1 of 3 users";
    QTest::newRow("in any case") << 1 << "d:\\" << 4 << QList<int>{2} << "Match 2 of 2 users";
    QTest::newRow("by a right alone")
        << 2 << "create" << 3 << QList<int>{1} << "Match 2 of 3 users for \"create\"";
    QTest::newRow("several rows") << 4 << "Create Dirs?" << 1 << QList<int>{1, 3, 4}
                                  << "Match 1 of 3 users for \"Create Dirs?\": 3 paths match.";
    QTest::newRow("narrowed by a right: bob's pub is not recursive")
        << 2 << "pub recursive" << 1 << QList<int>{2} << "Match 1 of 2 users";
    QTest::newRow("path and right")
        << 4 << "ftp write" << 5 << QList<int>{1} << "Match 4 of 4 users";
    QTest::newRow("two rights") << 1 << "incoming write list" << 2 << QList<int>{2}
                                << "Match 2 of 2 users";
    QTest::newRow("the user on show last")
        << 4 << "logs" << 4 << QList<int>{3} << "Match 1 of 1 user for \"logs\"";
}

void FormMainFindCopyTest::findShowsTheNextMatchRoundTheList() {
    QFETCH(int, from);
    QFETCH(QString, typed);
    QFETCH(int, to);
    QFETCH(QList<int>, rows);
    QFETCH(QString, note);
    const Prefix prefix = Prefix::Fixture("../../examples/UserPathsReport.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    for (int step = 1; step < from; ++step)
        opened.click();
    QCOMPARE(MarkedRows(opened), QList<int>());
    AnsweredFind person;
    Find(opened, person, typed);
    QCOMPARE(person.asked, 1);
    QCOMPARE(opened.user(), kExampleUsers[to]);
    QCOMPARE(MarkedRows(opened), rows);
    QVERIFY2(name->toolTip().startsWith(QStringLiteral("User %1 of 5. %2").arg(to).arg(note)),
             qPrintable(name->toolTip()));
    QVERIFY(name->toolTip().contains("F3 shows the next match"));
    QCOMPARE(name->accessibleDescription(), name->toolTip());
    QVERIFY(opened.failures.empty());
}

// F3 and Shift+F3 go on through the users that match the last search, either way round the
// list, without asking again.
void FormMainFindCopyTest::f3AndShiftF3StepThroughTheMatches() {
    const Prefix prefix = Prefix::Fixture("../../examples/UserPathsReport.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    AnsweredFind person;
    Find(opened, person, "C:\\ftp\\pub");
    struct Step {
        int key, modifiers;
        const char* user;
        QList<int> rows;
        const char* note;
    };
    const Step steps[] = {
        {0, 0, "anonymous", {1}, "Match 2 of 3 users"},
        {Qt::Key_F3, Qt::NoModifier, "bob", {2}, "Match 3 of 3 users"},
        {Qt::Key_F3, Qt::NoModifier, "alice", {2}, "Match 1 of 3 users"},
        {Qt::Key_F3, Qt::ShiftModifier, "bob", {2}, "Match 3 of 3 users"},
        {Qt::Key_F3, Qt::ShiftModifier, "anonymous", {1}, "Match 2 of 3 users"},
        {Qt::Key_F3, Qt::ShiftModifier, "alice", {2}, "Match 1 of 3 users"},
        {Qt::Key_F3, Qt::ShiftModifier, "bob", {2}, "Match 3 of 3 users"},
    };
    for (const Step& step : steps) {
        if (step.key != 0)
            opened.press(Qt::Key(step.key), Qt::KeyboardModifiers(step.modifiers));
        QCOMPARE(opened.user(), QString::fromLatin1(step.user));
        QCOMPARE(MarkedRows(opened), step.rows);
        QVERIFY2(name->toolTip().contains(step.note), qPrintable(name->toolTip()));
    }
    QCOMPARE(person.asked, 1);
    QVERIFY(opened.failures.empty());
}

// Before any search F3 asks what to find, as Ctrl+F does; Ctrl+F offers the last search,
// selected, and a cancelled box leaves the view and its marks as they were.
void FormMainFindCopyTest::f3BeforeAnySearchAsks() {
    const Prefix prefix = Prefix::Fixture("../../examples/UserPathsReport.txt");
    const Opened opened;
    AnsweredFind person;
    person.typed = "bob";
    opened.press(Qt::Key_F3);
    QCOMPARE(person.asked, 1);
    QCOMPARE(person.offered, QString());
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    QCOMPARE(MarkedRows(opened), QList<int>{1});
    person.cancel = true;
    opened.press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(person.asked, 2);
    QCOMPARE(person.offered, QStringLiteral("bob"));
    QCOMPARE(person.selected, QStringLiteral("bob"));
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    QCOMPARE(MarkedRows(opened), QList<int>{1});
    // Enter on an empty search ends the search as Escape does, says nothing, and forgets it:
    // F3 asks again, and the box offers nothing.
    person.cancel = false;
    Find(opened, person, "  ");
    QCOMPARE(person.asked, 3);
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    QCOMPARE(MarkedRows(opened), QList<int>());
    QVERIFY(!opened.window->Grid().LabelUser->toolTip().contains("Match"));
    person.typed = "alice";
    opened.press(Qt::Key_F3);
    QCOMPARE(person.asked, 4);
    QCOMPARE(person.offered, QString());
    QCOMPARE(opened.user(), QStringLiteral("alice"));
    QVERIFY(opened.noMatches.empty());
    QVERIFY(opened.failures.empty());
}

// When no user matches, a message says so and names what was searched; the view, its user, its
// rows and an earlier search's marks, stays as it was, and the search is kept to be corrected.
void FormMainFindCopyTest::nothingFoundSaysSoAndKeepsTheView_data() {
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("says");
    const QString example = "../../examples/UserPathsReport.txt";
    QTest::newRow("a path") << example << "nowhere"
                            << "Nothing matches \"nowhere\": no user has a path that holds "
                               "\"nowhere\", in any case.";
    QTest::newRow("a path and a right")
        << example << "Logs Write"
        << "Nothing matches \"Logs Write\": no user has a path that holds \"logs\", in any case, "
           "and is marked Write Files.";
    QTest::newRow("rights alone") << "example.txt"
                                  << "home? execute? remove"
                                  << "Nothing matches \"home? execute? remove\": no user has a "
                                     "path marked Home, Remove Dirs and Execute.";
    QTest::newRow("a character no report holds")
        << example << QString::fromUtf8("pub \xE2\x86\x92")
        << QString::fromUtf8("Nothing matches \"pub \xE2\x86\x92\": it holds a character that no "
                             "report holds");
}

void FormMainFindCopyTest::nothingFoundSaysSoAndKeepsTheView() {
    QFETCH(QString, report);
    QFETCH(QString, typed);
    QFETCH(QString, says);
    const Prefix prefix = Prefix::Fixture(report);
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    AnsweredFind person;
    Find(opened, person, "pub"); // an earlier search, whose marks stay
    const QList<int> marked = MarkedRows(opened);
    QVERIFY(!marked.isEmpty());
    auto view = [&] {
        QStringList texts{opened.user(), name->toolTip(), name->accessibleDescription()};
        for (const GridColumn& column : kGridColumns)
            for (int row = 0; row < UserGrid::kRows; ++row)
                texts << opened.cell(column.name, row);
        return texts;
    };
    const QStringList before = view();
    Find(opened, person, typed);
    QCOMPARE(opened.noMatches.size(), std::size_t{1});
    const QString message = opened.noMatches[0];
    QVERIFY2(message.startsWith(says), qPrintable(message));
    QVERIFY(opened.failures.empty()); // nothing found is no failure
    QCOMPARE(view(), before);
    QCOMPARE(MarkedRows(opened), marked);
    // F3 searches the same again, and says so again; the box offers it to be corrected.
    opened.press(Qt::Key_F3);
    QCOMPARE(person.asked, 2);
    QCOMPARE(opened.noMatches.size(), std::size_t{2});
    QCOMPARE(view(), before);
    person.cancel = true;
    opened.press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(person.offered, typed);
}

// Escape ends a search's marks, and so does every other way of moving; the user on show stays
// for Escape, and F3 takes the search up again from wherever the view then stands.
void FormMainFindCopyTest::navigationEndsTheMarks_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("user");
    QTest::newRow("Escape") << "Escape"
                            << "anonymous";
    QTest::newRow("Space") << "Space"
                           << "bob";
    QTest::newRow("Home") << "Home"
                          << "alice";
    QTest::newRow("click") << "click"
                           << "bob";
    QTest::newRow("typed letters") << "typed"
                                   << "uploader";
    QTest::newRow("F5") << "F5"
                        << "anonymous";
}

void FormMainFindCopyTest::navigationEndsTheMarks() {
    QFETCH(QString, how);
    QFETCH(QString, user);
    const Prefix prefix = Prefix::Fixture("../../examples/UserPathsReport.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    AnsweredFind person;
    Find(opened, person, "pub");
    QCOMPARE(opened.user(), QStringLiteral("anonymous"));
    QCOMPARE(MarkedRows(opened), QList<int>{1});
    if (how == "click")
        opened.click();
    else if (how == "typed")
        QTest::keyClicks(name, "up");
    else
        opened.press(how == "Escape"  ? Qt::Key_Escape
                     : how == "Space" ? Qt::Key_Space
                     : how == "Home"  ? Qt::Key_Home
                                      : Qt::Key_F5);
    QCOMPARE(opened.user(), user);
    QCOMPARE(MarkedRows(opened), QList<int>());
    QVERIFY2(!name->toolTip().contains("Match"), qPrintable(name->toolTip()));
    QVERIFY(!name->accessibleDescription().contains("Match"));
    opened.press(Qt::Key_F3);
    QCOMPARE(person.asked, 1);
    QVERIFY(!MarkedRows(opened).isEmpty());
    QVERIFY(opened.failures.empty());
}

// A user's paths past the 28 rows shown are searched too: the name says the match lies past
// the rows shown, and no row on show is marked for it.
void FormMainFindCopyTest::matchesPastTheRowsShownCount() {
    const Prefix prefix = Prefix::Fixture("thirty_entries.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    QCOMPARE(opened.failures.size(), std::size_t{1}); // the cut, told at the start
    AnsweredFind person;
    Find(opened, person, "dir30");
    QCOMPARE(opened.user(), QStringLiteral("many"));
    QCOMPARE(MarkedRows(opened), QList<int>());
    QVERIFY2(name->toolTip().contains(
                 "Match 1 of 1 user for \"dir30\": 1 path matches, past the 28 rows shown."),
             qPrintable(name->toolTip()));
    QVERIFY(name->toolTip().contains("28 of 30 paths shown"));
    Find(opened, person, "dir2");
    QCOMPARE(MarkedRows(opened), QList<int>({20, 21, 22, 23, 24, 25, 26, 27, 28}));
    QVERIFY2(name->toolTip().contains("10 paths match, 1 of them past the 28 rows shown."),
             qPrintable(name->toolTip()));
    QCOMPARE(opened.failures.size(), std::size_t{1});
}

// What was typed reaches the name's tooltip as text, never as markup.
void FormMainFindCopyTest::typedMarkupStaysText() {
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\neve\r\n  [1] /a<b>c: Read\r\n");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    AnsweredFind person;
    Find(opened, person, "<b>");
    QCOMPARE(MarkedRows(opened), QList<int>{1});
    QTextDocument shown;
    shown.setHtml(name->toolTip());
    QVERIFY2(shown.toPlainText().contains("for \"<b>\""), qPrintable(name->toolTip()));
    QVERIFY(name->accessibleDescription().contains("for \"<b>\""));
}

// Through the box: quoted words are path text, whatever they say; a tab, pasted into the box, is
// looked for as a tab, and a blank as a blank.
void FormMainFindCopyTest::quotedWordsAndTabsArePathText_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("a quoted right's name") << "\"read\" write"
                                           << "fay" << QList<int>{2};
    QTest::newRow("a tab") << "a\tb"
                           << "eve" << QList<int>{1};
    QTest::newRow("a blank") << "a b"
                             << "fay" << QList<int>{1};
}

void FormMainFindCopyTest::quotedWordsAndTabsArePathText() {
    QFETCH(QString, typed);
    QFETCH(QString, user);
    QFETCH(QList<int>, rows);
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\neve\r\n  [1] /a\tb: Read\r\n"
                        "  [1] /read: Read\r\nfay\r\n  [1] /a b: Read\r\n"
                        "  [2] /x/read: Read Write\r\n");
    const Opened opened;
    AnsweredFind person;
    Find(opened, person, typed);
    QCOMPARE(opened.user(), user);
    QCOMPARE(MarkedRows(opened), rows);
    QVERIFY(opened.noMatches.empty());
    // The box offers the search again as it was typed, the tab a tab.
    person.cancel = true;
    opened.press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(person.offered, typed);
}

// Ctrl+C puts the user on show on the clipboard, as text and as HTML, every path of it, also
// those past the rows shown; the view stays.
void FormMainFindCopyTest::ctrlCCopiesTheUserOnShow() {
    const Prefix prefix = Prefix::Fixture("thirty_entries.txt");
    const Opened opened;
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const char* user : {"many", "few"}) {
        if (QString::fromLatin1(user) != opened.user())
            opened.click();
        clipboard->clear();
        opened.press(Qt::Key_C, Qt::ControlModifier);
        const QMimeData* data = clipboard->mimeData();
        QVERIFY(data != nullptr);
        const CopiedUser expected =
            CopyUser(Users[std::size_t(opened.window->Grid().CurrentUser)]).value();
        QCOMPARE(data->text(), expected.text);
        QVERIFY(data->hasHtml());
        QCOMPARE(data->html(), expected.html);
        QCOMPARE(opened.user(), QString::fromLatin1(user));
    }
    opened.click();
    opened.press(Qt::Key_C, Qt::ControlModifier);
    QVERIFY(clipboard->text().startsWith("many\nLevel\tPath\t"));
    QCOMPARE(clipboard->text().count('\n'), 2 + 30);
    QVERIFY(clipboard->text().contains("\n4\t/dir30\t"));
}

// A user too big to copy is told in a box, once for each Ctrl+C, and the clipboard keeps
// what it held; the next user, small, copies as ever.
void FormMainFindCopyTest::ctrlCOnAUserTooBigToCopySaysSoAndCopiesNothing() {
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\n" +
                        QByteArray(kMostCopiedBytes / 4, 'n') + "\r\nfew\r\n  [1] /a: Read\r\n");
    const Opened opened;
    QVERIFY(opened.failures.empty());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("held before"));
    for (std::size_t press = 1; press <= 2; ++press) {
        opened.press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(opened.failures.size(), press);
        QVERIFY(opened.failures.back().description.starts_with(
            "The user on show is too big to copy: "));
        QCOMPARE(clipboard->text(), QStringLiteral("held before"));
        QVERIFY(!clipboard->mimeData()->hasHtml());
    }
    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("few"));
    opened.press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(opened.failures.size(), 2u);
    QVERIFY(clipboard->text().startsWith("few\nLevel\tPath\t"));
    QVERIFY(clipboard->mimeData()->hasHtml());
}

QTEST_MAIN(FormMainFindCopyTest)
#include "form_main_find_copy_test.moc"
