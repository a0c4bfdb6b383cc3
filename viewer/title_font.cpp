#include "title_font.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <array>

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

bool Installed(const QString& family) {
    return QFontInfo(Bold(family, kLargest)).family().compare(family, Qt::CaseInsensitive) == 0;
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
        for (double points = kLargest; points >= kSmallest; points -= kStep)
            if (QFont font = Bold(face, points); AllFit(font, titles))
                return font;
    }
    const QString& narrow = faces[1];
    return Bold(Installed(narrow) ? narrow : faces[2], kSmallest);
}
