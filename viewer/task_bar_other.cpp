// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
// Elsewhere the window keeps the button the desktop gives it.
#include "task_bar.h"

void KeepOutOfTaskBar(QWidget&) {}
