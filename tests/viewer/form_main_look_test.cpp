// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// How the window looks: where its labels stand, the titles' font, and the focus on the name.

#include "form_main.h"
#include "title_font.h"
#include "window_fixture.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <cstdlib>

class FormMainLookTest : public QObject {
    Q_OBJECT

private slots:
    void labelsStandWhereTheGridSays();
    void titlesReadWhole();
    void titlesKeepAPixelClear();
    void titlesAreTheLargestThatFit();
    void onlyTheLabelsOnShowArePolished();
    void nameHasTheFocusAndShowsIt();
    void focusCueStaysClearOfTheName_data();
    void focusCueStaysClearOfTheName();
};

void FormMainLookTest::labelsStandWhereTheGridSays() {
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

// Every title in its own label's room, in the one font all titles share, bold and no smaller
// than 6.5 points: the fonts this machine has decide which face that is.
void FormMainLookTest::titlesReadWhole() {
    const Prefix prefix = Prefix::Missing();
    const Opened opened;
    const QFont font = opened.window->Grid().LabelTitle[0]->font();
    qInfo("titles: %s, %.2f pt", qPrintable(QFontInfo(font).family()), font.pointSizeF());
    QVERIFY(font.bold());
    QVERIFY(font.pointSizeF() >= 6.5);
    for (QLabel* title : opened.window->Grid().LabelTitle) {
        QCOMPARE(title->font(), font);
        const int room = title->width() - 2;
        const int advance = QFontMetrics(title->font()).horizontalAdvance(title->text());
        QVERIFY2(advance <= room, qPrintable(QStringLiteral("\"%1\" needs %2 px, its label has %3")
                                                 .arg(title->text())
                                                 .arg(advance)
                                                 .arg(room)));
    }
    // The grid's own text keeps the window's regular font.
    QVERIFY(!opened.window->Grid().LabelPath[1]->font().bold());
}

// As drawn, every title's letters stand clear of its label's border by a pixel of the grey
// ground on either side, and as far from the one as from the other, give or take a pixel.
// Where no face fits so, as the narrow face hinted whole by the offscreen platform under Wine
// does not, the titles stand centred as near as they can, which the real window's tests see.
void FormMainLookTest::titlesKeepAPixelClear() {
    const Prefix prefix = Prefix::Missing();
    const Opened opened;
    for (QLabel* title : opened.window->Grid().LabelTitle)
        if (!TitleIndent(title->font(), {title->text(), title->width() - 2}))
            QSKIP(qPrintable(QStringLiteral("no face here fits \"%1\" with a pixel to spare")
                                 .arg(title->text())));
    const QImage shot = opened.window->grab().toImage();
    const QColor ground(128, 128, 128);
    for (QLabel* title : opened.window->Grid().LabelTitle) {
        const QRect inside = title->geometry().adjusted(1, 1, -1, -1);
        int first = -1;
        int last = -1;
        for (int x = inside.left(); x <= inside.right(); ++x)
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                if (shot.pixelColor(x, y) != ground) {
                    first = first < 0 ? x : first;
                    last = x;
                }
        QVERIFY2(first >= 0, qPrintable(title->text()));
        const int left = first - inside.left();
        const int right = inside.right() - last;
        const QString where = QStringLiteral("\"%1\": %2 px clear on the left, %3 on the right")
                                  .arg(title->text())
                                  .arg(left)
                                  .arg(right);
        QVERIFY2(left >= 1 && right >= 1, qPrintable(where));
        QVERIFY2(std::abs(left - right) <= 2, qPrintable(where));
    }
}

// One size up from the titles', some title would no longer keep its clear pixels: the window
// takes the largest size that fits, however it comes to it. Only the sizes that draw at
// another pixel size are sizes of their own.
void FormMainLookTest::titlesAreTheLargestThatFit() {
    const Prefix prefix = Prefix::Missing();
    const Opened opened;
    const QFont font = opened.window->Grid().LabelTitle[0]->font();
    const QList<double> sizes = TitleSizesOf(font.family());
    QVERIFY(sizes.contains(font.pointSizeF()));
    const qsizetype at = sizes.indexOf(font.pointSizeF());
    if (at == 0)
        return; // the largest size there is
    QFont larger = font;
    larger.setPointSizeF(sizes[at - 1]);
    bool allFit = true;
    for (QLabel* title : opened.window->Grid().LabelTitle)
        allFit = allFit && TitleIndent(larger, {title->text(), title->width() - 2}).has_value();
    QVERIFY2(!allFit,
             qPrintable(QStringLiteral("all titles fit at %1 pt too").arg(larger.pointSizeF())));
}

// The style polishes a label when it is first shown: the rows past the user's last path and
// row 0 are left as they are made until a user fills them, however long the window runs.
void FormMainLookTest::onlyTheLabelsOnShowArePolished() {
    const Prefix prefix = Prefix::Fixture("example.txt"); // alice: two paths; bob: one
    const Opened opened;
    QCoreApplication::processEvents();
    const UserGrid& grid = opened.window->Grid();
    auto polished = [](const QLabel* label) {
        return label->testAttribute(Qt::WA_WState_Polished);
    };
    QVERIFY(polished(grid.LabelUser));
    QVERIFY(polished(grid.LabelTitle[12]));
    for (const GridColumn& column : kGridColumns) {
        const UserGrid::Column& labels = grid.*column.labels;
        QVERIFY(polished(grid.LabelTitle[static_cast<std::size_t>(column.titleIndex)]));
        QVERIFY(!polished(labels[0]));
        QVERIFY(polished(labels[1]) && polished(labels[2]));
        for (std::size_t row = 3; row < labels.size(); ++row)
            QVERIFY2(!polished(labels[row]), column.name);
    }
    opened.press(Qt::Key_Space); // bob, one path: alice's second row stays polished, hidden
    QCoreApplication::processEvents();
    QVERIFY(grid.LabelPath[2]->isHidden() && polished(grid.LabelPath[2]));
    QVERIFY(!polished(grid.LabelPath[3]));
}

// The keys work without a click first, and the name shows that it has them: the label's look
// changes with the focus and with nothing else.
void FormMainLookTest::nameHasTheFocusAndShowsIt() {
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
void FormMainLookTest::focusCueStaysClearOfTheName_data() {
    QTest::addColumn<QString>("user");
    QTest::newRow("short") << "bob";
    QTest::newRow("long, cut at its end") << "Wjgpqy" + QString(80, 'W');
    QTest::newRow("long, a narrow first letter") << "ijgpqy" + QString(80, 'M');
    QTest::newRow("tall and deep letters") << "Mjgpqy_|";
}

void FormMainLookTest::focusCueStaysClearOfTheName() {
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

QTEST_MAIN(FormMainLookTest)
#include "form_main_look_test.moc"
