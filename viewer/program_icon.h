// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

// The program's icon at the sizes a title bar and a task switcher ask for, rendered from its
// SVG when the program was built.
QIcon ProgramIcon();
