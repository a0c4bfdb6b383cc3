// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// A report that changes while the window is open: the wait for it to stand still, the reloads
// the window does by itself, and what it tells of what changed.

#include "change_list.h"
#include "form_main.h"
#include "user_list.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// A report of `users` users, alice first, two paths each.
QByteArray ReportOf(int users, const QByteArray& aliceRights = "Read List") {
    QByteArray report =
        "USERS AND THEIR ASSIGNED PATHS\r\nalice\r\n RH[1] C:\\ftp\\alice: " + aliceRights +
        "\r\n  [2] C:\\ftp\\pub: Read\r\n";
    for (int u = 2; u <= users; ++u)
        report += "user" + QByteArray::number(u) + "\r\n RH[1] C:\\ftp\\u" + QByteArray::number(u) +
                  ": Read List\r\n  [2] C:\\ftp\\pub: Read\r\n";
    return report;
}

QString Description(const Opened& opened) {
    return opened.window->Grid().LabelUser->accessibleDescription();
}

// Generous, for a slow machine: the window reads half a second after the last write.
constexpr int kPatience = 20'000;

} // namespace

class FormMainLiveTest : public QObject {
    Q_OBJECT

private slots:
    void waitsForAReportJustWritten();
    void aStartThatWaitedStillTellsTheCutUser();
    void neverShowsAReportHalfWritten();
    void followsAReportReplacedDeletedAndItsFolderGone();
    void marksSumsUpAndListsWhatChanged();
    void aReportOfNoOneEmptiesTheView();
    void aFailedFirstLoadLeavesNothingToStepInto();
};

// A report written a moment ago is read once it has stood still: meanwhile the window says it
// waits, and keeps the keys; the report just written is then on show.
void FormMainLiveTest::waitsForAReportJustWritten() {
    const Prefix prefix(ReportOf(3));
    const Opened opened;
    QCOMPARE(UserCount(), 3);
    prefix.write(ReportOf(5), false);
    opened.press(Qt::Key_F5);
    QVERIFY(opened.window->Waiting());
    QVERIFY2(Description(opened).contains("Waiting for the report to be written\u2026."),
             qPrintable(Description(opened)));
    QCOMPARE(UserCount(), 3);
    opened.press(Qt::Key_Space); // the window answers while it waits
    QCOMPARE(opened.user(), QStringLiteral("user2"));
    QTRY_VERIFY_WITH_TIMEOUT(!opened.window->Waiting(), kPatience);
    QCOMPARE(UserCount(), 5);
    QCOMPARE(opened.user(), QStringLiteral("user2"));
    QVERIFY(!Description(opened).contains("Waiting"));
    QVERIFY(opened.failures.empty());
}

// At the start, a report just written is waited for too, with the window already up; the
// first user on show then has more paths than rows, and the box that says so still opens, once.
void FormMainLiveTest::aStartThatWaitedStillTellsTheCutUser() {
    const Prefix prefix = Prefix::Missing();
    QFile thirty(kData + "/thirty_entries.txt");
    QVERIFY(thirty.open(QIODevice::ReadOnly));
    prefix.write(thirty.readAll(), false);
    const Opened opened;
    QVERIFY(opened.window->Waiting());
    QCOMPARE(UserCount(), 0);
    QVERIFY(opened.failures.empty());
    QTRY_VERIFY_WITH_TIMEOUT(!opened.window->Waiting(), kPatience);
    QTRY_COMPARE_WITH_TIMEOUT(opened.failures.size(), 1u, kPatience);
    QCOMPARE(opened.failures[0].kind, LoadFailure::Kind::NoSuchRow);
    QCOMPARE(opened.user(), QStringLiteral("many"));
    opened.press(Qt::Key_Space);
    QCOMPARE(opened.user(), QStringLiteral("few"));
    QCOMPARE(opened.failures.size(), 1u);
}

// A writer as the server is, 4 KiB pieces 2 ms apart, and F5 pressed between its pieces: the
// list on show is always a whole report, the one before or the one after, never a part; the
// window reloads by itself once the writer is done, keeping the user on show.
void FormMainLiveTest::neverShowsAReportHalfWritten() {
    const Prefix prefix(ReportOf(100));
    const Opened opened;
    opened.press(Qt::Key_End);
    QCOMPARE(opened.user(), QStringLiteral("user100"));
    for (const int users : {1600, 800, 1600}) {
        const QByteArray report = ReportOf(users);
        const int before = UserCount();
        QFile file(prefix.reportPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
        qsizetype written = 0;
        int piece = 0;
        QElapsedTimer pause;
        while (written < report.size()) {
            QVERIFY2(UserCount() == before || UserCount() == users,
                     qPrintable(QString::number(UserCount())));
            QCOMPARE(opened.user(), QStringLiteral("user100"));
            written += file.write(report.mid(written, 4096));
            if (++piece % 8 == 0)
                opened.press(Qt::Key_F5);
            pause.start();
            while (pause.elapsed() < 2)
                QCoreApplication::processEvents();
        }
        file.close();
        QTRY_VERIFY_WITH_TIMEOUT(UserCount() == users && !opened.window->Waiting(), kPatience);
        QCOMPARE(opened.user(), QStringLiteral("user100"));
    }
    QVERIFY(opened.failures.empty());
}

// The watch follows the report through what a server or an administrator does to it: a file put
// in its place by a rename, a file deleted and written again, the folder gone and back. A
// report gone is a failed reload, told in the window alone, until it is back.
void FormMainLiveTest::followsAReportReplacedDeletedAndItsFolderGone() {
    const Prefix prefix(ReportOf(2));
    const Opened opened;
    QCOMPARE(UserCount(), 2);
    const QString beside = prefix.reportFolder() + "/new.txt";
    {
        QFile file(beside);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ReportOf(3));
    }
    QVERIFY(QFile::remove(prefix.reportPath()));
    QVERIFY(QFile::rename(beside, prefix.reportPath()));
    QTRY_COMPARE_WITH_TIMEOUT(UserCount(), 3, kPatience);

    QVERIFY(QFile::remove(prefix.reportPath()));
    QTRY_VERIFY_WITH_TIMEOUT(Description(opened).contains("could not be read again"), kPatience);
    QCOMPARE(UserCount(), 3);
    QVERIFY(opened.failures.empty()); // no box the user did not ask for
    prefix.write(ReportOf(4), false);
    QTRY_COMPARE_WITH_TIMEOUT(UserCount(), 4, kPatience);
    QVERIFY(!Description(opened).contains("could not be read again"));

    QVERIFY(QDir(prefix.reportFolder()).removeRecursively());
    QTRY_VERIFY_WITH_TIMEOUT(Description(opened).contains("could not be read again"), kPatience);
    QVERIFY(QDir().mkpath(prefix.reportFolder()));
    prefix.write(ReportOf(5), false);
    QTRY_COMPARE_WITH_TIMEOUT(UserCount(), 5, kPatience);
    QVERIFY(opened.failures.empty());
}

// After a reload that changed anything, the window sums it up beside the name and in its
// description, marks the rows of the user on show that changed, with their change for a screen
// reader, and lists every change in a window of its own, sortable and copied by Ctrl+C.
void FormMainLiveTest::marksSumsUpAndListsWhatChanged() {
    const Prefix prefix(ReportOf(3));
    const Opened opened;
    QVERIFY(opened.window->ChangedRows().empty());
    QByteArray changed = ReportOf(4, "Read Write List");
    changed.replace("user3\r\n", "carl\r\n");
    prefix.write(changed);
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.user(), QStringLiteral("alice"));
    QVERIFY2(QRegularExpression("Changed at \\d\\d:\\d\\d: 2 users added, 1 removed, rights of 1 "
                                "user changed\\.")
                 .match(Description(opened))
                 .hasMatch(),
             qPrintable(Description(opened)));
    QCOMPARE(opened.window->ChangedRows(), std::vector<std::int16_t>{1});
    auto* path = opened.window->findChild<QLabel*>("LabelPath_1");
    QCOMPARE(path->accessibleDescription(),
             QStringLiteral("changed from level 1: Root, Home, Read Files, List to level 1: Root, "
                            "Home, Read Files, Write Files, List"));
    QVERIFY(opened.window->findChild<QLabel*>("LabelPath_2")->accessibleDescription().isEmpty());
    opened.press(Qt::Key_Space); // user2: unchanged
    QVERIFY(opened.window->ChangedRows().empty());
    QVERIFY(path->accessibleDescription().isEmpty());
    opened.press(Qt::Key_End); // user4: added, every row new
    QCOMPARE(opened.window->ChangedRows(), (std::vector<std::int16_t>{1, 2}));

    opened.press(Qt::Key_D, Qt::ControlModifier);
    ChangeListWindow* list = opened.window->ChangeList();
    QVERIFY(list != nullptr && list->isVisible());
    QTableView* table = list->Table();
    QCOMPARE(table->model()->rowCount(), 4);
    auto cell = [&](int row, int column) {
        return table->model()->index(row, column).data().toString();
    };
    QCOMPARE(cell(0, 0), QStringLiteral("alice"));
    QCOMPARE(cell(0, 1), QStringLiteral("C:\\ftp\\alice"));
    QCOMPARE(cell(3, 0), QStringLiteral("user3"));
    QCOMPARE(cell(3, 3), QStringLiteral("not in the report"));
    table->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(cell(0, 0), QStringLiteral("alice"));
    QCOMPARE(cell(1, 0), QStringLiteral("carl"));
    QCOMPARE(cell(3, 0), QStringLiteral("user4"));
    QApplication::clipboard()->clear();
    list->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(list));
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    const QStringList lines = copied->text().split('\n');
    QCOMPARE(lines[0], QStringLiteral("User\tPath\tWas\tIs"));
    QCOMPARE(lines[2], QStringLiteral("carl\t\tnot in the report\tin the report, 2 paths"));
    QCOMPARE(lines.size(), 6); // four rows and the line end of the last
    QVERIFY(copied->html().startsWith("<table><tr><th>User</th>"));
    QVERIFY(copied->html().contains("<td>carl</td>"));
    list->close();
}

// A report with its header and no user is a report of no one: the view is emptied, and the
// window and the box say so, naming the path.
void FormMainLiveTest::aReportOfNoOneEmptiesTheView() {
    const Prefix prefix(ReportOf(2));
    const Opened opened;
    prefix.write("USERS AND THEIR ASSIGNED PATHS\r\n");
    opened.press(Qt::Key_F5);
    QCOMPARE(UserCount(), 0);
    QCOMPARE(opened.user(), QString());
    QVERIFY(opened.rowsEmpty(1, UserGrid::kRows - 1));
    QCOMPARE(opened.failures.size(), std::size_t{1});
    const QString says = QString::fromStdString(opened.failures[0].description);
    QVERIFY2(says.contains(QDir::toNativeSeparators(prefix.reportPath())) ||
                 says.contains(prefix.reportPath()),
             qPrintable(says));
    QVERIFY2(says.contains("but names no user"), qPrintable(says));
    QVERIFY2(Description(opened).contains("but names no user"), qPrintable(Description(opened)));
    QVERIFY(Description(opened).contains("2 users removed"));
    opened.press(Qt::Key_Space); // no one to step to
    QCOMPARE(opened.user(), QString());
}

// A report that fails part way at start leaves no list behind: the keys find no one, and a
// failed F5 says there was nothing to keep.
void FormMainLiveTest::aFailedFirstLoadLeavesNothingToStepInto() {
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\nzed\r\n  [1] /pub: Read\r\n  [4]\r\n");
    const Opened opened;
    QCOMPARE(opened.failures.size(), std::size_t{1});
    QCOMPARE(UserCount(), 0);
    opened.press(Qt::Key_Space);
    QCOMPARE(opened.user(), QString());
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.failures.size(), std::size_t{2});
    const QString says = QString::fromStdString(opened.failures[1].description);
    QVERIFY2(says.endsWith("No report was on show, so there is none the window could keep."),
             qPrintable(says));
    QVERIFY(!says.contains("still shows"));
}

QTEST_MAIN(FormMainLiveTest)
#include "form_main_live_test.moc"
