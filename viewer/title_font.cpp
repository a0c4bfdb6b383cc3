// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "title_font.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double kLargest = 8.25;
constexpr double kSmallest = 6.5;
constexpr double kStep = 0.25;
// Every title fits whole in bold Liberation Sans Narrow at this size, and not every one at the
// next step up.
constexpr double kNarrowFits = 7.0;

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
// (ChooseFontRendering in platform.h), which moves the letters' advances.
QFont Bold(const QString& family, double points) {
    QFont font(family);
    font.setHintingPreference(QGuiApplication::font().hintingPreference());
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

bool AllFit(const QFont& font, std::span<const TitleRoom> titles) {
    const QFontMetrics metrics(font);
    for (const TitleRoom& title : titles)
        if (metrics.horizontalAdvance(title.text) > title.width)
            return false;
    return true;
}

// The largest size from kLargest down to kSmallest at which every title fits, if any.
// Advances grow with the size, nearly in step: measured once at the largest size, the widest
// title tells where to start, and hinting may take a step or two more. Each size tried loads
// the face anew, which start-up feels.
std::optional<QFont> LargestFitting(const QString& face, std::span<const TitleRoom> titles) {
    const QFontMetricsF largest(Bold(face, kLargest));
    double scale = 1;
    for (const TitleRoom& title : titles)
        scale = std::min(scale, title.width / largest.horizontalAdvance(title.text));
    for (double points = std::floor(kLargest * scale / kStep) * kStep; points >= kSmallest;
         points -= kStep)
        if (QFont font = Bold(face, points); AllFit(font, titles))
            return font;
    return std::nullopt;
}

} // namespace

QFont FitTitleFont(std::span<const TitleRoom> titles) {
    AddFacesBesideTheProgram();
    // Looked up in the list of faces Qt has read anyway: asking whether a family exists
    // resolves it as an alias first, which costs a font match.
    const QStringList families = QFontDatabase::families();
    auto installed = [&](const QString& family) {
        return families.contains(family, Qt::CaseInsensitive);
    };
    const QString classic = QStringLiteral("MS Sans Serif");
    const QString narrow = QStringLiteral("Liberation Sans Narrow");
    if (installed(classic))
        if (auto font = LargestFitting(classic, titles))
            return *font;
    if (installed(narrow)) {
        // The size the narrow face's search ends at on a 96 dpi screen: checked in the face
        // the titles are drawn in anyway, it spares loading the face at every size on the way.
        if (QFont font = Bold(narrow, kNarrowFits); AllFit(font, titles))
            return font;
        if (auto font = LargestFitting(narrow, titles))
            return *font;
    }
    const QString desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (auto font = LargestFitting(desktop, titles))
        return *font;
    return Bold(installed(narrow) ? narrow : desktop, kSmallest);
}
