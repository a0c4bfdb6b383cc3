// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The path view (Ctrl+L), driven as a user drives it: typing a path, sorting, showing a user in
// the main window, copying rows, and where it opens.

#include "answered_find.h"
#include "form_main.h"
#include "path_view.h"
#include "window_fixture.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTableView>
#include <QTest>

class PathViewTest : public QObject {
    Q_OBJECT

private slots:
    void typingListsWhoReachesTheFolder_data();
    void typingListsWhoReachesTheFolder();
    void sortsByAnyColumn_data();
    void sortsByAnyColumn();
    void titleClicksSortBothWaysThenNot();
    void enterAndDoubleClickShowTheUserWithItsEntryFramed();
    void ctrlCCopiesTheRowsAsTextAndHtml();
    void opensAtThePathOfTheRowInFocus();
    void readingTheReportAgainBuildsTheTableAgain();
    void readsAsATableWithHeaders();
};

namespace {

// The path view of an opened window, opened with Ctrl+L.
struct View {
    QWidget* window = nullptr;
    QLineEdit* box = nullptr;
    QTableView* table = nullptr;

    explicit View(const Opened& opened) {
        opened.press(Qt::Key_L, Qt::ControlModifier);
        window = opened.window->findChild<QWidget*>("PathView");
        if (window == nullptr)
            qFatal("Ctrl+L opened no path view");
        box = window->findChild<QLineEdit*>("PathBox");
        table = window->findChild<QTableView*>("PathTable");
        // Its activation is queued: until it is handled, the main window answers the keys.
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == window; }))
            qFatal("the path view did not become the active window");
    }
    void type(const QString& text) const {
        box->clear();
        QTest::keyClicks(box, text);
    }
    QString cell(int row, int column) const {
        return table->model()->index(row, column).data().toString();
    }
    // Each row as "user path", or with `column` that column's text after the user's.
    QStringList rows(int column = 2) const {
        QStringList rows;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            rows << cell(row, 0) + " " + cell(row, column);
        return rows;
    }
    QString summary() const { return window->findChild<QLabel*>("PathSummary")->text(); }
};

// A key pressed on the main window's name while the path view is open: the main window is
// made the active one first, as a click on it would.
void PressOnMain(const Opened& opened, Qt::Key key) {
    opened.window->activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == opened.window.get(); }))
        qFatal("the main window did not become the active one");
    QTest::keyClick(opened.window->Grid().LabelUser, key);
}

// The columns: the user, the grid's twelve, the others.
constexpr int kLevel = 1;
constexpr int kPath = 2;
constexpr int kWrite = 8;
constexpr int kOthers = 13;

// The rows 1 to 28 that the main window frames.
QList<int> FramedRows(const Opened& opened) {
    const QImage shot = opened.window->grab().toImage();
    QList<int> framed;
    for (int row = 1; row < UserGrid::kRows; ++row) {
        const QRect level = opened.window->Grid().LabelLevel[std::size_t(row)]->geometry();
        if (shot.pixelColor(level.left() + 3, level.top() + 1) == QColor(255, 128, 0))
            framed << row;
    }
    return framed;
}

} // namespace

// tests/data/nested_paths.txt: alice C:\ftp (recursive) and C:\ftp\pub (recursive); bob
// c:/FTP/PUB/upload/ (level 10) and C:\ (recursive); carol C:\ftp\pub, not recursive; dave
// D:\ftp\pub and C:\ftpx, both recursive; "<b>eve</b>" C:\ftp\pub\upload.
void PathViewTest::typingListsWhoReachesTheFolder_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("summary");
    QTest::newRow("through folders above, the closest entry shown")
        << "C:\\ftp\\pub\\upload"
        << QStringList{"alice C:\\ftp\\pub", "bob c:/FTP/PUB/upload/",
                       "<b>eve</b> C:\\ftp\\pub\\upload"}
        << "3 users reach this folder.";
    QTest::newRow("the folder itself, recursive or not, in any case and either separator")
        << "c:/ftp/PUB/" << QStringList{"alice C:\\ftp\\pub", "bob C:\\", "carol C:\\ftp\\pub"}
        << "3 users reach this folder.";
    QTest::newRow("another drive")
        << "d:\\ftp\\pub\\x" << QStringList{"dave D:\\ftp\\pub"} << "1 user reaches this folder.";
    QTest::newRow("a name is no prefix")
        << "C:\\ftpxy" << QStringList{"bob C:\\"} << "1 user reaches this folder.";
    QTest::newRow("the closest entry must grant the rights named")
        << "C:\\ftp\\pub\\upload write"
        << QStringList{"alice C:\\ftp\\pub", "bob c:/FTP/PUB/upload/"}
        << "2 users reach this folder, with the rights named.";
    QTest::newRow("rights of an entry further up do not count")
        << "C:\\ftp\\pub\\upload Del Files?" << QStringList{"bob c:/FTP/PUB/upload/"}
        << "1 user reaches this folder, with the rights named.";
    QTest::newRow("nobody") << "E:\\" << QStringList{} << "No user reaches this folder.";
    QTest::newRow("every path of every user")
        << "" << QStringList{"alice C:\\ftp",          "alice C:\\ftp\\pub",
                             "bob c:/FTP/PUB/upload/", "bob C:\\",
                             "carol C:\\ftp\\pub",     "dave D:\\ftp\\pub",
                             "dave C:\\ftpx",          "<b>eve</b> C:\\ftp\\pub\\upload"}
        << "Every path of every user: 8 paths of 5 users.";
    QTest::newRow("every path that grants a right")
        << "write"
        << QStringList{"alice C:\\ftp\\pub", "bob c:/FTP/PUB/upload/", "carol C:\\ftp\\pub"}
        << "Every path of every user, with the rights named: 3 paths of 3 users.";
    QTest::newRow("a character no report holds")
        << QString("C:\\\u0100") << QStringList{}
        << "No user reaches it: the path holds a character that no report holds, as War-ftpd "
           "writes its reports in the Windows-1252 code page.";
}

void PathViewTest::typingListsWhoReachesTheFolder() {
    QFETCH(QString, typed);
    QFETCH(QStringList, rows);
    QFETCH(QString, summary);
    const Prefix prefix = Prefix::Fixture("nested_paths.txt");
    const Opened opened;
    const View view(opened);
    view.box->clear();
    if (typed.contains(QChar(0x100)))
        view.box->insert(typed);
    else
        QTest::keyClicks(view.box, typed); // a key at a time: the table follows each
    QCOMPARE(view.rows(), rows);
    QCOMPARE(view.summary(), summary);
}

void PathViewTest::sortsByAnyColumn_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("rows");
    const QStringList levels{"alice 2", "<b>eve</b> 9", "bob 10"}; // as numbers
    QTest::newRow("level") << kLevel << Qt::AscendingOrder << levels;
    QTest::newRow("level, down") << kLevel << Qt::DescendingOrder
                                 << QStringList{"bob 10", "<b>eve</b> 9", "alice 2"};
    QTest::newRow("user") << 0 << Qt::DescendingOrder
                          << QStringList{"bob 10", "alice 2", "<b>eve</b> 9"};
    QTest::newRow("path, in any case")
        << kPath << Qt::AscendingOrder << QStringList{"bob 10", "alice 2", "<b>eve</b> 9"};
    QTest::newRow("a mark: not granted first")
        << kWrite << Qt::AscendingOrder << QStringList{"<b>eve</b> 9", "alice 2", "bob 10"};
    QTest::newRow("the others, by how many")
        << kOthers << Qt::DescendingOrder << QStringList{"alice 2", "bob 10", "<b>eve</b> 9"};
}

void PathViewTest::sortsByAnyColumn() {
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, rows);
    const Prefix prefix = Prefix::Fixture("nested_paths.txt");
    const Opened opened;
    const View view(opened);
    view.type("C:\\ftp\\pub\\upload");
    QCOMPARE(view.rows(kLevel), (QStringList{"alice 2", "bob 10", "<b>eve</b> 9"}));
    view.table->horizontalHeader()->setSortIndicator(column, order);
    QCOMPARE(view.rows(kLevel), rows);
    // The order holds while the box is typed in.
    view.type("C:\\ftp\\pub\\upload\\");
    QCOMPARE(view.rows(kLevel), rows);
}

void PathViewTest::titleClicksSortBothWaysThenNot() {
    const Prefix prefix = Prefix::Fixture("nested_paths.txt");
    const Opened opened;
    const View view(opened);
    view.type("C:\\ftp\\pub\\upload");
    QHeaderView* titles = view.table->horizontalHeader();
    const auto click = [&] {
        const int x = titles->sectionViewportPosition(kLevel) + titles->sectionSize(kLevel) / 2;
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, QPoint(x, titles->height() / 2));
    };
    click();
    QCOMPARE(view.rows(kLevel), (QStringList{"alice 2", "<b>eve</b> 9", "bob 10"}));
    click();
    QCOMPARE(view.rows(kLevel), (QStringList{"bob 10", "<b>eve</b> 9", "alice 2"}));
    click();
    QCOMPARE(view.rows(kLevel), (QStringList{"alice 2", "bob 10", "<b>eve</b> 9"}));
}

// Enter on a row, or a double click, shows its user in the main window, its entry framed as
// find frames a match and the name telling which; Escape there ends the frame.
void PathViewTest::enterAndDoubleClickShowTheUserWithItsEntryFramed() {
    const Prefix prefix = Prefix::Fixture("nested_paths.txt");
    const Opened opened;
    const View view(opened);
    view.type("C:\\ftp\\pub\\upload");
    QCOMPARE(opened.user(), QStringLiteral("alice"));
    QTest::keyClick(view.box, Qt::Key_Down); // to the table's first row
    QTest::keyClick(view.table, Qt::Key_Down);
    QTest::keyClick(view.table, Qt::Key_Return);
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    QCOMPARE(FramedRows(opened), QList<int>{1});
    const QString note = opened.window->Grid().LabelUser->toolTip();
    QVERIFY2(note.contains("Path 1 is this user's closest to \"C:\\ftp\\pub\\upload\" in the "
                           "path view; 1 more reaches it. Escape ends the mark."),
             qPrintable(note));
    QVERIFY(view.window->isVisible());

    const QRect alice = view.table->visualRect(view.table->model()->index(0, kPath));
    // A click selects the row and leaves the main window as it was; a second one makes the
    // double click.
    QTest::mouseClick(view.table->viewport(), Qt::LeftButton, {}, alice.center());
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    QTest::mouseDClick(view.table->viewport(), Qt::LeftButton, {}, alice.center());
    QCOMPARE(opened.user(), QStringLiteral("alice"));
    QCOMPARE(FramedRows(opened), QList<int>{2});
    // A screen reader hears why the row is framed, and only that row's cells say it.
    QCOMPARE(opened.window->Grid().LabelPath[2]->accessibleDescription(), ClosestEntryWords());
    QCOMPARE(opened.window->Grid().LabelPath[1]->accessibleDescription(), QString());

    // Enter in the box shows the row in focus.
    view.table->setCurrentIndex(view.table->model()->index(2, 0));
    view.box->setFocus();
    QTest::keyClick(view.box, Qt::Key_Return);
    QCOMPARE(opened.user(), QStringLiteral("<b>eve</b>"));
    QCOMPARE(FramedRows(opened), QList<int>{1});

    PressOnMain(opened, Qt::Key_Escape);
    QCOMPARE(FramedRows(opened), QList<int>{});
    QCOMPARE(opened.window->Grid().LabelPath[1]->accessibleDescription(), QString());
    QCOMPARE(opened.user(), QStringLiteral("<b>eve</b>"));
}

void PathViewTest::ctrlCCopiesTheRowsAsTextAndHtml() {
    const Prefix prefix = Prefix::Fixture("nested_paths.txt");
    const Opened opened;
    const View view(opened);
    view.type("C:\\ftp\\pub\\upload");
    view.table->setFocus();
    view.table->clearSelection();
    QTest::keyClick(view.table, Qt::Key_C, Qt::ControlModifier);
    const QString m = kMark;
    const QString header = "User\tLevel\tPath\tRoot?\tHome?\tCreate Dirs?\tRemove Dirs?\tRead "
                           "Files?\tWrite Files?\tDel Files?\tList?\tExecute?\tRecursive?\tAlso "
                           "reached through\n";
    QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(),
             "Who reaches: C:\\ftp\\pub\\upload\n" + header + "alice\t2\tC:\\ftp\\pub\t\t\t\t\t" +
                 m + "\t" + m + "\t\t" + m + "\t\t" + m + "\tC:\\ftp (level 1)\n" +
                 "bob\t10\tc:/FTP/PUB/upload/\t\t\t\t\t\t" + m + "\t" + m +
                 "\t\t\t\tC:\\ (level 3)\n" + "<b>eve</b>\t9\tC:\\ftp\\pub\\upload\t\t\t\t\t" + m +
                 "\t\t\t\t\t\t\n");
    const QString html = QGuiApplication::clipboard()->mimeData()->html();
    QVERIFY2(html.startsWith("<p>Who reaches: C:\\ftp\\pub\\upload</p>\n<table>\n<tr><th>User</"
                             "th><th>Level</th><th>Path</th><th>Root?</th>"),
             qPrintable(html));
    QVERIFY2(html.contains("<tr><td>&lt;b&gt;eve&lt;/b&gt;</td><td>9</td><td>C:\\ftp\\pub\\upload"
                           "</td><td></td><td></td><td></td><td></td><td>" +
                           m + "</td>"),
             qPrintable(html));
    QVERIFY(html.contains("<td>C:\\ (level 3)</td></tr>"));

    // The selected rows alone, in the order shown; what is typed in the HTML escaped.
    view.type("<ftp> write");
    view.type("");
    view.table->horizontalHeader()->setSortIndicator(kLevel, Qt::DescendingOrder);
    view.table->selectRow(0);
    view.table->selectionModel()->select(view.table->model()->index(3, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view.table->setFocus();
    QTest::keyClick(view.table, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->mimeData()->text().split('\n');
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[0], QStringLiteral("Every path of every user"));
    QVERIFY2(lines[2].startsWith("bob\t10\t"), qPrintable(lines[2]));
    QVERIFY2(lines[3].startsWith("alice\t2\tC:\\ftp\\pub\t"), qPrintable(lines[3]));
    QCOMPARE(lines[4], QString());
    view.type("<ftp>");
    view.table->setFocus();
    view.table->clearSelection();
    QTest::keyClick(view.table, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->html().startsWith(
        "<p>Who reaches: &lt;ftp&gt;</p>"));
}

// The view opens at the path of the row in focus in the main window, the framed row of a
// search; without one, with what its box held.
void PathViewTest::opensAtThePathOfTheRowInFocus() {
    const Prefix prefix = Prefix::Fixture("nested_paths.txt");
    const Opened opened;
    {
        AnsweredFind person;
        person.typed = "upload";
        opened.press(Qt::Key_F, Qt::ControlModifier);
    }
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    const View view(opened);
    QCOMPARE(view.box->text(), QStringLiteral("c:/FTP/PUB/upload/"));
    QCOMPARE(view.box->selectedText(), view.box->text()); // typing replaces it
    QCOMPARE(view.rows(), (QStringList{"alice C:\\ftp\\pub", "bob c:/FTP/PUB/upload/",
                                       "<b>eve</b> C:\\ftp\\pub\\upload"}));

    view.type("C:\\ftpx");
    view.window->close();
    opened.press(Qt::Key_Escape); // no row in focus any more
    const View again(opened);
    QCOMPARE(again.box->text(), QStringLiteral("C:\\ftpx"));
}

void PathViewTest::readingTheReportAgainBuildsTheTableAgain() {
    const Prefix prefix = Prefix::Fixture("nested_paths.txt");
    const Opened opened;
    const View view(opened);
    view.type("C:\\ftp\\pub");
    QCOMPARE(view.rows().size(), 3);
    prefix.write("USERS AND THEIR ASSIGNED PATHS\r\nzoe\r\n  [4] C:\\ftp\\pub\\: Read\r\n");
    PressOnMain(opened, Qt::Key_F5);
    QCOMPARE(view.rows(kLevel), (QStringList{"zoe 4"}));
}

// Qt's own table for a screen reader: rows and columns, each cell under its column's title,
// a mark cell read as whether the right is granted.
void PathViewTest::readsAsATableWithHeaders() {
    const Prefix prefix = Prefix::Fixture("nested_paths.txt");
    const Opened opened;
    const View view(opened);
    view.type("C:\\ftp\\pub\\upload");
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(view.table);
    QVERIFY(reader != nullptr);
    QCOMPARE(reader->role(), QAccessible::Table);
    QAccessibleTableInterface* table = reader->tableInterface();
    QVERIFY(table != nullptr);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 14);
    QAccessibleTableCellInterface* write = table->cellAt(1, kWrite)->tableCellInterface();
    const QList<QAccessibleInterface*> headers = write->columnHeaderCells();
    QCOMPARE(headers.size(), 1);
    const QString header = headers.at(0)->text(QAccessible::Name);
    // Qt makes the header's interface for the asker without keeping it, and only its cache
    // may delete one: the test hands it over to be let go of.
    for (QAccessibleInterface* made : headers)
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(made));
    QCOMPARE(header, QStringLiteral("Write Files?"));
    QCOMPARE(table->cellAt(1, kWrite)->text(QAccessible::Name), QStringLiteral("granted"));
    QCOMPARE(table->cellAt(2, kWrite)->text(QAccessible::Name), QStringLiteral("not granted"));
    QCOMPARE(table->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("<b>eve</b>"));
}

QTEST_MAIN(PathViewTest)
#include "path_view_test.moc"
