// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "title_font.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

namespace {

constexpr double kLargest = 8.25;
constexpr double kSmallest = 6.5;
constexpr double kStep = 0.25;
// The label's ground kept clear between its border and a title's letters, in pixels.
constexpr double kClear = 1;

// The narrow face comes with the Windows program, in a folder beside it; elsewhere the system
// has it (Debian's fonts-liberation).
void AddFacesBesideTheProgram() {
    static const bool added = [] {
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
        for (const QString& file : folder.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(folder.filePath(file));
        return true;
    }();
    (void)added;
}

// The titles are measured as they are drawn: with the hinting the platform chose for all text
// (ChooseFontRendering in platform.h), which on Windows draws them through DirectWrite, at the
// fractions of a pixel it places letters at.
QFont Bold(const QString& family, double points) {
    QFont font(family);
    font.setHintingPreference(QGuiApplication::font().hintingPreference());
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The ink of a font's letters by glyph, as the titles of one size share most of their letters.
using InkOfGlyphs = QHash<quint32, QRectF>;

std::optional<int> Indent(const QFont& font, const TitleRoom& title, InkOfGlyphs& inks) {
    // The letters' ink, from their outlines where the font engine places them, from the text's
    // start: the engines' own boxes of a letter are rounded out to whole pixels (FreeType) or
    // start at the text's start whatever the first letter's bearing (the metrics').
    QTextLayout layout(title.text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    double inkLeft = 0;
    double inkRight = 0;
    bool any = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            auto known = inks.find(glyphs[i]);
            if (known == inks.end()) {
                // A bitmap face has no outlines: its box is its pixels.
                QRectF ink = raw.pathForGlyph(glyphs[i]).boundingRect();
                if (ink.isEmpty())
                    ink = raw.boundingRect(glyphs[i]);
                known = inks.insert(glyphs[i], ink);
            }
            if (known->isEmpty())
                continue;
            const double left = positions[i].x() + known->left();
            const double right = positions[i].x() + known->right();
            inkLeft = any ? std::min(inkLeft, left) : left;
            inkRight = any ? std::max(inkRight, right) : right;
            any = true;
        }
    }
    // A face that draws none of the letters does not show the title.
    if (!any)
        return std::nullopt;
    // Smoothing spreads the ink into every pixel it touches; and the text's advance stays in
    // its room, as the label holds it.
    const double advance = layout.lineAt(0).naturalTextWidth();
    const auto lowest = static_cast<int>(std::ceil(kClear - inkLeft));
    const auto highest = static_cast<int>(
        std::floor(std::min(title.width - kClear - inkRight, title.width - advance)));
    if (lowest > highest)
        return std::nullopt;
    const double centred = (title.width - advance) / 2;
    return std::clamp(static_cast<int>(std::lround(centred)), lowest, highest);
}

// The titles' indents in the font, in their order, if every title has one. `order` holds the
// titles' places, the most crowded first: a size too large then costs one title's layout.
std::optional<std::vector<std::optional<int>>>
AllFit(const QFont& font, std::span<const TitleRoom> titles, std::span<const std::size_t> order) {
    InkOfGlyphs inks;
    std::vector<std::optional<int>> indents(titles.size());
    for (const std::size_t at : order)
        if (!(indents[at] = Indent(font, titles[at], inks)))
            return std::nullopt;
    return indents;
}

// The largest of the face's sizes at which every title fits, if any, trying them from the
// largest down. Each size tried loads the face anew, which start-up feels: only the sizes that
// draw differently are tried (TitleSizesOf), three at 96 dpi, and a face that cannot fit costs
// those few loads, a bitmap face that has no size in the range none.
std::optional<TitleFit> LargestFitting(const QString& face, std::span<const TitleRoom> titles,
                                       std::span<const std::size_t> order) {
    for (const double points : TitleSizesOf(face)) {
        QFont font = Bold(face, points);
        if (auto indents = AllFit(font, titles, order))
            return TitleFit{std::move(font), std::move(*indents)};
    }
    return std::nullopt;
}

} // namespace

std::optional<int> TitleIndent(const QFont& font, const TitleRoom& title) {
    InkOfGlyphs inks;
    return Indent(font, title, inks);
}

QList<double> TitleSizesOf(const QString& face) {
    QList<double> sizes;
    if (QFontDatabase::isSmoothlyScalable(face)) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96;
        long pixels = 0;
        for (double points = kLargest; points >= kSmallest; points -= kStep)
            if (const long size = std::lround(points * dpi / 72); size != pixels) {
                sizes.append(points);
                pixels = size;
            }
        return sizes;
    }
    // Asked for another size, a bitmap face is drawn at the nearest it has: the same pixels,
    // which fit no better.
    for (const int points : QFontDatabase::pointSizes(face))
        if (points >= kSmallest && points <= kLargest)
            sizes.prepend(points);
    return sizes;
}

TitleFit FitTitleFont(std::span<const TitleRoom> titles, const QStringList& faces) {
    AddFacesBesideTheProgram();
    // The most crowded titles first, by letters to room.
    std::vector<std::size_t> order(titles.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto crowding = [&](std::size_t at) {
        return static_cast<double>(titles[at].text.size()) / std::max(titles[at].width, 1);
    };
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return std::pair(-crowding(a), a) < std::pair(-crowding(b), b);
    });
    // Looked up in the list of faces Qt has read anyway: asking whether a family exists
    // resolves it as an alias first, which costs a font match.
    const QStringList families = QFontDatabase::families();
    auto installed = [&](const QString& family) {
        return families.contains(family, Qt::CaseInsensitive);
    };
    QString narrowest;
    for (const QString& face : faces) {
        if (!installed(face))
            continue;
        if (auto fit = LargestFitting(face, titles, order))
            return std::move(*fit);
        if (QFontDatabase::isSmoothlyScalable(face))
            narrowest = face;
    }
    const QString desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (auto fit = LargestFitting(desktop, titles, order))
        return std::move(*fit);
    const QString face = narrowest.isEmpty() ? desktop : narrowest;
    const QList<double> sizes = TitleSizesOf(face);
    TitleFit fit{Bold(face, sizes.isEmpty() ? kSmallest : sizes.back()), {}};
    InkOfGlyphs inks;
    for (const TitleRoom& title : titles)
        fit.indents.push_back(Indent(fit.font, title, inks));
    return fit;
}

TitleFit FitTitleFont(std::span<const TitleRoom> titles) {
    return FitTitleFont(
        titles, {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans Narrow")});
}
