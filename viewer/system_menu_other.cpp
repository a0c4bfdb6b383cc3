// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// The window manager's menu is its own; F1 opens the About box instead.
#include "system_menu.h"

void AddAboutToSystemMenu(QWidget&, std::function<void()>) {}
