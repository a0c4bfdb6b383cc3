// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Permora on Linux, under X11 (or XWayland).
#include "platform.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

// Fontconfig's choices, as the desktop has them.
void ChooseFontRendering() {}

// The window manager reads the wish from the window's state.
void KeepOutOfTaskBar(QWidget& window) {
    // Only on the X11 platform itself: the offscreen platform can answer for X11 as well,
    // without a connection of its own.
    if (QGuiApplication::platformName() != QLatin1StringView("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // Set on the unmapped window, the state is read by the window manager when it maps it;
    // Qt keeps what it finds there when it adds its own states.
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbar);
    xcb_flush(connection);
}

// X11 windows have no system menu of the program's own.
void AddAboutToSystemMenu(QWidget&, std::function<void()>) {}

void AnswerQuitRequests() {}

bool QuitRequested() {
    return false;
}

QString SystemLicenceRoot() {
    return QStringLiteral("/");
}
