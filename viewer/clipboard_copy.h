// SPDX-FileCopyrightText: 2026 The Permora developers
// SPDX-License-Identifier: MIT
#pragma once

#include "load_failure.h"

#include <QList>
#include <QString>

class QTableView;

// What Ctrl+C puts on the clipboard, in the main window, the path view and the list of changes
// alike: a table as plain text with tabs between the columns, which pastes into a spreadsheet
// as a table, and as the same small table in HTML.
struct ClipboardCopy {
    QString text;
    QString html;
};

// The most a copy may take as the clipboard holds it: its text and its HTML together, at two
// bytes a character. The largest user a report can hold, with as many paths as it has room
// for, each as long as a Windows path, of ampersands (which HTML writes as five characters)
// and with every right, takes 33 MiB; a report line can be far longer, but a copy past this
// bound is more than anyone pastes.
inline constexpr qsizetype kMostCopiedBytes = qsizetype{64} << 20;

// Why a copy of `bytes` is refused: `tooBig` says what would have been copied ("The user on
// show is too big to copy"), and `it` stands for it ("it", "they"). A refusal is a bound like
// the report's own on its items, and is told as that one is.
LoadFailure TooBigToCopy(const QString& tooBig, const QString& it, qsizetype bytes);

// Puts `copy` on the clipboard. The data shares the copy's strings, so the clipboard holds them
// and no more.
void PutOnClipboard(const ClipboardCopy& copy);

// The rows of `table` that Ctrl+C copies, by their place in the order the table shows: the
// selected ones, or all of them when none is.
QList<int> RowsToCopy(const QTableView& table);
