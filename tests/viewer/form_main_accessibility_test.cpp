// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// What a screen reader reads of the window: the names, roles and descriptions of its labels, and
// its walk through them, the grid as a table.

#include "answered_find.h"
#include "form_main.h"
#include "grid_columns.h"
#include "user_list.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <algorithm>

class FormMainAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void positionIsToldOnTheName();
    void cellsAreNamedWithTheirColumnForAScreenReader();
    void readerWalksTheGridAsATable_data();
    void readerWalksTheGridAsATable();
    void markedRowsSayWhy();
    void nameIsPressedAndLabelledForAScreenReader();
};

void FormMainAccessibilityTest::positionIsToldOnTheName() {
    const Prefix prefix = Prefix::Fixture("../../examples/UserPathsReport.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    opened.click();
    opened.click();
    QVERIFY2(name->toolTip().startsWith("User 3 of 5. Click or press Space for the next user"),
             qPrintable(name->toolTip()));
    QCOMPARE(name->accessibleDescription(), name->toolTip());
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(name);
    QVERIFY(reader != nullptr);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("bob"));
    QCOMPARE(reader->text(QAccessible::Description), name->toolTip());
}

// What a screen reader hears of each cell: each names its column; a mark cell says whether the
// right is granted, a text cell its text. An empty row says nothing, and is not walked.
void FormMainAccessibilityTest::cellsAreNamedWithTheirColumnForAScreenReader() {
    const Prefix prefix = Prefix::Fixture("example.txt");
    const Opened opened;
    FormMain& window = *opened.window;
    auto heard = [](QLabel* cell) {
        return QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Name);
    };
    // alice's first path: root and home, read, write, list, for subdirectories too.
    QCOMPARE(heard(window.Grid().LabelRoot[1]), QStringLiteral("Root? granted"));
    QCOMPARE(heard(window.Grid().LabelRead[1]), QStringLiteral("Read Files? granted"));
    QCOMPARE(heard(window.Grid().LabelRemove[1]), QStringLiteral("Remove Dirs? not granted"));
    QCOMPARE(heard(window.Grid().LabelRoot[2]), QStringLiteral("Root? not granted"));
    QCOMPARE(heard(window.Grid().LabelPath[1]), QStringLiteral("Path: /home/alice"));
    QCOMPARE(heard(window.Grid().LabelLevel[1]), QStringLiteral("Level: 1"));
    QCOMPARE(heard(window.Grid().LabelRoot[3]), QString());
    QVERIFY(window.Grid().LabelRoot[3]->isHidden());
    QVERIFY(!window.Grid().LabelRoot[2]->isHidden());
    // The names follow the user on show: bob has one path, his home.
    opened.click();
    QCOMPARE(heard(window.Grid().LabelRoot[1]), QStringLiteral("Root? not granted"));
    QCOMPARE(heard(window.Grid().LabelHome[1]), QStringLiteral("Home? granted"));
    QCOMPARE(heard(window.Grid().LabelPath[1]), QStringLiteral("Path: /home/bob"));
    QCOMPARE(heard(window.Grid().LabelRoot[2]), QString());
    QVERIFY(window.Grid().LabelRoot[2]->isHidden());
}

// A screen reader walks "User:", the name and a table. The table holds the twelve titles as its
// column headers, then the cells of the rows that show an entry, row by row, each where its
// index, its row and its column say, under its title; neither row 0 nor the empty rows below
// the last entry are in it, nor the paths past the 28 rows shown.
void FormMainAccessibilityTest::readerWalksTheGridAsATable_data() {
    QTest::addColumn<QString>("report");
    QTest::newRow("five users") << "../../examples/UserPathsReport.txt";
    QTest::newRow("a user with 30 paths") << "thirty_entries.txt";
}

void FormMainAccessibilityTest::readerWalksTheGridAsATable() {
    QFETCH(QString, report);
    const Prefix prefix = Prefix::Fixture(report);
    const Opened opened;
    const UserGrid& grid = opened.window->Grid();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(opened.window.get());
    QVERIFY(reader != nullptr);
    QCOMPARE(reader->childCount(), 3);
    QVERIFY(reader->child(0)->object() == grid.LabelTitle[12]);
    QVERIFY(reader->child(1)->object() == grid.LabelUser);
    QAccessibleInterface* table = reader->child(2);
    QCOMPARE(table->role(), QAccessible::Table);
    QCOMPARE(reader->indexOfChild(table), 2);
    QVERIFY(table->parent() == reader);
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    for (int user = 1; user <= UserCount(); ++user) {
        const int rows = std::min<int>(EntryCount(Users[std::size_t(user)]), UserGrid::kRows - 1);
        QCOMPARE(cells->rowCount(), rows);
        QCOMPARE(cells->columnCount(), 12);
        QCOMPARE(table->childCount(), 12 * (1 + rows));
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* child = table->child(i);
            QVERIFY(child != nullptr);
            QCOMPARE(table->indexOfChild(child), i);
            QVERIFY(child->parent() == table);
            auto* label = qobject_cast<QLabel*>(child->object());
            QVERIFY(label && label->isVisible());
            const int row = i / 12 - 1;
            const GridColumn& column = kGridColumns[std::size_t(i % 12)];
            if (row < 0) {
                QCOMPARE(child->role(), QAccessible::ColumnHeader);
                QCOMPARE(child->text(QAccessible::Name), QString::fromLatin1(column.title));
                continue;
            }
            QCOMPARE(child->role(), QAccessible::Cell);
            QCOMPARE(label->objectName(), QStringLiteral("%1_%2").arg(column.name).arg(row + 1));
            QCOMPARE(child->text(QAccessible::Name), label->accessibleName());
            QVERIFY(cells->cellAt(row, i % 12) == child);
            QAccessibleTableCellInterface* cell = child->tableCellInterface();
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->rowIndex(), row);
            QCOMPARE(cell->columnIndex(), i % 12);
            QCOMPARE(cell->rowExtent(), 1);
            QCOMPARE(cell->columnExtent(), 1);
            QVERIFY(cell->table() == table);
            QCOMPARE(cell->columnHeaderCells(), QList<QAccessibleInterface*>{table->child(i % 12)});
        }
        QVERIFY(cells->cellAt(rows, 0) == nullptr);
        QVERIFY(cells->cellAt(0, 12) == nullptr);
        // The table stands where the titles and the rows shown stand.
        const QRect last = grid.LabelRecurse[std::size_t(std::max(rows, 0))]->geometry();
        QCOMPARE(table->rect(),
                 QRect(opened.window->mapToGlobal(grid.LabelTitle[11]->geometry().topLeft()),
                       opened.window->mapToGlobal(last.bottomRight())));
        opened.click();
    }
}

// The rows a search marks say why in their cells' descriptions, and in the table's description
// of the row; the others say nothing, and the words go when the search ends.
void FormMainAccessibilityTest::markedRowsSayWhy() {
    const Prefix prefix = Prefix::Fixture("../../examples/UserPathsReport.txt");
    const Opened opened;
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(opened.window.get())->child(2);
    QAccessibleTableInterface* cells = table->tableInterface();
    auto described = [&] {
        QStringList rows;
        for (int row = 0; row < cells->rowCount(); ++row) {
            const QString words = cells->rowDescription(row);
            for (int column = 0; column < 12; ++column)
                if (cells->cellAt(row, column)->text(QAccessible::Description) != words)
                    return QStringList{QStringLiteral("row %1 is described unevenly").arg(row)};
            rows << words;
        }
        return rows;
    };
    QCOMPARE(described(), QStringList({"", "", "", ""})); // alice
    AnsweredFind person;
    person.typed = "create dirs";
    opened.press(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(opened.user(), QStringLiteral("bob")); // his home path alone
    QCOMPARE(described(), QStringList({"matches the search", ""}));
    opened.press(Qt::Key_Escape);
    QCOMPARE(described(), QStringList({"", ""}));
}

// The name's press action does what a click does, and "User:" is the name's label.
void FormMainAccessibilityTest::nameIsPressedAndLabelledForAScreenReader() {
    const Prefix prefix = Prefix::Fixture("example.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(name);
    QCOMPARE(reader->role(), QAccessible::Button);
    QAccessibleActionInterface* actions = reader->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{QStringLiteral("Space")});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opened.user(), QStringLiteral("alice"));
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("alice"));

    QAccessibleInterface* title =
        QAccessible::queryAccessibleInterface(opened.window->Grid().LabelTitle[12]);
    const auto labelledBy = reader->relations(QAccessible::Label);
    QCOMPARE(labelledBy.size(), 1);
    QVERIFY(labelledBy[0].first == title);
    const auto labelFor = title->relations(QAccessible::Labelled);
    QCOMPARE(labelFor.size(), 1);
    QVERIFY(labelFor[0].first == reader);
}

QTEST_MAIN(FormMainAccessibilityTest)
#include "form_main_accessibility_test.moc"
