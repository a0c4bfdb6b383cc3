// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "failure_box.h"
#include "form_main.h"
#include "platform.h"
#include "program_icon.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    AnswerQuitRequests();
    ChooseFontRendering();
    QApplication::setWindowIcon(ProgramIcon());
    // The desktop entry's name, by which Wayland shells match the window to its entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("permora"));
    FormMain window(ShowFailureBox);
    // Asked while the box of a report that failed to load was open, before the loop ran.
    if (QuitRequested())
        return 0;
    window.show();
    return QApplication::exec();
}
