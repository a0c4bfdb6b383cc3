// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

// What the program says of itself: its name and version, what it does, its licence, and the
// Qt it runs on with Qt's licence and where the licence texts are.
QString AboutText();

// Shows AboutText in a modal message box with an OK button.
void ShowAboutBox(QWidget* window);
