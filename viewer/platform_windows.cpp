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

// Windows gives no task-bar button to a top-level window that has an owner, and keeps its
// caption as it is. The owner is a window of the system's plain STATIC class that is never
// shown: a window Qt made for it would cost a second Qt window at start, and one of Qt's plain
// window type also a probe of the graphics card (Direct3D, which starts OpenGL under Wine). Qt
// sets a window's owner from its transient parent each time it shows it, to none here, so the
// owner is given after that, as Windows tells the window it is about to be shown
// (WM_SHOWWINDOW) and before it is: when the task bar looks at it, it has its owner.
namespace {
struct OwnerAtShow : QAbstractNativeEventFilter {
    HWND window;
    HWND owner;

    OwnerAtShow(HWND shown, HWND hidden) : window(shown), owner(hidden) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != QByteArrayLiteral("windows_generic_MSG"))
            return false;
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->hwnd == window && msg->message == WM_SHOWWINDOW && msg->wParam != 0 &&
            GetWindow(window, GW_OWNER) != owner)
            SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
        return false; // Qt goes on to show it
    }
};
} // namespace

void KeepOutOfTaskBar(QWidget& window) {
    if (!OnWindowsPlatform())
        return;
    HWND owner = CreateWindowExW(0, L"STATIC", nullptr, WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (owner == nullptr)
        return;
    const auto handle = reinterpret_cast<HWND>(window.winId());
    // Both live as long as the window. The owner goes after it: Windows would take the window
    // with it, behind Qt's back.
    auto* filter = new OwnerAtShow(handle, owner);
    QCoreApplication::instance()->installNativeEventFilter(filter);
    QObject::connect(&window, &QObject::destroyed, [filter] {
        if (QCoreApplication* app = QCoreApplication::instance())
            app->removeNativeEventFilter(filter);
        DestroyWindow(filter->owner);
        delete filter;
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
