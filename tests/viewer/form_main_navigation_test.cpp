// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Moving through the users as a user does: clicks, keys and typed names, and the keys the window
// answers.

#include "answered_box.h"
#include "answered_find.h"
#include "form_main.h"
#include "key_table.h"
#include "navigation.h"
#include "user_list.h"
#include "window_fixture.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <vector>

class FormMainNavigationTest : public QObject {
    Q_OBJECT

private slots:
    void clickWithoutUsersDoesNothing();
    void keyboardStepsLikeAClick();
    void keysMoveRoundTheList_data();
    void keysMoveRoundTheList();
    void typingJumpsToAName();
    void windowAnswersTheKeysOfTheKeyTable();
    void loadAndTwentyClicks();
};

void FormMainNavigationTest::clickWithoutUsersDoesNothing() {
    const Prefix prefix = Prefix::Fixture("header_only.txt");
    const Opened opened;
    QCOMPARE(opened.failures.size(), 1u);
    opened.click();
    opened.click();
    QCOMPARE(opened.failures.size(), 1u);
    QCOMPARE(opened.window->Grid().CurrentUser, 1);
    QCOMPARE(opened.user(), QString());
}

void FormMainNavigationTest::keyboardStepsLikeAClick() {
    const Prefix prefix = Prefix::Fixture("example.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    QCOMPARE(name->focusPolicy(), Qt::StrongFocus);
    opened.press(Qt::Key_Space);
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    opened.press(Qt::Key_Return);
    QCOMPARE(opened.user(), QStringLiteral("alice"));
    opened.press(Qt::Key_A);
    QCOMPARE(opened.user(), QStringLiteral("alice"));
}

namespace {

// The text a keyboard gives a press: a space for Space, a control character for Ctrl with a
// letter, none for the other keys alone.
QString TextOf(const KeyPress& press) {
    if (press.key == Qt::Key_Space)
        return QStringLiteral(" ");
    if (press.key >= Qt::Key_A && press.key <= Qt::Key_Z && press.modifiers == Qt::ControlModifier)
        return QString(QChar(press.key - Qt::Key_A + 1));
    return {};
}

// Whether the window takes `press` as a key of its own: pressed on the name, it triggers one of
// the window's actions, or the event filter, which keeps the typed letters, takes it. A box the
// key opens is answered.
bool Answers(const Opened& opened, const KeyPress& press) {
    FormMain& window = *opened.window;
    const AnsweredBox box;
    AnsweredFind find;
    find.cancel = true;
    int triggered = 0;
    std::vector<QMetaObject::Connection> counting;
    for (QAction* action : window.actions())
        counting.push_back(
            QObject::connect(action, &QAction::triggered, &window, [&] { ++triggered; }));
    // With the text a keyboard gives, which QTest knows for a few keys alone.
    opened.activate();
    for (const QTest::KeyAction action : {QTest::Press, QTest::Release})
        QTest::sendKeyEvent(action, window.Grid().LabelUser, press.key, TextOf(press),
                            press.modifiers);
    for (const QMetaObject::Connection& connection : counting)
        QObject::disconnect(connection);
    if (triggered > 0)
        return true;
    QKeyEvent event(QEvent::KeyPress, press.key, press.modifiers, TextOf(press));
    QObject& filter = window;
    return filter.eventFilter(window.Grid().LabelUser, &event);
}

bool InKeyTable(const KeyPress& press) {
    for (const KeyRow& row : KeyTable())
        for (const KeyPress& listed : row.presses)
            if (listed.key == press.key && listed.modifiers == press.modifiers)
                return true;
    return false;
}

} // namespace

// The key table lists the keys the window answers: each of its presses is answered, and of every
// other key alone, every letter with Ctrl and every key of the table with Ctrl or Alt held too,
// none is. The letters alone are not tried: they are typed towards a name (typingJumpsToAName).
void FormMainNavigationTest::windowAnswersTheKeysOfTheKeyTable() {
    const Prefix prefix = Prefix::Fixture("example.txt");
    Opened opened;
    QStringList wrong;
    for (const KeyRow& row : KeyTable())
        for (const KeyPress& press : row.presses)
            if (!Answers(opened, press))
                wrong << QStringLiteral("%1 (0x%2) is not answered")
                             .arg(QString::fromUtf8(row.keys.data(), qsizetype(row.keys.size())))
                             .arg(int(press.key), 0, 16);
    std::vector<KeyPress> others;
    for (int key = Qt::Key_Escape; key <= Qt::Key_Direction_R; ++key)
        others.push_back({Qt::Key(key)});
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        others.push_back({Qt::Key(key), Qt::ControlModifier});
    // A table's key with Ctrl or Alt held as well is another key (Ctrl+Down is not Down).
    for (const KeyRow& row : KeyTable())
        for (const KeyPress& press : row.presses)
            for (const Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::AltModifier})
                others.push_back({press.key, press.modifiers | held});
    for (const KeyPress& press : others)
        if (!InKeyTable(press) && Answers(opened, press))
            wrong << QStringLiteral("0x%1 with modifiers 0x%2 is answered, but not in the table")
                         .arg(int(press.key), 0, 16)
                         .arg(press.modifiers.toInt(), 0, 16);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

// The whole of a run, load and twenty clicks through the example report, for the sanitizer
// build to watch: it reports any memory error or leak of the program's own.
void FormMainNavigationTest::loadAndTwentyClicks() {
    const Prefix prefix = Prefix::Fixture("../../examples/UserPathsReport.txt");
    const Opened opened;
    QVERIFY(opened.failures.empty());
    const QString first = opened.user();
    QStringList seen;
    for (int click = 0; click < 20; ++click) {
        opened.click();
        seen << opened.user();
    }
    QCOMPARE(seen.size(), 20);
    QCOMPARE(seen[4], first); // five users: every fifth click comes back round
    QCOMPARE(seen[19], first);
    QVERIFY(opened.failures.empty());
}

// Each key from user 2 of the five of the example report, and from
// the ends of the list, round them.
void FormMainNavigationTest::keysMoveRoundTheList_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const int none = Qt::NoModifier;
    QTest::newRow("Space") << 2 << int(Qt::Key_Space) << none << 3;
    QTest::newRow("Enter") << 2 << int(Qt::Key_Return) << none << 3;
    QTest::newRow("Enter on the keypad") << 2 << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 3;
    QTest::newRow("Down") << 2 << int(Qt::Key_Down) << none << 3;
    QTest::newRow("Page Down") << 2 << int(Qt::Key_PageDown) << none << 3;
    QTest::newRow("Space after the last") << 5 << int(Qt::Key_Space) << none << 1;
    QTest::newRow("Backspace") << 2 << int(Qt::Key_Backspace) << none << 1;
    QTest::newRow("Shift+Space") << 2 << int(Qt::Key_Space) << int(Qt::ShiftModifier) << 1;
    QTest::newRow("Up") << 2 << int(Qt::Key_Up) << none << 1;
    QTest::newRow("Page Up") << 2 << int(Qt::Key_PageUp) << none << 1;
    QTest::newRow("Up before the first") << 1 << int(Qt::Key_Up) << none << 5;
    QTest::newRow("Home") << 4 << int(Qt::Key_Home) << none << 1;
    QTest::newRow("End") << 2 << int(Qt::Key_End) << none << 5;
    QTest::newRow("Tab does nothing") << 2 << int(Qt::Key_Tab) << none << 2;
}

void FormMainNavigationTest::keysMoveRoundTheList() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    const Prefix prefix = Prefix::Fixture("../../examples/UserPathsReport.txt");
    const Opened opened;
    const QStringList users{"", "alice", "anonymous", "bob", "admin", "uploader"};
    QCOMPARE(UserCount(), 5);
    for (int step = 1; step < from; ++step)
        opened.click();
    QCOMPARE(opened.user(), users[from]);
    opened.press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(opened.user(), users[to]);
    QCOMPARE(int(opened.window->Grid().CurrentUser), to);
    // Every move shows its user whole: no row of the user before stays.
    QVERIFY(opened.rowsEmpty(EntryCount(Users[std::size_t(to)]) + 1, UserGrid::kRows - 1));
}

// Typing a name's first letters goes to it, as in a list box: any case, the next match on, a
// second letter refining the search, and a pause starting it afresh. The window's clock is
// the test's, so a pause takes no time.
void FormMainNavigationTest::typingJumpsToAName() {
    const Prefix prefix =
        Prefix("USERS AND THEIR ASSIGNED PATHS\r\nalice\r\nBob\r\nbarbara\r\nbrian\r\ncarol\r\n");
    Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    QTest::keyClicks(name, "b");
    QCOMPARE(opened.user(), QStringLiteral("Bob"));
    QTest::keyClicks(name, "r"); // "br"
    QCOMPARE(opened.user(), QStringLiteral("brian"));
    opened.now += TypeAhead::kPauseMs + 100;
    QTest::keyClicks(name, "B"); // afresh: the next "b" after brian, round the end
    QCOMPARE(opened.user(), QStringLiteral("Bob"));
    opened.now += TypeAhead::kPauseMs + 100;
    QTest::keyClicks(name, "b");
    QCOMPARE(opened.user(), QStringLiteral("barbara"));
    opened.now += TypeAhead::kPauseMs + 100;
    QTest::keyClicks(name, "z"); // no such name: the view stays
    QCOMPARE(opened.user(), QStringLiteral("barbara"));
    QCOMPARE(int(opened.window->Grid().CurrentUser), 3);
}

QTEST_MAIN(FormMainNavigationTest)
#include "form_main_navigation_test.moc"
