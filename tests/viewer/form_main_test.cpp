// The window, driven as a user drives it: it opens on a report at the usual location, and the
// tests read its labels and click the user name.

#include "failure_box.h"
#include "form_main.h"
#include "user_view.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

class FormMainTest : public QObject {
    Q_OBJECT

private slots:
    void emptyWindowBeforeAnyUser();
    void labelsStandWhereTheGridSays();
    void walksTheExampleReport();
    void shorterUserClearsTheRowsOfTheLongerOne();
    void entryWithoutRightsShowsNoMark();
    void failuresAreReportedOnceAndTheWindowStillOpens_data();
    void failuresAreReportedOnceAndTheWindowStillOpens();
    void clickWithoutUsersDoesNothing();
    void clickOntoUserWithTooManyEntriesReportsItAgain();
    void keyboardStepsLikeAClick();
    void reportTextIsShownLiterally();
    void windows1252BytesShowAsTheirCharacters();
    void clippedTextShowsWholeAsTooltip();
    void failureBoxShowsPlainTextWithOk();
    void loadAndTwentyClicks();
};

void FormMainTest::emptyWindowBeforeAnyUser() {
    const Prefix prefix = Prefix::Missing();
    const Opened opened;
    QCOMPARE(opened.window->windowTitle(), QStringLiteral("Permora for WAR-FTP"));
    QCOMPARE(opened.user(), QString());
    QVERIFY(opened.rowsEmpty(0, FormMain::kRows - 1));

    // The title row, read left to right.
    std::vector<QLabel*> titles(opened.window->LabelTitle.begin(),
                                opened.window->LabelTitle.begin() + 12);
    std::ranges::sort(titles, {}, [](QLabel* l) { return l->x(); });
    QStringList texts;
    for (QLabel* title : titles)
        texts << title->text();
    QCOMPARE(texts, QStringList({"Level", "Path", "Root?", "Home?", "Create Dirs?", "Remove Dirs?",
                                 "Read Files?", "Write Files?", "Del Files?", "List?", "Execute?",
                                 "Recursive?"}));
    QCOMPARE(opened.window->LabelTitle[12]->text(), QStringLiteral("User:"));
}

void FormMainTest::labelsStandWhereTheGridSays() {
    const Prefix prefix = Prefix::Missing();
    const Opened opened;
    FormMain& window = *opened.window;
    QCOMPARE(window.size(), QSize(804, 508));
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.palette().color(QPalette::Window), QColor(64, 64, 64));
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));

    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 2 + 12 + 12 * FormMain::kRows);
    // What the screen shows: the dark window, and every label grey inside a black border.
    const QImage shot = window.grab().toImage();
    QCOMPARE(shot.pixelColor(0, 0), QColor(64, 64, 64));
    QCOMPARE(shot.pixelColor(802, 506), QColor(64, 64, 64));
    for (QLabel* label : labels) {
        const QRect cell = label->geometry();
        QVERIFY2(window.rect().contains(cell), qPrintable(label->objectName()));
        QCOMPARE(label->height(), 17);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        const QPoint middle = cell.center();
        for (const QPoint border :
             {cell.topLeft(), cell.bottomRight(), QPoint(middle.x(), cell.top()),
              QPoint(middle.x(), cell.bottom()), QPoint(cell.left(), middle.y()),
              QPoint(cell.right(), middle.y())})
            QCOMPARE(shot.pixelColor(border), QColor(Qt::black));
        QCOMPARE(shot.pixelColor(cell.left() + 1, cell.bottom() - 1), QColor(128, 128, 128));
    }
    QCOMPARE(window.LabelUser->geometry(), QRect(64, 4, 141, 17));
    QCOMPARE(window.LabelTitle[12]->geometry(), QRect(4, 4, 61, 17));
    QVERIFY(window.LabelTitle[12]->font().bold());
    QVERIFY(!window.LabelUser->font().bold());

    const QColor light = QApplication::palette().color(QPalette::Base);
    const QColor orange(255, 128, 0), red(255, 0, 0);
    struct Expected {
        const char* column;
        QRect lastRow;
        QColor colour;
    };
    const Expected columns[] = {
        {"LabelLevel", {4, 488, 61, 17}, light},     {"LabelPath", {64, 488, 209, 17}, light},
        {"LabelRoot", {272, 488, 45, 17}, light},    {"LabelHome", {316, 488, 49, 17}, light},
        {"LabelCreate", {364, 488, 57, 17}, orange}, {"LabelRemove", {420, 488, 69, 17}, red},
        {"LabelRead", {488, 488, 45, 17}, light},    {"LabelWrite", {532, 488, 49, 17}, orange},
        {"LabelDelete", {580, 488, 41, 17}, red},    {"LabelList", {620, 488, 41, 17}, light},
        {"LabelExecute", {660, 488, 65, 17}, red},   {"LabelRecurse", {724, 488, 77, 17}, light},
    };
    for (const Expected& c : columns) {
        auto* last = window.findChild<QLabel*>(QStringLiteral("%1_28").arg(c.column));
        auto* first = window.findChild<QLabel*>(QStringLiteral("%1_0").arg(c.column));
        QVERIFY(last && first);
        QCOMPARE(last->geometry(), c.lastRow);
        QCOMPARE(first->y(), 40);
        QCOMPARE(last->palette().color(QPalette::WindowText), c.colour);
    }
}

void FormMainTest::walksTheExampleReport() {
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
    QCOMPARE(opened.marks(2), QStringLiteral("....R..L.."));
    QVERIFY(opened.rowsEmpty(3, 28));
    QVERIFY(opened.rowsEmpty(0, 0));

    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("/home/bob"));
    QCOMPARE(opened.cell("LabelLevel", 1), QStringLiteral("3"));
    QCOMPARE(opened.marks(1), QStringLiteral(".H..R....."));
    QVERIFY(opened.rowsEmpty(2, 28));

    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("alice"));
    QCOMPARE(opened.cell("LabelPath", 2), QStringLiteral("/pub"));
    QVERIFY(opened.failures.empty());
}

void FormMainTest::shorterUserClearsTheRowsOfTheLongerOne() {
    const Prefix prefix = Prefix::Fixture("three_after_ten.txt");
    const Opened opened;
    QCOMPARE(opened.cell("LabelPath", 10), QStringLiteral("C:\\ten\\10"));
    QCOMPARE(opened.marks(10), QStringLiteral("RHCRRWDLER"));
    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("three"));
    QCOMPARE(opened.cell("LabelPath", 3), QStringLiteral("/three/3"));
    QCOMPARE(opened.marks(1), QStringLiteral("....R....."));
    QVERIFY(opened.rowsEmpty(4, 28));
}

void FormMainTest::entryWithoutRightsShowsNoMark() {
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\nnobody\r\n  [0] /void:\r\n");
    const Opened opened;
    QCOMPARE(opened.cell("LabelLevel", 1), QStringLiteral("0"));
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("/void"));
    QCOMPARE(opened.marks(1), QStringLiteral(".........."));
}

void FormMainTest::failuresAreReportedOnceAndTheWindowStillOpens_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("user");
    QTest::newRow("missing report")
        << QString() << int(LoadFailure::Kind::OpenFailed) << "cannot be found" << QString();
    QTest::newRow("header alone") << "header_only.txt" << int(LoadFailure::Kind::IndexOutOfRange)
                                  << "but names no user" << QString();
    QTest::newRow("30 entries") << "thirty_entries.txt" << int(LoadFailure::Kind::NoSuchRow)
                                << "30 paths"
                                << "many";
    QTest::newRow("path item without path")
        << "bad_path_item.txt" << int(LoadFailure::Kind::InvalidArgument) << "\"[4]\"" << QString();
}

void FormMainTest::failuresAreReportedOnceAndTheWindowStillOpens() {
    QFETCH(QString, fixture);
    QFETCH(int, kind);
    QFETCH(QString, says);
    QFETCH(QString, user);
    const Prefix prefix = fixture.isEmpty() ? Prefix::Missing() : Prefix::Fixture(fixture);
    const Opened opened;
    QCOMPARE(opened.failures.size(), 1u);
    QCOMPARE(int(opened.failures[0].kind), kind);
    const QString description = QString::fromStdString(opened.failures[0].description);
    QVERIFY2(description.contains(says), qPrintable(description));
    QVERIFY(opened.window->isVisible());
    QCOMPARE(opened.user(), user);
    if (fixture.isEmpty())
        QVERIFY2(description.contains(prefix.describedFolder()),
                 qPrintable(description));
    if (kind == int(LoadFailure::Kind::NoSuchRow)) {
        QCOMPARE(opened.cell("LabelPath", 28), QStringLiteral("/dir28"));
        QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("/dir01"));
    } else {
        QVERIFY(opened.rowsEmpty(0, 28));
    }
}

void FormMainTest::clickWithoutUsersDoesNothing() {
    const Prefix prefix = Prefix::Fixture("header_only.txt");
    const Opened opened;
    QCOMPARE(opened.failures.size(), 1u);
    opened.click();
    opened.click();
    QCOMPARE(opened.failures.size(), 1u);
    QCOMPARE(opened.window->CurrentUser, 1);
    QCOMPARE(opened.user(), QString());
}

void FormMainTest::clickOntoUserWithTooManyEntriesReportsItAgain() {
    const Prefix prefix = Prefix::Fixture("thirty_entries.txt");
    const Opened opened;
    QCOMPARE(opened.failures.size(), 1u);
    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("few"));
    QCOMPARE(opened.failures.size(), 1u);
    QVERIFY(opened.rowsEmpty(2, 28));
    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("many"));
    QCOMPARE(opened.failures.size(), 2u);
    QCOMPARE(opened.failures[1].kind, LoadFailure::Kind::NoSuchRow);
    QCOMPARE(opened.cell("LabelPath", 28), QStringLiteral("/dir28"));
}

void FormMainTest::keyboardStepsLikeAClick() {
    const Prefix prefix = Prefix::Fixture("example.txt");
    const Opened opened;
    QLabel* name = opened.window->LabelUser;
    QCOMPARE(name->focusPolicy(), Qt::StrongFocus);
    QTest::keyClick(name, Qt::Key_Space);
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(opened.user(), QStringLiteral("alice"));
    QTest::keyClick(name, Qt::Key_A);
    QCOMPARE(opened.user(), QStringLiteral("alice"));
}

void FormMainTest::reportTextIsShownLiterally() {
    const Prefix prefix = Prefix::Fixture("markup.txt");
    const Opened opened;
    QLabel* name = opened.window->LabelUser;
    QCOMPARE(name->text(), QStringLiteral("<b>bold</b> <img src=x>"));
    QCOMPARE(name->textFormat(), Qt::PlainText);
    QCOMPARE(opened.cell("LabelLevel", 1), QStringLiteral("<i>1</i>"));
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("/<u>pub</u>"));
}

void FormMainTest::windows1252BytesShowAsTheirCharacters() {
    const Prefix prefix = Prefix::Fixture("markup.txt");
    const Opened opened;
    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("J\u00f6rg \u20ac \u0178"));
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("/caf\u00e9"));
}

void FormMainTest::clippedTextShowsWholeAsTooltip() {
    const QByteArray longPath = "C:\\" + QByteArray(200, 'x');
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\n<i>a</i>\r\n  [1] " + longPath +
                        ": Read\r\n  [2] /short: Read\r\n");
    const Opened opened;
    auto* clipped = opened.window->findChild<QLabel*>("LabelPath_1");
    auto* fits = opened.window->findChild<QLabel*>("LabelPath_2");
    QVERIFY(clipped->toolTip().contains(QString::fromLatin1(longPath)));
    QVERIFY(fits->toolTip().isEmpty());
    QCOMPARE(fits->alignment(), Qt::AlignCenter);
    // The tooltip escapes markup, so it too shows the text as it stands.
    QVERIFY(!opened.window->LabelUser->toolTip().contains("<i>"));
}

void FormMainTest::failureBoxShowsPlainTextWithOk() {
    const Prefix prefix = Prefix::Missing();
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    // Looks for the box until it is up, as a person waits for it, then answers it.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        answer.stop();
        text = box->text();
        format = box->textFormat();
        buttons = box->standardButtons();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    ShowFailureBox(nullptr, {LoadFailure::Kind::OpenFailed, "<b>not bold</b>"});
    QCOMPARE(text, QStringLiteral("<b>not bold</b>"));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// The whole of a run, load and twenty clicks through the example report, for the sanitizer
// build to watch: it reports any memory error or leak of the program's own.
void FormMainTest::loadAndTwentyClicks() {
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

QTEST_MAIN(FormMainTest)
#include "form_main_test.moc"
