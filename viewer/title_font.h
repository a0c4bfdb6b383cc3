// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>
#include <span>

// A title label's text and the width inside its border, in pixels.
struct TitleRoom {
    QString text;
    int width;
};

// The bold face the titles are set in, at the largest size from 8.25 points down to 6.5 at
// which every title fits its label whole: "MS Sans Serif" where it exists and fits, else the
// narrow "Liberation Sans Narrow", else the desktop's own face. Where nothing fits, the
// narrowest face at the smallest size.
QFont FitTitleFont(std::span<const TitleRoom> titles);
