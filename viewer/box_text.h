// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QMessageBox;

// A message box's text as the box lays it out: `plain` is never read as markup; each path in
// it, in double quotes as failure descriptions name paths, stands on a line of its own that
// does not wrap, so that it reads whole and is copied whole; a blank line parts paragraphs.
QString BoxText(const QString& plain);

// Gives `box` the text `plain`, laid out by BoxText, which can be selected and copied.
void SetBoxText(QMessageBox& box, const QString& plain);

// Gives `box` rich text of the program's own making, whose every piece of text is escaped (as
// BoxText's are), which can be selected and copied.
void SetBoxHtml(QMessageBox& box, const QString& html);
