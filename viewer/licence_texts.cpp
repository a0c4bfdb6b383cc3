// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "licence_texts.h"

#include "platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

// The first of `paths` that is a file, cleaned of "..", or nothing.
QString FirstFile(const QStringList& paths) {
    for (const QString& path : paths)
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    return {};
}

// The LICENSE of the source tree the program was built in, if it runs from a build tree there.
QString SourceTreeLicence(const QString& programFolder) {
    QDir folder(programFolder);
    while (folder.cdUp())
        if (folder.exists(QStringLiteral("CMakeLists.txt")) &&
            QFileInfo(folder.filePath(QStringLiteral("LICENSE"))).isFile())
            return QDir::cleanPath(folder.filePath(QStringLiteral("LICENSE")));
    return {};
}

} // namespace

LicenceTexts FindLicenceTexts(const QString& programFolder, const QString& systemRoot) {
    const QDir program(programFolder);
    LicenceTexts texts;
    texts.permora = FirstFile({program.filePath(QStringLiteral("LICENSE.txt")),
                               program.filePath(QStringLiteral("../share/doc/permora/copyright"))});
    if (texts.permora.isEmpty())
        texts.permora = SourceTreeLicence(programFolder);
    texts.qt = FirstFile({program.filePath(QStringLiteral("licenses/Qt-LGPL-3.0-only.txt"))});
    if (texts.qt.isEmpty() && !systemRoot.isEmpty()) {
        const QDir system(systemRoot);
        texts.qt =
            FirstFile({system.filePath(QStringLiteral("usr/share/doc/libqt6core6t64/copyright")),
                       system.filePath(QStringLiteral("usr/share/doc/libqt6core6/copyright"))});
        texts.lgpl =
            FirstFile({system.filePath(QStringLiteral("usr/share/common-licenses/LGPL-3"))});
    }
    return texts;
}

LicenceTexts ThisProgramsLicenceTexts() {
    return FindLicenceTexts(QCoreApplication::applicationDirPath(), SystemLicenceRoot());
}
