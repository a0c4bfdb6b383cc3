// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "program_icon.h"

#include <QDir>

QIcon ProgramIcon() {
    QIcon icon;
    // Every size the build put in the resources; each file tells its own size.
    for (const QString& file : QDir(QStringLiteral(":/icons")).entryList(QDir::Files))
        icon.addFile(QStringLiteral(":/icons/") + file);
    return icon;
}
