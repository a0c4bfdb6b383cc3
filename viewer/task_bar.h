// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// Asks the desktop to show no task-bar button for a top-level window, before it is first shown.
// Windows leaves out the windows that have an owner; an X11 window manager needs to be told in
// the window's state, which Qt does not do for any window flag.
void KeepOutOfTaskBar(QWidget& window);
