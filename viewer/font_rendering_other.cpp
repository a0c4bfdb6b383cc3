// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "font_rendering.h"

// Elsewhere the desktop's font settings (fontconfig on Linux) say how text is smoothed.
void ChooseFontRendering() {}
