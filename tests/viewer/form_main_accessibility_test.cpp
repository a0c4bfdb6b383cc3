// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// What a screen reader reads of the window: the names, roles and descriptions of its labels, and
// its walk through them.

#include "form_main.h"
#include "user_list.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

class FormMainAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void positionIsToldOnTheName();
    void cellsAreNamedWithTheirColumnForAScreenReader();
    void readerWalksTheLabelsOnShowAlone();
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

// A screen reader walks what the window shows: "User:", the name, the twelve titles and the
// rows of the user's entries, and neither row 0 nor the empty rows below the last entry. Every
// label on show is walked, each where its own index says, and the grid still looks the same.
void FormMainAccessibilityTest::readerWalksTheLabelsOnShowAlone() {
    const Prefix prefix = Prefix::Fixture("../../examples/UserPathsReport.txt");
    const Opened opened;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(opened.window.get());
    QVERIFY(reader != nullptr);
    for (int user = 1; user <= UserCount(); ++user) {
        const int entries = EntryCount(Users[std::size_t(user)]);
        QCOMPARE(reader->childCount(), 2 + 12 + 12 * entries);
        QStringList walked;
        for (int i = 0; i < reader->childCount(); ++i) {
            QAccessibleInterface* child = reader->child(i);
            QCOMPARE(reader->indexOfChild(child), i);
            QVERIFY(child->parent() == reader);
            auto* label = qobject_cast<QLabel*>(child->object());
            QVERIFY(label && label->isVisible());
            walked << label->objectName();
        }
        QVERIFY(walked.contains("LabelUser"));
        QVERIFY(walked.contains(QStringLiteral("LabelPath_%1").arg(entries)));
        QVERIFY(!walked.contains(QStringLiteral("LabelPath_%1").arg(entries + 1)));
        QVERIFY(!walked.contains("LabelPath_0"));
        opened.click();
    }
}

// The name's press action does what a click does, and "User:" is the name's label.
void FormMainAccessibilityTest::nameIsPressedAndLabelledForAScreenReader() {
    const Prefix prefix = Prefix::Fixture("example.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(name);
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
