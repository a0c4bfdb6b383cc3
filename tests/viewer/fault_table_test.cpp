// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Real files placed where the program reads its report, each a fault a server's machine can
// hold, and what the opened window makes of it: one message of the right kind, or a loaded
// list. None may crash or hang, and the window always opens.

#include "user_list.h"
#include "window_fixture.h"

#include <QRandomGenerator>
#include <functional>

using Setup = std::function<void(const Prefix&)>;
// Lets the test table carry a std::function as a column; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Setup)

namespace {

QByteArray Items(int count) {
    QByteArray report = "USERS AND THEIR ASSIGNED PATHS\r\n";
    for (int i = 1; i < count; ++i)
        report += i % 10 == 1 ? "user" + QByteArray::number(i) + "\r\n"
                              : QByteArray("  [1] C:\\ftp\\pub: Read List\r\n");
    return report;
}

} // namespace

// Qt Test fills the table from faults_data(), then runs faults() once for each row; the `_data`
// suffix ties the two together.
class FaultTableTest : public QObject {
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
};

void FaultTableTest::faults_data() {
    // QFETCH in faults() finds the columns by these names and types, so the two must change
    // together.
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("kind"); // -1: no failure
    QTest::addColumn<QString>("says");
    QTest::addColumn<int>("users");
    QTest::addColumn<QString>("shown");

    const int none = -1;
    const int open = int(LoadFailure::Kind::OpenFailed);
    const int range = int(LoadFailure::Kind::IndexOutOfRange);
    // The bytes are captured by value because the setup runs in faults(), after this function and
    // its locals are gone.
    auto file = [](QByteArray bytes) {
        return Setup([bytes](const Prefix& p) { p.write(bytes); });
    };

    QTest::newRow("no file") << Setup([](const Prefix&) {}) << open << "there is no file" << 0
                             << QString();
    QTest::newRow("no folder") << Setup([](const Prefix& p) {
        QDir(p.reportFolder()).removeRecursively();
    }) << open << "there is no folder"
                               << 0 << QString();
    QTest::newRow("folder at the file's place")
        << Setup([](const Prefix& p) { QDir().mkpath(p.reportPath()); }) << open
        << "is a folder, not a file" << 0 << QString();
#ifndef Q_OS_WIN // a link there is a shortcut file, not a symbolic link
    // The link itself exists but its target is never made, and the message is the one for a
    // missing file.
    QTest::newRow("dangling link") << Setup([](const Prefix& p) {
        QVERIFY(QFile::link(p.reportFolder() + "/gone.txt", p.reportPath()));
    }) << open << "there is no file"
                                   << 0 << QString();
#endif
    // The file opens, so this counts as a fault of the content, not as a failure to open.
    QTest::newRow("empty file") << file({}) << range << "The report is empty" << 0 << QString();

    QByteArray random(64 * 1024, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator generator(20261222);
    for (char& c : random)
        c = static_cast<char>(generator.generate());
    const QString noHeader = "does not begin with its header";
    QTest::newRow("random bytes") << file(random) << range << noHeader << 0 << QString();
    // The lengths are passed because a plain literal would end at its first NUL; the name must
    // come through with all six characters.
    QTest::newRow("NUL bytes")
        << file(QByteArray("USERS AND THEIR ASSIGNED PATHS\r\nal\0ice\r\n[1] /a\0b: Read\r\n", 49))
        << none << QString() << 1 << QString::fromLatin1("al\0ice", 6);
    QTest::newRow("one line of 200 MB")
        << file(QByteArray(200 * 1024 * 1024, 'x')) << range << noHeader << 0 << QString();
    const QByteArray huge(20 * 1024 * 1024, 'n');
    // The report loads, but the window shows only the first 1000 characters of the name and an
    // ellipsis.
    QTest::newRow("a user and a path of 20 MB each")
        << file("USERS AND THEIR ASSIGNED PATHS\r\n" + huge + "\r\n  [1] /" + huge + ": Read\r\n")
        << none << QString() << 1 << QString::fromLatin1(huge.left(1000)) + QChar(0x2026);
    // The largest report accepted, and below it one item more, which is refused whole: no user
    // stays listed.
    QTest::newRow("10001 items") << file(Items(10001)) << none << QString() << 1000 << "user1";
    QTest::newRow("10002 items") << file(Items(10002)) << range << "more than 10001 items" << 0
                                 << QString();
    QTest::newRow("header in the wrong case")
        << file("Users And Their Assigned Paths\r\nalice\r\n  [1] /a: Read\r\n") << range
        << noHeader << 0 << QString();
    QTest::newRow("a byte-order mark before the header")
        << file("\xEF\xBB\xBFUSERS AND THEIR ASSIGNED PATHS\r\nalice\r\n  [1] /a: Read\r\n")
        << range << "starts with a UTF-8 byte-order mark" << 0 << QString();
    QTest::newRow("the header and no user")
        << file("USERS AND THEIR ASSIGNED PATHS\r\n  [1] /orphan: Read\r\n") << range
        << "but names no user" << 0 << QString();
    // Report text is never read as a format: placeholders in a name stay as they are, and the
    // numbers land where they belong.
    QByteArray placeholders = "USERS AND THEIR ASSIGNED PATHS\r\n%2 and %1 %3\r\n";
    for (int i = 1; i <= 30; ++i)
        placeholders += "  [1] /d" + QByteArray::number(i) + ": Read\r\n";
    // The one failure here that leaves its user loaded and on show.
    QTest::newRow("placeholders in a name with too many paths")
        << file(placeholders) << int(LoadFailure::Kind::NoSuchRow)
        << "User %2 and %1 %3 has 30 paths, but the window has rows for the first 28 only." << 1
        << "%2 and %1 %3";
    QTest::newRow("markup in a user name")
        << file("USERS AND THEIR ASSIGNED PATHS\r\n<h1>x</h1><script>y</script>\r\n") << none
        << QString() << 1 << "<h1>x</h1><script>y</script>";
}

void FaultTableTest::faults() {
    QFETCH(Setup, setup);
    QFETCH(int, kind);
    QFETCH(QString, says);
    QFETCH(int, users);
    QFETCH(QString, shown);

    const Prefix prefix = Prefix::Missing();
    // The fault must be in place before Opened is made, as opening the window reads the report.
    setup(prefix);
    const Opened opened;
    QVERIFY(opened.window->isVisible());
    // The rows share one process and one user list, so the 0 expected after the row with 1000
    // users also shows that none of them linger.
    QCOMPARE(int(UserCount()), users);
    QCOMPARE(opened.user(), shown);
    if (kind < 0) {
        QVERIFY(opened.failures.empty());
        return;
    }
    QCOMPARE(opened.failures.size(), 1u);
    QCOMPARE(int(opened.failures[0].kind), kind);
    const QString description = QString::fromStdString(opened.failures[0].description);
    QVERIFY2(description.contains(says), qPrintable(description));
    // The message stays short even when the report is a single line of 200 MB.
    QVERIFY(description.size() < 400);
}

QTEST_MAIN(FaultTableTest)
#include "fault_table_test.moc"
