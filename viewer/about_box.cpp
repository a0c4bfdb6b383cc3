// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "about_box.h"

#include "box_text.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>

namespace {

// Where the licence texts lie: beside the Windows program, which comes as a folder of its own;
// with the package's documents on Debian.
QString LicenceFolder() {
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/licenses"));
#else
    return QStringLiteral("/usr/share/doc/permora/");
#endif
}

} // namespace

QString AboutText() {
    // The Qt named is the one the program runs on: on Windows its libraries lie beside the
    // program and may be replaced, as the LGPL allows.
    return QStringLiteral("Permora %1\n\n%2.\n\n"
                          "Space or a click on the name shows the next user, Backspace the one "
                          "before. Ctrl+F finds a user by text in its paths and by rights, as in "
                          "\"pub write\"; F3 and Shift+F3 show the next and the previous match, "
                          "and Escape ends the search. Ctrl+C copies the user on show. F5 reads "
                          "the report again.\n\n"
                          "Permora is free software under the MIT licence.\n\n"
                          "It uses Qt %3, under the GNU Lesser General Public License, version 3 "
                          "(LGPL-3.0).\n\nThe licence texts are in \"%4\".")
        .arg(QStringLiteral(PERMORA_VERSION), QStringLiteral(PERMORA_DESCRIPTION),
             QString::fromLatin1(qVersion()), LicenceFolder());
}

void ShowAboutBox(QWidget* window) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About Permora"), QString(),
                    QMessageBox::Ok, window);
    SetBoxText(box, AboutText());
    box.setIconPixmap(QApplication::windowIcon().pixmap(48));
    box.exec();
}
