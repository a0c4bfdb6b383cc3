// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The Windows way: an item appended to the window's system menu, whose choice comes back as a
// WM_SYSCOMMAND message with the item's number.
#include "system_menu.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// Items of a program's own in the system menu take numbers below 0xF000, a multiple of 16,
// as Windows uses the low four bits itself.
constexpr UINT_PTR kAboutItem = 0x0010;

struct AboutItem : QAbstractNativeEventFilter {
    HWND window;
    std::function<void()> about;

    AboutItem(HWND window, std::function<void()> about) : window(window), about(std::move(about)) {}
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

} // namespace

void AddAboutToSystemMenu(QWidget& window, std::function<void()> about) {
    // Only on the Windows platform itself, not the offscreen one the tests use.
    if (QGuiApplication::platformName() != QLatin1StringView("windows"))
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
