// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// F5, which reads the report again, driven as a user drives it.

#include "form_main.h"
#include "user_list.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <functional>

// Does to the report what can happen to it between two reads.
using Break = std::function<void(const Prefix&)>;
Q_DECLARE_METATYPE(Break)

namespace {

QByteArray ExampleReport() {
    QFile file(kData + "/example.txt");
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class FormMainReloadTest : public QObject {
    Q_OBJECT

private slots:
    void reloadKeepsTheUserByName();
    void reloadFailureKeepsTheView_data();
    void reloadFailureKeepsTheView();
    void reloadAfterAFailedStartLoadsAfresh();
    void reloadKeepsTheSameOfUsersNamedAlike();
};

// F5 loads the report again: the user on show stays on show while the report still names
// them, wherever they now stand, and the view starts at user 1 once they are gone.
void FormMainReloadTest::reloadKeepsTheUserByName() {
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\nalice\r\n[1] C:\\a: R\r\nbob\r\n"
                        "[2] C:\\b: W\r\ncarol\r\n");
    const Opened opened;
    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    auto rewrite = [&](const QByteArray& report) { prefix.write(report); };
    rewrite("USERS AND THEIR ASSIGNED PATHS\r\nzed\r\ncarol\r\nbob\r\n[3] C:\\new: L\r\n");
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    QCOMPARE(int(opened.window->Grid().CurrentUser), 3);
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("C:\\new"));
    QCOMPARE(opened.cell("LabelLevel", 1), QStringLiteral("3"));
    rewrite("USERS AND THEIR ASSIGNED PATHS\r\nzed\r\ncarol\r\n");
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.user(), QStringLiteral("zed"));
    QCOMPARE(int(opened.window->Grid().CurrentUser), 1);
    QVERIFY(opened.rowsEmpty(1, UserGrid::kRows - 1));
    QVERIFY(opened.failures.empty());
    // The user lost is told once, beside the name and in its description, until a step.
    QLabel* name = opened.window->Grid().LabelUser;
    QVERIFY2(name->accessibleDescription().contains("bob is no longer in the report."),
             qPrintable(name->accessibleDescription()));
    QVERIFY(name->toolTip().contains("bob is no longer in the report."));
    opened.press(Qt::Key_Space);
    QCOMPARE(opened.user(), QStringLiteral("carol"));
    QVERIFY(!name->accessibleDescription().contains("no longer"));
}

// A reload that reads no report says so once and why, and that the window still shows the report
// as it was last read, and when: the name and the rows stay as they were, the name's tooltip and
// description say how old they are until a good reload, and the keys step through the list as
// it was.
void FormMainReloadTest::reloadFailureKeepsTheView_data() {
    QTest::addColumn<Break>("breakReport");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("says");
    auto write = [](QByteArray bytes) {
        return Break([bytes](const Prefix& p) { p.write(bytes); });
    };
    const int open = int(LoadFailure::Kind::OpenFailed);
    const int range = int(LoadFailure::Kind::IndexOutOfRange);
    QTest::newRow("missing") << Break([](const Prefix& p) {
        QVERIFY(QFile::remove(p.reportPath()));
    }) << open << "there is no file";
    QTest::newRow("empty") << write({}) << range << "The report is empty";
    QTest::newRow("cut inside the header")
        << write("USERS AND THEIR") << range << "does not begin with its header";
    QTest::newRow("a folder in its place") << Break([](const Prefix& p) {
        QVERIFY(QFile::remove(p.reportPath()));
        QVERIFY(QDir().mkpath(p.reportPath()));
    }) << open << "is a folder, not a file";
}

void FormMainReloadTest::reloadFailureKeepsTheView() {
    QFETCH(Break, breakReport);
    QFETCH(int, kind);
    QFETCH(QString, says);
    const Prefix prefix = Prefix::Fixture("../../examples/UserPathsReport.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    opened.click();
    opened.click();
    auto grid = [&] {
        QStringList texts{opened.user(), name->toolTip(), name->accessibleDescription()};
        for (const GridColumn& column : kGridColumns)
            for (int row = 0; row < UserGrid::kRows; ++row)
                texts << opened.cell(column.name, row);
        return texts;
    };
    const QStringList before = grid();
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    QVERIFY(before[1].startsWith("User 3 of 5."));

    breakReport(prefix);
    const QDateTime pressed = QDateTime::currentDateTime();
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.failures.size(), std::size_t{1});
    QCOMPARE(int(opened.failures[0].kind), kind);
    const QString message = QString::fromStdString(opened.failures[0].description);
    QVERIFY2(message.contains(says), qPrintable(message));
    // The view is from the read at start, a moment before F5.
    const QRegularExpression still(
        "\n\nThe window still shows the report as it was last read, at (\\d\\d:\\d\\d:\\d\\d) "
        "on ([^\n]+)\\.$");
    const QRegularExpressionMatch match = still.match(message);
    QVERIFY2(match.hasMatch(), qPrintable(message));
    const QTime readAt = QTime::fromString(match.captured(1), "HH:mm:ss");
    QVERIFY2(readAt.isValid(), qPrintable(message));
    QDate day = pressed.date(); // the read at start may have been just before midnight
    if (readAt > pressed.time())
        day = day.addDays(-1);
    QCOMPARE(match.captured(2), QLocale().toString(day, QLocale::ShortFormat));
    QVERIFY(QDateTime(day, readAt).secsTo(pressed) < 60);
    QStringList after = grid();
    const QString stale = QStringLiteral("The report as read at %1: it could not be read again.")
                              .arg(QLocale().toString(readAt, QStringLiteral("HH:mm")));
    QVERIFY2(after[1].contains(stale), qPrintable(after[1]));
    QVERIFY2(after[2].contains(stale), qPrintable(after[2]));
    after[1].remove(stale + ' ');
    after[2].remove(stale + ' ');
    QCOMPARE(after, before);
    QCOMPARE(UserCount(), 5);

    opened.press(Qt::Key_Space);
    QCOMPARE(opened.user(), QStringLiteral("admin"));
    QVERIFY(name->toolTip().startsWith("User 4 of 5."));
    QVERIFY(name->toolTip().contains(stale));
    QCOMPARE(opened.failures.size(), std::size_t{1});

    // Once the report is whole again, F5 reads it.
    QDir(prefix.reportPath()).removeRecursively();
    QFile::remove(prefix.reportPath());
    prefix.write(ExampleReport());
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.failures.size(), std::size_t{1});
    QCOMPARE(UserCount(), 2);
    QCOMPARE(opened.user(), QStringLiteral("alice"));
    QVERIFY(!name->accessibleDescription().contains("could not be read again"));
}

// With no user read at start there is nothing to keep: F5 reads the report as at start, and
// says only why it failed when it fails again.
void FormMainReloadTest::reloadAfterAFailedStartLoadsAfresh() {
    const Prefix prefix = Prefix::Missing();
    const Opened opened;
    QCOMPARE(opened.failures.size(), std::size_t{1});
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.failures.size(), std::size_t{2});
    const QString second = QString::fromStdString(opened.failures[1].description);
    QVERIFY(!second.contains("still shows"));
    QVERIFY2(second.endsWith("\n\nNo report was on show, so there is none the window could keep."),
             qPrintable(second));
    QCOMPARE(opened.user(), QString());
    QVERIFY(opened.rowsEmpty(0, UserGrid::kRows - 1));
    opened.press(Qt::Key_Space); // no user: nothing happens
    QCOMPARE(opened.user(), QString());
    QCOMPARE(opened.failures.size(), std::size_t{2});
    prefix.write(ExampleReport());
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.failures.size(), std::size_t{2});
    QCOMPARE(opened.user(), QStringLiteral("alice"));
}

// Two users may bear one name: F5 keeps the one on show, the same occurrence of the name,
// wherever it now stands.
void FormMainReloadTest::reloadKeepsTheSameOfUsersNamedAlike() {
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\nftp\r\n[1] C:\\first: R\r\nftp\r\n"
                        "[2] C:\\second: W\r\n");
    const Opened opened;
    opened.click();
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("C:\\second"));
    opened.press(Qt::Key_F5);
    QCOMPARE(int(opened.window->Grid().CurrentUser), 2);
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("C:\\second"));
    prefix.write("USERS AND THEIR ASSIGNED PATHS\r\nzed\r\nftp\r\n[1] C:\\first: R\r\nftp\r\n"
                 "[2] C:\\second: W\r\n");
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.user(), QStringLiteral("ftp"));
    QCOMPARE(int(opened.window->Grid().CurrentUser), 3);
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("C:\\second"));
    QVERIFY(opened.failures.empty());
}

QTEST_MAIN(FormMainReloadTest)
#include "form_main_reload_test.moc"
