// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

// Ends the program right after a window's first frame: once its first paint has run, the
// event loop finishes what it was doing (putting the frame on screen) and quits.
inline void QuitAfterFirstFrame(QWidget& window) {
    struct FirstPaint : QObject {
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint && !m_seen) {
                m_seen = true;
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            }
            return QObject::eventFilter(watched, event);
        }
        bool m_seen = false;
    };
    window.installEventFilter(new FirstPaint(&window));
}
