// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "title_font.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetrics>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kLargest = 8.25;
constexpr double kSmallest = 6.5;
constexpr double kStep = 0.25;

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

QFont Bold(const QString& family, double points) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// Asked of the font database's list: matching a font to see what it falls back to would load
// a face for nothing.
bool Installed(const QString& family) {
    return QFontDatabase::hasFamily(family);
}

bool AllFit(const QFont& font, std::span<const TitleRoom> titles) {
    const QFontMetrics metrics(font);
    for (const TitleRoom& title : titles)
        if (metrics.horizontalAdvance(title.text) > title.width)
            return false;
    return true;
}

} // namespace

QFont FitTitleFont(std::span<const TitleRoom> titles) {
    AddFacesBesideTheProgram();
    const std::array<QString, 3> faces{
        QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans Narrow"),
        QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()};
    for (const QString& face : faces) {
        if (!Installed(face))
            continue;
        // Advances grow with the size, nearly in step: measured once at the largest size, the
        // widest title tells where to start, and hinting may take a step or two more. Each
        // size tried loads the face anew, which start-up feels.
        const QFontMetricsF largest(Bold(face, kLargest));
        double scale = 1;
        for (const TitleRoom& title : titles)
            scale = std::min(scale, title.width / largest.horizontalAdvance(title.text));
        for (double points = std::floor(kLargest * scale / kStep) * kStep; points >= kSmallest;
             points -= kStep)
            if (QFont font = Bold(face, points); AllFit(font, titles))
                return font;
    }
    const QString& narrow = faces[1];
    return Bold(Installed(narrow) ? narrow : faces[2], kSmallest);
}
