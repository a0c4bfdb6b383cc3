// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <Qt>

// The main window's caption and frame, which the start-up benchmark's floors take as well.
inline QString WindowCaption() {
    return QStringLiteral("Permora for WAR-FTP");
}

// A fixed dialog frame with a normal caption and a close button, without maximise. Not a tool
// window: its small caption is a palette's, and window managers do not give a palette the
// focus.
inline constexpr Qt::WindowFlags kWindowFrame = Qt::Dialog | Qt::CustomizeWindowHint |
                                                Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                                Qt::MSWindowsFixedSizeDialogHint;
