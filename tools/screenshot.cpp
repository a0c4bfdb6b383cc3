// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Saves a picture of the window as it opens on the report at its usual location, for the
// README, and with two more arguments one of the path view (Ctrl+L) with PATH typed in its box:
// screenshot OUTPUT.png [PATH-VIEW.png PATH]
#include "form_main.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2 && argc != 4) {
        QTextStream(stderr) << "usage: screenshot OUTPUT.png [PATH-VIEW.png PATH]\n";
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
    if (!window.grab().save(QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc == 2)
        return 0;
    for (QAction* action : window.actions())
        if (action->shortcut() == QKeySequence(Qt::ControlModifier | Qt::Key_L))
            action->trigger();
    auto* view = window.findChild<QWidget*>(QStringLiteral("PathView"));
    if (view == nullptr)
        return 1;
    view->findChild<QLineEdit*>(QStringLiteral("PathBox"))
        ->setText(QString::fromLocal8Bit(argv[3]));
    QApplication::processEvents();
    return view->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
