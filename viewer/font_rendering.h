// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

// How the program's text is drawn, chosen for the platform once the application is made and
// before any window is: the application font carries the choice, and every label, title and
// box takes it from there.
void ChooseFontRendering();
