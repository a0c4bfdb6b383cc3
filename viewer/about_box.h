// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;
struct LicenceTexts;

// What the program says of itself, as rich text of the box's making (nothing in it is read as
// markup from elsewhere): its name and version, what it does, the table of its keys, its
// licence, and the Qt it runs on with Qt's licence, naming where the licence texts in `texts`
// are.
QString AboutText(const LicenceTexts& texts);

// Shows AboutText in a modal message box with an OK button, naming the licence texts of the
// program that runs.
void ShowAboutBox(QWidget* window);
