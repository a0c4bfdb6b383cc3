// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

class QWidget;

// Asks, in a small modal box over `window`, what Ctrl+F is to find, offering the last search
// whole and selected, so that Enter repeats it and typing replaces it. Nothing when the box is
// cancelled.
std::optional<QString> AskFind(QWidget* window, const QString& last);
