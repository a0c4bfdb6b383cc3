// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QWidget;

// Adds "About Permora…" to the window's system menu, the one under the icon in its caption,
// which calls `about` when chosen; A is its access key, as the menu's own items have theirs.
// Only Windows gives a window such a menu of its own to add to; elsewhere this does nothing.
void AddAboutToSystemMenu(QWidget& window, std::function<void()> about);
