// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The Windows way: a native event filter that sees the registered message, whichever of the
// program's windows it was posted to and whichever event loop takes it from the queue.
#include "quit_request.h"
#include "quit_request_message.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

bool asked = false;

struct QuitRequests : QAbstractNativeEventFilter {
    UINT message = RegisterWindowMessageW(kQuitRequestMessage);

    bool nativeEventFilter(const QByteArray& type, void* raw, qintptr*) override {
        if (type != QByteArrayLiteral("windows_generic_MSG"))
            return false;
        const auto* msg = static_cast<const MSG*>(raw);
        if (message == 0 || msg->message != message)
            return false;
        asked = true;
        // Nothing is kept that quitting could lose, so no window is asked whether it may
        // close: exit() ends the main loop and the nested one of any box open, and a box
        // opened after it returns at once.
        QCoreApplication::exit(0);
        return true;
    }
};

} // namespace

void AnswerQuitRequests() {
    // It lives as long as the program.
    static QuitRequests filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

bool QuitRequested() {
    return asked;
}
