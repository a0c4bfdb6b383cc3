// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Permora on Windows.
#include "platform.h"
#include "quit_request_message.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QFont>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// Items of a program's own in the system menu take numbers below 0xF000, a multiple of 16,
// as Windows uses the low four bits itself.
constexpr UINT_PTR kAboutItem = 0x0010;

// The choice of the system menu's item comes back as a WM_SYSCOMMAND message with its number.
struct AboutItem : QAbstractNativeEventFilter {
    HWND window;
    std::function<void()> about;

    AboutItem(HWND handle, std::function<void()> chosen)
        : window(handle), about(std::move(chosen)) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != QByteArrayLiteral("windows_generic_MSG"))
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->hwnd != window || msg->message != WM_SYSCOMMAND ||
            (msg->wParam & 0xFFF0) != kAboutItem)
            return false;
        about();
        return true;
    }
};

bool quitAsked = false;

// Sees the registered message, whichever of the program's windows it was posted to and
// whichever event loop takes it from the queue.
struct QuitRequests : QAbstractNativeEventFilter {
    UINT message = RegisterWindowMessageW(kQuitRequestMessage);

    bool nativeEventFilter(const QByteArray& type, void* raw, qintptr*) override {
        if (type != QByteArrayLiteral("windows_generic_MSG"))
            return false;
        const auto* msg = static_cast<const MSG*>(raw);
        if (message == 0 || msg->message != message)
            return false;
        quitAsked = true;
        // Nothing is kept that quitting could lose, so no window is asked whether it may
        // close: exit() ends the main loop and the nested one of any box open, and a box
        // opened after it returns at once.
        QCoreApplication::exit(0);
        return true;
    }
};

// Only on the Windows platform itself, not the offscreen one the tests use.
bool OnWindowsPlatform() {
    return QGuiApplication::platformName() == QLatin1StringView("windows");
}

} // namespace

// Qt for Windows draws text through GDI at 100 % and through DirectWrite only where it scales
// the display: at 100 % the small bold titles came out unsmoothed, in a handful of colours,
// their letters placed on whole pixels and unevenly spaced. Asking for vertical hinting alone
// draws every text through DirectWrite, at every scale, as Qt itself draws small text on a
// scaled display: smoothed across, its baseline and heights kept on the pixel grid.
void ChooseFontRendering() {
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}

// A top-level window with an owner gets no task-bar button.
void KeepOutOfTaskBar(QWidget& window) {
    if (!OnWindowsPlatform())
        return;
    // A hidden owner shows nothing of its own. It lives as long as the window, which owns it.
    // A tool window, because Qt for Windows asks the graphics card which screen suits OpenGL
    // before it places a new window of the plain window type, and that asks Direct3D, which
    // starts OpenGL under Wine: a third of the start-up, for a window never shown.
    auto* owner = new QWindow;
    static_cast<QObject*>(owner)->setParent(&window);
    owner->setFlags(Qt::Tool);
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

void AddAboutToSystemMenu(QWidget& window, std::function<void()> about) {
    if (!OnWindowsPlatform())
        return;
    const auto handle = reinterpret_cast<HWND>(window.winId());
    HMENU menu = GetSystemMenu(handle, FALSE);
    if (menu == nullptr)
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, kAboutItem, L"&About Permora\u2026");
    // The filter lives as long as the window.
    auto* filter = new AboutItem(handle, std::move(about));
    QCoreApplication::instance()->installNativeEventFilter(filter);
    QObject::connect(&window, &QObject::destroyed, [filter] {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(filter);
        delete filter;
    });
}

void AnswerQuitRequests() {
    // It lives as long as the program.
    static QuitRequests filter;
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

bool QuitRequested() {
    return quitAsked;
}

QString SystemLicenceRoot() {
    return {};
}
