// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#include "font_rendering.h"

#include <QApplication>
#include <QFont>

// Qt for Windows draws text through GDI at 100 % and through DirectWrite only where it scales
// the display: at 100 % the small bold titles came out unsmoothed, in a handful of colours,
// their letters placed on whole pixels and unevenly spaced. Asking for vertical hinting alone
// draws every text through DirectWrite, at every scale, as Qt itself draws small text on a
// scaled display: smoothed across, its baseline and heights kept on the pixel grid.
void ChooseFontRendering() {
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
}
