// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The Windows way: a top-level window with an owner gets no task-bar button.
#include "task_bar.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void KeepOutOfTaskBar(QWidget& window) {
    // Only on the Windows platform itself, not the offscreen one the tests use.
    if (QGuiApplication::platformName() != QLatin1StringView("windows"))
        return;
    // A hidden owner shows nothing of its own. It lives as long as the window, which owns it.
    auto* owner = new QWindow;
    static_cast<QObject*>(owner)->setParent(&window);
    owner->create();
    window.winId(); // the window's own native window, to give the owner to
    QWindow* handle = window.windowHandle();
    handle->setTransientParent(owner);
    // Qt does not count an owned window as the program's last one, so closing it would leave
    // the program running unseen: its closing ends the program here, as it does elsewhere.
    QObject::connect(handle, &QWindow::visibleChanged, owner, [](bool visible) {
        if (!visible)
            QCoreApplication::quit();
    });
}
