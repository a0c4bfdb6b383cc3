// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The window, driven as a user drives it: it opens on a report at the usual location, and the
// tests read its labels and click the user name.

#include "about_box.h"
#include "box_text.h"
#include "failure_box.h"
#include "form_main.h"
#include "key_table.h"
#include "licence_texts.h"
#include "load_report.h"
#include "navigation.h"
#include "user_copy.h"
#include "user_list.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// Does to the report what can happen to it between two reads.
using Break = std::function<void(const Prefix&)>;
Q_DECLARE_METATYPE(Break)

// One line of a message box's text as it is laid out, and whether it may wrap.
struct BoxLine {
    QString text;
    bool wraps;
    bool operator==(const BoxLine&) const = default;
};

std::vector<BoxLine> LinesOf(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    std::vector<BoxLine> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines.push_back({block.text(), !block.blockFormat().nonBreakableLines()});
    return lines;
}
Q_DECLARE_METATYPE(std::vector<BoxLine>)
Q_DECLARE_METATYPE(LicenceTexts)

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
    void cutUserIsToldInABoxAtTheFirstDisplayAlone_data();
    void cutUserIsToldInABoxAtTheFirstDisplayAlone();
    void titlesReadWhole();
    void titlesAreTheLargestThatFit();
    void nameHasTheFocusAndShowsIt();
    void focusCueStaysClearOfTheName_data();
    void focusCueStaysClearOfTheName();
    void keyboardStepsLikeAClick();
    void keysMoveRoundTheList_data();
    void keysMoveRoundTheList();
    void typingJumpsToAName();
    void positionIsToldOnTheName();
    void cellsAreNamedWithTheirColumnForAScreenReader();
    void readerWalksTheLabelsOnShowAlone();
    void nameIsPressedAndLabelledForAScreenReader();
    void reloadKeepsTheUserByName();
    void reloadFailureKeepsTheView_data();
    void reloadFailureKeepsTheView();
    void reloadAfterAFailedStartLoadsAfresh();
    void reloadKeepsTheSameOfUsersNamedAlike();
    void reportTextIsShownLiterally();
    void windows1252BytesShowAsTheirCharacters();
    void clippedTextShowsWholeAsTooltip();
    void failureBoxShowsPlainTextWithOk();
    void pathsStandOnLinesOfTheirOwn_data();
    void pathsStandOnLinesOfTheirOwn();
    void failureBoxShowsThePathWhole();
    void f1OpensTheAboutBox();
    void aboutBoxNamesTheLicenceTextsFound_data();
    void aboutBoxNamesTheLicenceTextsFound();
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
    void ctrlCCopiesTheUserOnShow();
    void ctrlCOnAUserTooBigToCopySaysSoAndCopiesNothing();
    void windowAnswersTheKeysOfTheKeyTable();
    void loadAndTwentyClicks();
};

void FormMainTest::emptyWindowBeforeAnyUser() {
    const Prefix prefix = Prefix::Missing();
    const Opened opened;
    QCOMPARE(opened.window->windowTitle(), QStringLiteral("Permora for WAR-FTP"));
    QCOMPARE(opened.user(), QString());
    QVERIFY(opened.rowsEmpty(0, UserGrid::kRows - 1));

    // The title row, read left to right.
    std::vector<QLabel*> titles(opened.window->Grid().LabelTitle.begin(),
                                opened.window->Grid().LabelTitle.begin() + 12);
    std::ranges::sort(titles, {}, [](QLabel* l) { return l->x(); });
    QStringList texts;
    for (QLabel* title : titles)
        texts << title->text();
    QCOMPARE(texts, QStringList({"Level", "Path", "Root?", "Home?", "Create Dirs?", "Remove Dirs?",
                                 "Read Files?", "Write Files?", "Del Files?", "List?", "Execute?",
                                 "Recursive?"}));
    QCOMPARE(opened.window->Grid().LabelTitle[12]->text(), QStringLiteral("User:"));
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
    QCOMPARE(labels.size(), 2 + 12 + 12 * UserGrid::kRows);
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
    QCOMPARE(window.Grid().LabelUser->geometry(), QRect(64, 4, 141, 17));
    QCOMPARE(window.Grid().LabelTitle[12]->geometry(), QRect(4, 4, 61, 17));
    QVERIFY(window.Grid().LabelTitle[12]->font().bold());
    QVERIFY(!window.Grid().LabelUser->font().bold());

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
        QVERIFY2(description.contains(prefix.describedFolder()), qPrintable(description));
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
    QCOMPARE(opened.window->Grid().CurrentUser, 1);
    QCOMPARE(opened.user(), QString());
}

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
void FormMainTest::cutUserIsToldInABoxAtTheFirstDisplayAlone_data() {
    QTest::addColumn<QString>("back"); // how the view comes back to the cut user
    QTest::newRow("click") << "click";
    QTest::newRow("key") << "Home";
    QTest::newRow("typed letters") << "typed";
    QTest::newRow("F5") << "F5";
}

void FormMainTest::cutUserIsToldInABoxAtTheFirstDisplayAlone() {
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
    QVERIFY2(name->toolTip().contains("User 1 of 2. 28 of 30 paths shown. Click"),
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

// Every title in its own label's room, in the one font all titles share, bold and no smaller
// than 6.5 points: the fonts this machine has decide which face that is.
void FormMainTest::titlesReadWhole() {
    const Prefix prefix = Prefix::Missing();
    const Opened opened;
    const QFont font = opened.window->Grid().LabelTitle[0]->font();
    qInfo("titles: %s, %.2f pt", qPrintable(QFontInfo(font).family()), font.pointSizeF());
    QVERIFY(font.bold());
    QVERIFY(font.pointSizeF() >= 6.5);
    for (QLabel* title : opened.window->Grid().LabelTitle) {
        QCOMPARE(title->font(), font);
        const int advance = QFontMetrics(title->font()).horizontalAdvance(title->text());
        QVERIFY2(advance <= title->contentsRect().width(),
                 qPrintable(QStringLiteral("\"%1\" needs %2 px, its label has %3")
                                .arg(title->text())
                                .arg(advance)
                                .arg(title->contentsRect().width())));
    }
    // The grid's own text keeps the window's regular font.
    QVERIFY(!opened.window->Grid().LabelPath[1]->font().bold());
}

// One step up from the titles' size, some title would no longer fit: the window takes the
// largest size that fits, however it comes to it.
void FormMainTest::titlesAreTheLargestThatFit() {
    const Prefix prefix = Prefix::Missing();
    const Opened opened;
    QFont larger = opened.window->Grid().LabelTitle[0]->font();
    if (larger.pointSizeF() >= 8.25)
        return; // the largest size there is
    larger.setPointSizeF(larger.pointSizeF() + 0.25);
    const QFontMetrics metrics(larger);
    bool allFit = true;
    for (QLabel* title : opened.window->Grid().LabelTitle)
        allFit =
            allFit && metrics.horizontalAdvance(title->text()) <= title->contentsRect().width();
    QVERIFY2(!allFit,
             qPrintable(QStringLiteral("all titles fit at %1 pt too").arg(larger.pointSizeF())));
}

// The keys work without a click first, and the name shows that it has them: the label's look
// changes with the focus and with nothing else.
void FormMainTest::nameHasTheFocusAndShowsIt() {
    const Prefix prefix = Prefix::Fixture("example.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    QVERIFY(QTest::qWaitForWindowActive(opened.window.get()));
    QVERIFY(name->hasFocus());
    const QImage focused = name->grab().toImage();
    opened.window->Grid().LabelLevel[1]->setFocusPolicy(Qt::StrongFocus);
    opened.window->Grid().LabelLevel[1]->setFocus();
    QVERIFY(!name->hasFocus());
    const QImage unfocused = name->grab().toImage();
    QVERIFY(focused != unfocused);
    // The cue stays inside the border, off the text's middle row.
    const int middle = name->height() / 2;
    QCOMPARE(focused.pixelColor(0, middle), unfocused.pixelColor(0, middle));
    QCOMPARE(focused.pixelColor(1, middle), unfocused.pixelColor(1, middle));
}

// The focus cue keeps clear of the name, long or short: no pixel of the text lies on the
// dotted rectangle, a long name's first letter included.
void FormMainTest::focusCueStaysClearOfTheName_data() {
    QTest::addColumn<QString>("user");
    QTest::newRow("short") << "bob";
    QTest::newRow("long, cut at its end") << "Wjgpqy" + QString(80, 'W');
    QTest::newRow("long, a narrow first letter") << "ijgpqy" + QString(80, 'M');
    QTest::newRow("tall and deep letters") << "Mjgpqy_|";
}

void FormMainTest::focusCueStaysClearOfTheName() {
    QFETCH(QString, user);
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\n" + user.toLatin1() + "\r\n");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    QCOMPARE(opened.user(), user);
    QVERIFY(QTest::qWaitForWindowActive(opened.window.get()));
    QLabel* other = opened.window->Grid().LabelTitle[12];
    other->setFocusPolicy(Qt::StrongFocus);
    auto shot = [&](bool focus, bool text) {
        (focus ? static_cast<QWidget*>(name) : other)->setFocus();
        name->setText(text ? user : QString());
        return name->grab().toImage();
    };
    const QImage cueAlone = shot(true, false), blank = shot(false, false),
                 textAlone = shot(false, true);
    int cue = 0;
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x) {
            if (cueAlone.pixel(x, y) == blank.pixel(x, y))
                continue;
            ++cue;
            QVERIFY2(textAlone.pixel(x, y) == blank.pixel(x, y),
                     qPrintable(QStringLiteral("text under the cue at %1, %2").arg(x).arg(y)));
        }
    QVERIFY(cue > 0);
}

void FormMainTest::keyboardStepsLikeAClick() {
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

void FormMainTest::reportTextIsShownLiterally() {
    const Prefix prefix = Prefix::Fixture("markup.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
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
    QVERIFY(!opened.window->Grid().LabelUser->toolTip().contains("<i>"));
}

namespace {

// What a message box showed, read off it by a person who waits until it is up, then answers OK.
struct AnsweredBox {
    QString title, text; // the text as it reads, whatever its format
    std::vector<BoxLine> lines;
    bool selectable = false;
    bool linesFit = false; // every line that may not wrap has the room to stand whole
    QMessageBox::StandardButtons buttons;
    QTimer answer;

    AnsweredBox() {
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            answer.stop();
            title = box->windowTitle();
            QTextDocument document;
            if (box->textFormat() == Qt::RichText) {
                document.setHtml(box->text());
                lines = LinesOf(box->text());
            } else {
                document.setPlainText(box->text());
            }
            text = document.toPlainText();
            const Qt::TextInteractionFlags flags = box->textInteractionFlags();
            selectable = flags.testFlag(Qt::TextSelectableByMouse) &&
                         flags.testFlag(Qt::TextSelectableByKeyboard);
            const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
            linesFit = label != nullptr;
            for (const BoxLine& line : lines)
                if (label != nullptr && !line.wraps)
                    linesFit = linesFit && label->fontMetrics().horizontalAdvance(line.text) <=
                                               label->contentsRect().width();
            buttons = box->standardButtons();
            box->button(QMessageBox::Ok)->click();
        });
        answer.start();
    }
};

} // namespace

// A failure box shows its description as it stands, never as markup, with OK alone, and its
// text can be selected and copied.
void FormMainTest::failureBoxShowsPlainTextWithOk() {
    const Prefix prefix = Prefix::Missing();
    const AnsweredBox box;
    ShowFailureBox(nullptr, {LoadFailure::Kind::OpenFailed, "<b>not bold</b>"});
    QCOMPARE(box.text, QStringLiteral("<b>not bold</b>"));
    QVERIFY(box.selectable);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// A path in a message box stands on a line of its own that does not wrap (a line break would
// fall at its hyphen), with the stop after it; the rest reads as it did.
void FormMainTest::pathsStandOnLinesOfTheirOwn_data() {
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

void FormMainTest::pathsStandOnLinesOfTheirOwn() {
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
void FormMainTest::failureBoxShowsThePathWhole() {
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

// F1 tells what the program is and whose: its name and version, what it does, every key of the
// key table, its licence, and the Qt it runs on with Qt's licence, naming where this copy's
// licence texts are. The test runs from a build tree: Permora's text is the source's LICENSE,
// and on Debian Qt's is reached from the record of Debian's Qt package.
void FormMainTest::f1OpensTheAboutBox() {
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
void FormMainTest::aboutBoxNamesTheLicenceTextsFound_data() {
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

void FormMainTest::aboutBoxNamesTheLicenceTextsFound() {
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

namespace {

// A person at the find box: waits until it is up, reads what it offers, types `typed` over it
// and presses Enter, or with `cancel` presses Escape. Answers every box while it lives.
struct AnsweredFind {
    QString typed;
    bool cancel = false;
    int asked = 0;
    QString offered, selected; // the box's text as it came up, and what of it was selected
    QTimer answer;

    AnsweredFind() {
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            ++asked;
            auto* edit = box->findChild<QLineEdit*>();
            offered = edit->text();
            selected = edit->selectedText();
            if (cancel) {
                QTest::keyClick(edit, Qt::Key_Escape);
                return;
            }
            // Over the selected text; what a key of its own cannot type goes in as a paste.
            if (std::ranges::all_of(typed, [](QChar c) { return c.unicode() < 0x80; }))
                QTest::keyClicks(edit, typed);
            else
                edit->insert(typed);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        answer.start();
    }
};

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
void FormMainTest::findShowsTheNextMatchRoundTheList_data() {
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
        << 4 << "logs" << 4 << QList<int>{3} << "Match 1 of 1 users for \"logs\"";
}

void FormMainTest::findShowsTheNextMatchRoundTheList() {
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
void FormMainTest::f3AndShiftF3StepThroughTheMatches() {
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
void FormMainTest::f3BeforeAnySearchAsks() {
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
    // An empty search is no search: the view stays, and the last search with it.
    person.cancel = false;
    Find(opened, person, "  ");
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    opened.press(Qt::Key_Home);
    opened.press(Qt::Key_F3);
    QCOMPARE(person.asked, 3);
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    QVERIFY(opened.failures.empty());
}

// When no user matches, a message says so and names what was searched; the view, its user, its
// rows and an earlier search's marks, stays as it was, and the search is kept to be corrected.
void FormMainTest::nothingFoundSaysSoAndKeepsTheView_data() {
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

void FormMainTest::nothingFoundSaysSoAndKeepsTheView() {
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
void FormMainTest::navigationEndsTheMarks_data() {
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

void FormMainTest::navigationEndsTheMarks() {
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
void FormMainTest::matchesPastTheRowsShownCount() {
    const Prefix prefix = Prefix::Fixture("thirty_entries.txt");
    const Opened opened;
    QLabel* name = opened.window->Grid().LabelUser;
    QCOMPARE(opened.failures.size(), std::size_t{1}); // the cut, told at the start
    AnsweredFind person;
    Find(opened, person, "dir30");
    QCOMPARE(opened.user(), QStringLiteral("many"));
    QCOMPARE(MarkedRows(opened), QList<int>());
    QVERIFY2(name->toolTip().contains(
                 "Match 1 of 1 users for \"dir30\": 1 path matches, past the 28 rows shown."),
             qPrintable(name->toolTip()));
    QVERIFY(name->toolTip().contains("28 of 30 paths shown"));
    Find(opened, person, "dir2");
    QCOMPARE(MarkedRows(opened), QList<int>({20, 21, 22, 23, 24, 25, 26, 27, 28}));
    QVERIFY2(name->toolTip().contains("10 paths match, 1 of them past the 28 rows shown."),
             qPrintable(name->toolTip()));
    QCOMPARE(opened.failures.size(), std::size_t{1});
}

// What was typed reaches the name's tooltip as text, never as markup.
void FormMainTest::typedMarkupStaysText() {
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

// Ctrl+C puts the user on show on the clipboard, as text and as HTML, every path of it, also
// those past the rows shown; the view stays.
void FormMainTest::ctrlCCopiesTheUserOnShow() {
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
void FormMainTest::ctrlCOnAUserTooBigToCopySaysSoAndCopiesNothing() {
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
void FormMainTest::windowAnswersTheKeysOfTheKeyTable() {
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

// Each key from user 2 of the five of the example report, and from
// the ends of the list, round them.
void FormMainTest::keysMoveRoundTheList_data() {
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

void FormMainTest::keysMoveRoundTheList() {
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
void FormMainTest::typingJumpsToAName() {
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

void FormMainTest::positionIsToldOnTheName() {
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
void FormMainTest::cellsAreNamedWithTheirColumnForAScreenReader() {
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
void FormMainTest::readerWalksTheLabelsOnShowAlone() {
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
void FormMainTest::nameIsPressedAndLabelledForAScreenReader() {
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

// F5 loads the report again: the user on show stays on show while the report still names
// them, wherever they now stand, and the view starts at user 1 once they are gone.
void FormMainTest::reloadKeepsTheUserByName() {
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\nalice\r\n[1] C:\\a: R\r\nbob\r\n"
                        "[2] C:\\b: W\r\ncarol\r\n");
    const Opened opened;
    opened.click();
    QCOMPARE(opened.user(), QStringLiteral("bob"));
    auto rewrite = [&](const QByteArray& report) {
        QFile file(prefix.reportPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(report);
    };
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
}

// A reload that gives no users says so once and why, and that the window still shows the report
// as it was last read, and when: the name, the rows, the name's tooltip and description stay as
// they were, and the keys step through the list as it was.
void FormMainTest::reloadFailureKeepsTheView_data() {
    QTest::addColumn<Break>("breakReport");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("says");
    auto write = [](QByteArray bytes) {
        return Break([bytes](const Prefix& p) {
            QFile file(p.reportPath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        });
    };
    const int open = int(LoadFailure::Kind::OpenFailed);
    const int range = int(LoadFailure::Kind::IndexOutOfRange);
    QTest::newRow("missing") << Break([](const Prefix& p) {
        QVERIFY(QFile::remove(p.reportPath()));
    }) << open << "there is no file";
    QTest::newRow("empty") << write({}) << range << "The report is empty";
    QTest::newRow("cut inside the header")
        << write("USERS AND THEIR") << range << "does not begin with its header";
    QTest::newRow("header alone") << write("USERS AND THEIR ASSIGNED PATHS\r\n") << range
                                  << "but names no user";
    QTest::newRow("a folder in its place") << Break([](const Prefix& p) {
        QVERIFY(QFile::remove(p.reportPath()));
        QVERIFY(QDir().mkpath(p.reportPath()));
    }) << open << "is a folder, not a file";
}

void FormMainTest::reloadFailureKeepsTheView() {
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
    QCOMPARE(grid(), before);
    QCOMPARE(UserCount(), 5);

    opened.press(Qt::Key_Space);
    QCOMPARE(opened.user(), QStringLiteral("admin"));
    QVERIFY(name->toolTip().startsWith("User 4 of 5."));
    QCOMPARE(opened.failures.size(), std::size_t{1});

    // Once the report is whole again, F5 reads it.
    QDir(prefix.reportPath()).removeRecursively();
    QFile::remove(prefix.reportPath());
    QVERIFY(QFile::copy(kData + "/example.txt", prefix.reportPath()));
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.failures.size(), std::size_t{1});
    QCOMPARE(UserCount(), 2);
    QCOMPARE(opened.user(), QStringLiteral("alice"));
}

// With no user read at start there is nothing to keep: F5 reads the report as at start, and
// says only why it failed when it fails again.
void FormMainTest::reloadAfterAFailedStartLoadsAfresh() {
    const Prefix prefix = Prefix::Missing();
    const Opened opened;
    QCOMPARE(opened.failures.size(), std::size_t{1});
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.failures.size(), std::size_t{2});
    QVERIFY(!QString::fromStdString(opened.failures[1].description).contains("still shows"));
    QCOMPARE(opened.user(), QString());
    QVERIFY(opened.rowsEmpty(0, UserGrid::kRows - 1));
    opened.press(Qt::Key_Space); // no user: nothing happens
    QCOMPARE(opened.user(), QString());
    QCOMPARE(opened.failures.size(), std::size_t{2});
    QVERIFY(QFile::copy(kData + "/example.txt", prefix.reportPath()));
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.failures.size(), std::size_t{2});
    QCOMPARE(opened.user(), QStringLiteral("alice"));
}

// Two users may bear one name: F5 keeps the one on show, the same occurrence of the name,
// wherever it now stands.
void FormMainTest::reloadKeepsTheSameOfUsersNamedAlike() {
    const Prefix prefix("USERS AND THEIR ASSIGNED PATHS\r\nftp\r\n[1] C:\\first: R\r\nftp\r\n"
                        "[2] C:\\second: W\r\n");
    const Opened opened;
    opened.click();
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("C:\\second"));
    opened.press(Qt::Key_F5);
    QCOMPARE(int(opened.window->Grid().CurrentUser), 2);
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("C:\\second"));
    QFile file(prefix.reportPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("USERS AND THEIR ASSIGNED PATHS\r\nzed\r\nftp\r\n[1] C:\\first: R\r\nftp\r\n"
               "[2] C:\\second: W\r\n");
    file.close();
    opened.press(Qt::Key_F5);
    QCOMPARE(opened.user(), QStringLiteral("ftp"));
    QCOMPARE(int(opened.window->Grid().CurrentUser), 3);
    QCOMPARE(opened.cell("LabelPath", 1), QStringLiteral("C:\\second"));
    QVERIFY(opened.failures.empty());
}

QTEST_MAIN(FormMainTest)
#include "form_main_test.moc"
