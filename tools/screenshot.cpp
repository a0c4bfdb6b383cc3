// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Saves a picture of the window as it opens on the report at its usual location, for the
// README: screenshot OUTPUT.png
#include "form_main.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: screenshot OUTPUT.png\n";
        return 2;
    }
    FormMain window([](QWidget*, const LoadFailure& failure) {
        QTextStream(stderr) << QString::fromStdString(failure.description) << "\n";
    });
    window.show();
    // A report written a moment ago is read once it has stood still.
    while (window.Waiting())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
