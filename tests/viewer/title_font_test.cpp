// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The titles' face and size: which face is taken, at which sizes a face is tried, and where a
// title's letters stand in their room.

#include "title_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <vector>

namespace {

const QString kNarrow = QStringLiteral("Liberation Sans Narrow");

// The grid's titles in their rooms, as the window has them at 96 dpi.
std::vector<TitleRoom> GridTitles(int widen = 0) {
    const std::vector<std::pair<const char*, int>> titles = {
        {"Level", 59},        {"Path", 207},        {"Root?", 43},       {"Home?", 47},
        {"Create Dirs?", 55}, {"Remove Dirs?", 67}, {"Read Files?", 43}, {"Write Files?", 47},
        {"Del Files?", 39},   {"List?", 39},        {"Execute?", 63},    {"Recursive?", 75},
        {"User:", 59}};
    std::vector<TitleRoom> rooms;
    for (const auto& [text, width] : titles)
        rooms.push_back({QString::fromLatin1(text), width + widen});
    return rooms;
}

// A face wider than the narrow one that this machine has drawn at any size: Windows' own under
// Wine, the desktop's on Linux.
QString WideFace() {
    for (const QString& face : {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")})
        if (QFontDatabase::families().contains(face) && QFontDatabase::isSmoothlyScalable(face))
            return face;
    return {};
}

} // namespace

class TitleFontTest : public QObject {
    Q_OBJECT

private slots:
    // The narrow face the Windows program brings along is added by the first fitting.
    void initTestCase() { (void)FitTitleFont(GridTitles()); }
    void firstFaceThatFitsIsTaken();
    void narrowFaceWhereTheFirstIsTooWide();
    void nothingFitsGivesTheNarrowestAtTheSmallest();
    void faceMissingIsPassedOver();
    void scalableFaceTriedOncePerPixelSize();
    void bitmapFaceTriedOnlyAtItsSizes();
    void indentKeepsAPixelClear();
};

// Where the first face fits, as "MS Sans Serif" does on a system whose titles it fits, it is
// taken, at the largest size.
void TitleFontTest::firstFaceThatFitsIsTaken() {
    const QString wide = WideFace();
    if (wide.isEmpty())
        QSKIP("no face wider than the narrow one here");
    const std::vector<TitleRoom> rooms = GridTitles(200);
    const QFont font = FitTitleFont(rooms, {wide, kNarrow}).font;
    QCOMPARE(QFontInfo(font).family(), wide);
    QCOMPARE(font.pointSizeF(), 8.25);
    QVERIFY(font.bold());
}

void TitleFontTest::narrowFaceWhereTheFirstIsTooWide() {
    const QString wide = WideFace();
    if (wide.isEmpty())
        QSKIP("no face wider than the narrow one here");
    const std::vector<TitleRoom> rooms = GridTitles();
    QCOMPARE(QFontInfo(FitTitleFont(rooms, {wide, kNarrow}).font).family(), kNarrow);
}

// At its smallest pixel size, which is the largest of the point sizes that give it.
void TitleFontTest::nothingFitsGivesTheNarrowestAtTheSmallest() {
    const std::vector<TitleRoom> rooms = {{QStringLiteral("Remove Dirs?"), 5}};
    const QFont font = FitTitleFont(rooms, {WideFace(), kNarrow}).font;
    QCOMPARE(QFontInfo(font).family(), kNarrow);
    QCOMPARE(font.pointSizeF(), TitleSizesOf(kNarrow).back());
}

void TitleFontTest::faceMissingIsPassedOver() {
    const std::vector<TitleRoom> rooms = GridTitles();
    const QFont font = FitTitleFont(rooms, {QStringLiteral("No Such Face Anywhere"), kNarrow}).font;
    QCOMPARE(QFontInfo(font).family(), kNarrow);
}

// Fonts are drawn at whole pixel sizes: at 96 dpi, 8.25 points are 11 pixels, 7.75 the largest
// that gives 10, 7 the largest that gives 9; 6.75 and 6.5 give 9 again.
void TitleFontTest::scalableFaceTriedOncePerPixelSize() {
    const QList<double> sizes = TitleSizesOf(kNarrow);
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    if (dpi == 96)
        QCOMPARE(sizes, QList<double>({8.25, 7.75, 7.0}));
    QVERIFY(!sizes.isEmpty());
    QCOMPARE(sizes.front(), 8.25);
    for (qsizetype i = 1; i < sizes.size(); ++i) {
        QVERIFY(sizes[i] < sizes[i - 1]);
        QVERIFY(std::lround(sizes[i] * dpi / 72) != std::lround(sizes[i - 1] * dpi / 72));
        // No larger step gives the same pixel size.
        QVERIFY(std::lround((sizes[i] + 0.25) * dpi / 72) != std::lround(sizes[i] * dpi / 72));
    }
}

// A bitmap face, as "MS Sans Serif" is under Wine and on Windows, is tried only at the sizes it
// has, from 8.25 points down to 6.5: Wine's has none there, so it costs nothing.
void TitleFontTest::bitmapFaceTriedOnlyAtItsSizes() {
    QString bitmap;
    for (const QString& family : QFontDatabase::families())
        if (!QFontDatabase::isSmoothlyScalable(family) &&
            !QFontDatabase::pointSizes(family).isEmpty()) {
            bitmap = family;
            break;
        }
    if (bitmap.isEmpty())
        QSKIP("no bitmap face here");
    const QList<int> has = QFontDatabase::pointSizes(bitmap);
    const QList<double> sizes = TitleSizesOf(bitmap);
    for (const double points : sizes) {
        QVERIFY(has.contains(static_cast<int>(points)));
        QVERIFY(points >= 6.5 && points <= 8.25);
    }
    for (const int points : has)
        QCOMPARE(sizes.contains(points), points >= 6.5 && points <= 8.25);
}

// A pixel clear on either side of the ink: the title fits where its room is two pixels wider
// than the whole pixels its ink takes at the indent given, and the ink stands inside them; it
// does not fit in two pixels less. Roomy, it stands in the middle, to the nearest pixel.
void TitleFontTest::indentKeepsAPixelClear() {
    QFont font(kNarrow);
    font.setPointSizeF(7);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    for (const char* text : {"Read Files?", "Del Files?", "List?", "Remove Dirs?"}) {
        const QString title = QString::fromLatin1(text);
        const auto roomy = TitleIndent(font, {title, 200});
        QVERIFY2(roomy, text);
        QVERIFY(std::abs(*roomy - (200 - metrics.horizontalAdvance(title)) / 2) <= 0.5);
        // The narrowest room it fits, found by trying.
        int narrowest = 200;
        while (narrowest > 0 && TitleIndent(font, {title, narrowest - 1}))
            --narrowest;
        QVERIFY2(narrowest < metrics.horizontalAdvance(title) + 3, text);
        QVERIFY2(narrowest > metrics.boundingRect(title).width() - 2, text);
        const auto tight = TitleIndent(font, {title, narrowest});
        QVERIFY(tight && *tight >= 0);
    }
}

QTEST_MAIN(TitleFontTest)
#include "title_font_test.moc"
